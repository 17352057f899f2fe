#include "picturetool/PictureFile.h"

#include <QFile>

namespace lumadex {

namespace {

LoadedPicture refused(LoadedPicture::Problem problem, const QString& reason) {
    LoadedPicture result;
    result.problem = problem;
    result.reason = reason;
    return result;
}

} // namespace

LoadedPicture loadPictureFile(const QString& path) {
    using Problem = LoadedPicture::Problem;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Problem::CannotRead, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refused(Problem::CannotRead, QStringLiteral("cannot be read: %1").arg(file.errorString()));

    LoadedPicture result;
    result.image = QImage::fromData(bytes);
    if (result.image.isNull())
        return refused(Problem::NotPicture, QStringLiteral("not a picture that can be read"));
    result.bytes = std::move(bytes);
    return result;
}

} // namespace lumadex
