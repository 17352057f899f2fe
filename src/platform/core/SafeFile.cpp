#include "platform/core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace lumadex {

namespace {

// The system's words for the device's error when it has one, otherwise how far the bytes got.
QString shortfall(const QSaveFile& file, qint64 done, qint64 total) {
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    return QStringLiteral("only %1 of %2 bytes reached the disk").arg(done).arg(total);
}

FileWriteResult failed(QSaveFile& file, const QString& reason) {
    file.cancelWriting();
    return {false, reason.isEmpty() ? QStringLiteral("the file could not be written") : reason};
}

FileWriteResult makeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return {true, {}};
    const QString parent = QFileInfo(folder).path();
    if (parent != folder) {
        if (FileWriteResult above = makeFolder(parent); !above.ok)
            return above;
    }
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return {false, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), qt_error_string(errno))};
    return {true, {}};
}

} // namespace

FileWriteResult makeFolderFor(const QString& path) {
    return makeFolder(QDir::cleanPath(QFileInfo(path).absolutePath()));
}

FileWriteResult writeFileSafely(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    // Unbuffered: QSaveFile's own buffer can fail to reach the disk inside commit() and still be committed (an
    // emptied file on a full disk), so every byte goes to the disk here, where each step can be checked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file, file.errorString());
    const qint64 total = bytes.size();
    qint64 done = 0;
    while (done < total) {
        // A short write leaves no error behind; the next one reports why the disk took no more.
        const qint64 written = file.write(bytes.data() + done, total - done);
        if (written <= 0 || file.error() != QFileDevice::NoError)
            return failed(file, shortfall(file, done, total));
        done += written;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failed(file, shortfall(file, done, total));
    if (file.size() != total)
        return failed(file, shortfall(file, file.size(), total));
    // Some filesystems find out that there is no room only when the data is synced.
    if (::fsync(file.handle()) != 0)
        return failed(file, qt_error_string(errno));
    if (!file.commit())
        return {false,
                file.errorString().isEmpty() ? QStringLiteral("the file could not be replaced") : file.errorString()};
    return {true, {}};
}

} // namespace lumadex
