#include "picturetool/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace lumadex {

namespace {

LoadedPicture refused(LoadedPicture::Problem problem, const QString& reason) {
    LoadedPicture result;
    result.problem = problem;
    result.reason = reason;
    return result;
}

QString tooLarge(qint64 size) {
    const QLocale c = QLocale::c();
    return QStringLiteral("larger than %1 (%2); not read")
        .arg(c.formattedDataSize(MaxPictureFileBytes, 0, QLocale::DataSizeSIFormat),
             c.formattedDataSize(size, 1, QLocale::DataSizeSIFormat));
}

} // namespace

LoadedPicture loadPictureFile(const QString& path) {
    using Problem = LoadedPicture::Problem;
    const QFileInfo info(path);
    if (info.size() > MaxPictureFileBytes)
        return refused(Problem::TooLarge, tooLarge(info.size()));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Problem::CannotRead, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    // One byte past the limit tells a file that grew since it was measured.
    QByteArray bytes = file.read(MaxPictureFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(Problem::CannotRead, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    if (bytes.size() > MaxPictureFileBytes)
        return refused(Problem::TooLarge, tooLarge(file.size()));

    LoadedPicture result;
    result.image = QImage::fromData(bytes);
    if (result.image.isNull())
        return refused(Problem::NotPicture, QStringLiteral("not a picture that can be read"));
    result.bytes = std::move(bytes);
    return result;
}

} // namespace lumadex
