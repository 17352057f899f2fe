#pragma once

// A tiny filesystem of its own (a tmpfs mounted in a private temporary folder) for tests of what the program
// does when the disk is full. Mounting needs root; where the mount is refused the test skips and says why:
//
//     SmallFilesystem disk;
//     if (!disk.mounted())
//         GTEST_SKIP() << disk.whyNotMounted();
//
// Header only, so any test program can use it without linking more.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace lumadex::test {

class SmallFilesystem {
public:
    // `size` as tmpfs takes it: "64k", "1m".
    explicit SmallFilesystem(const char* size = "64k") {
        if (!m_dir.isValid()) {
            m_whyNot = "no temporary folder to mount on";
            return;
        }
        if (::geteuid() != 0) {
            m_whyNot = "mounting a small filesystem needs root";
            return;
        }
        const QByteArray options = QByteArray("size=") + size + ",mode=0755";
        if (::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            m_whyNot = std::string("mounting a tmpfs was refused: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }

    ~SmallFilesystem() {
        if (m_mounted)
            ::umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }

    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& whyNotMounted() const { return m_whyNot; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Remounts the filesystem read-only, as a read-only home is: nothing more can be written, by root either.
    bool makeReadOnly() const {
        return m_mounted && ::mount(nullptr, m_dir.path().toLocal8Bit().constData(), nullptr,
                                    MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    // Takes every free byte with a filler file; true when the filesystem said it is full.
    bool fill(const QString& fillerName = QStringLiteral("filler")) const {
        const int fd = ::open(file(fillerName).toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0)
            return false;
        static const char block[4096] = {};
        std::size_t chunk = sizeof block;
        bool full = false;
        while (!full) {
            const ssize_t written = ::write(fd, block, chunk);
            if (written >= 0)
                continue;
            if (errno == EINTR)
                continue;
            if (errno != ENOSPC)
                break;
            // The last page may take fewer bytes than a block: go on byte by byte until nothing fits.
            if (chunk > 1)
                chunk = 1;
            else
                full = true;
        }
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    std::string m_whyNot;
};

} // namespace lumadex::test
