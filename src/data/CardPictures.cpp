#include "data/CardPictures.h"

#include "data/PalettePng.h"

#include <QFile>

namespace lumadex {

namespace {

// The format the bytes announce, so the reader skips asking every image plugin in turn; null for any other kind,
// which Qt then finds out for itself.
const char* formatOf(QByteArrayView bytes) {
    if (bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return "PNG";
    if (bytes.startsWith(QByteArrayView("\xff\xd8\xff", 3)))
        return "JPG";
    return nullptr;
}

} // namespace

QImage decodePicture(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QImage();
    if (QImage face = decodePalettePng(bytes); !face.isNull())
        return face;
    return QImage::fromData(bytes, formatOf(bytes));
}

QByteArray readPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Cannot read the picture file %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DbError(QStringLiteral("Cannot read the picture file %1: %2").arg(path, file.errorString()));
    return bytes;
}

QByteArray cardPictureBytes(Database& db, qint64 cardId) {
    Statement query(db, "SELECT PictureData FROM tblCards WHERE ID=?");
    query.bind(1, cardId);
    return query.next() ? query.blob(0) : QByteArray();
}

void storeCardPicture(Database& db, qint64 cardId, QByteArrayView bytes) {
    Statement update(db, "UPDATE tblCards SET PictureData=? WHERE ID=?");
    update.bindBlob(1, bytes).bind(2, cardId);
    update.run();
    if (db.changes() == 0)
        throw DbError(QStringLiteral("tblCards has no card with ID %1.").arg(cardId));
}

void storeCardPictureFile(Database& db, qint64 cardId, const QString& pictureFile) {
    storeCardPicture(db, cardId, readPictureFile(pictureFile));
}

} // namespace lumadex
