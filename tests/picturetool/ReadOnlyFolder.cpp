/*
 * Makes a test folder whose files can later be frozen so they cannot be written. As root, the
 * constructor moves the process into a private mount namespace and mounts a 4 MB tmpfs over the
 * path, and seal() remounts that tmpfs read-only. As any other user, seal() clears the write bits
 * instead. The destructor detaches the mount or gives the write bits back, so the temporary parent
 * folder can be deleted.
 */
#include "ReadOnlyFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace lumadex::test {

namespace {

// Mounts made by this program stay in a namespace of its own and vanish with it, even if it dies mid-test.
QString privateMountNamespace() {
    // The lambda runs once per process and its result is cached in the static, so every later
    // folder reuses the same namespace and the same failure text. Marking "/" recursively private
    // keeps new mounts out of the parent namespace.
    static const QString failure = [] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("no private mount namespace: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }();
    return failure;
}

void setWritable(const QString& path, bool writable) {
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Without the Subdirectories flag only direct children are listed, hidden ones included; the
    // folder itself is put first in the list.
    QDirIterator entries(path, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    QStringList all{path};
    while (entries.hasNext())
        all << entries.next();
    for (const QString& entry : all) {
        const QFileDevice::Permissions now = QFile::permissions(entry);
        QFile::setPermissions(entry, writable ? now | write : now & ~write);
    }
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : m_path(path) {
    QDir().mkpath(path);
    if (::geteuid() != 0)
        return; // the write bits will do
    m_whyNot = privateMountNamespace();
    if (!m_whyNot.isEmpty())
        return;
    if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=4m") != 0)
        m_whyNot = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    else
        m_mounted = true;
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    else if (::geteuid() != 0)
        setWritable(m_path, true); // so that the temporary folder can be removed
}

bool ReadOnlyFolder::seal() {
    if (!m_mounted) {
        setWritable(m_path, false);
        // Root ignores permission bits, so without a mount sealing counts as failed for root.
        return ::geteuid() != 0;
    }
    return ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=4m") == 0;
}

} // namespace lumadex::test
