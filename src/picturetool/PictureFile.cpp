/*
 * Reads an image file for a card and turns every failure into a LoadedPicture with a Problem and a
 * reason. loadPictureFile checks the path in this order: stat, file type, size, a non-blocking
 * open, fstat on the open descriptor, a read capped one byte past the limit, then decoding. Only a
 * result that decoded carries bytes and an image. whyNotARegularFile also serves the folder
 * listing of the import.
 */
#include "picturetool/PictureFile.h"

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumadex {

namespace {

LoadedPicture refused(LoadedPicture::Problem problem, const QString& reason) {
    LoadedPicture result;
    result.problem = problem;
    result.reason = reason;
    return result;
}

// With the SI format and no decimals the limit reads "20 MB". The actual size gets one decimal,
// for example "1.1 GB".
QString tooLarge(qint64 size) {
    const QLocale c = QLocale::c();
    return QStringLiteral("larger than %1 (%2); not read")
        .arg(c.formattedDataSize(MaxPictureFileBytes, 0, QLocale::DataSizeSIFormat),
             c.formattedDataSize(size, 1, QLocale::DataSizeSIFormat));
}

QString cannotRead(int error) {
    return QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

QString whyNotARegularFile(quint32 mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder, not a file");
    if (!S_ISREG(mode))
        return QStringLiteral("not a regular file (a pipe, socket or device)");
    return QString();
}

LoadedPicture loadPictureFile(const QString& path) {
    using Problem = LoadedPicture::Problem;
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // errno is read right after the failing call, before anything else can change it.
    if (::stat(native.constData(), &status) != 0)
        return refused(Problem::CannotRead, cannotRead(errno));
    if (const QString why = whyNotARegularFile(status.st_mode); !why.isEmpty())
        return refused(Problem::CannotRead, why);
    if (status.st_size > MaxPictureFileBytes)
        return refused(Problem::TooLarge, tooLarge(status.st_size));

    // Opened without blocking: should the name have turned into a pipe since the look above, the open still
    // returns at once, and the second look below refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refused(Problem::CannotRead, cannotRead(errno));
    QFile file;
    // With AutoCloseHandle the QFile closes the descriptor. Only when this open fails is it closed
    // by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(Problem::CannotRead, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    }
    // This fstat looks at the object that was actually opened, not at whatever the name points to
    // now.
    if (::fstat(fd, &status) != 0)
        return refused(Problem::CannotRead, cannotRead(errno));
    if (const QString why = whyNotARegularFile(status.st_mode); !why.isEmpty())
        return refused(Problem::CannotRead, why);
    // One byte past the limit tells a file that grew since it was measured.
    QByteArray bytes = file.read(MaxPictureFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(Problem::CannotRead, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    if (bytes.size() > MaxPictureFileBytes)
        return refused(Problem::TooLarge, tooLarge(bytes.size()));

    LoadedPicture result;
    // fromData detects the format from the bytes, not from the file's extension.
    result.image = QImage::fromData(bytes);
    if (result.image.isNull())
        return refused(Problem::NotPicture, QStringLiteral("not a picture that can be read"));
    // The bytes are moved in only after decoding, so every refused result has empty bytes and a
    // null image.
    result.bytes = std::move(bytes);
    return result;
}

} // namespace lumadex
