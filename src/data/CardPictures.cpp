/*
 * Decodes, reads and stores the card pictures of tblCards, and keeps a small PNG copy in
 * tblSmallPictures for each picture larger than SmallPictureBox. decodePicture tries the palette
 * PNG decoder first, then falls back to Qt with a format hint taken from the leading bytes.
 * smallPictureBytes scales the picture and encodes it through pngBytes. storeCardPicture writes
 * the card row and the small copy under one Savepoint, so a DbError thrown by either step undoes
 * both.
 */
#include "data/CardPictures.h"

#include "data/PalettePng.h"
#include "data/Schema.h"

#include <sqlite3.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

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

// The PNG is encoded into an in-memory buffer. A failed write throws DbError, which rolls back the
// savepoint when this runs inside storeCardPicture.
QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // the smallest file, which here also decodes fastest
    if (!writer.write(image))
        throw DbError(QStringLiteral("Cannot make the small copy of a picture: %1").arg(writer.errorString()));
    return bytes;
}

// Several writes that land together or not at all, also inside a transaction of the caller's.
class Savepoint {
public:
    explicit Savepoint(Database& db)
        : m_db(db) {
        m_db.exec("SAVEPOINT card_picture");
    }
    // Runs when release() was never reached, for example when a DbError leaves storeCardPicture.
    // ROLLBACK TO undoes the writes made since the savepoint, and RELEASE then removes it. Their
    // results are ignored, so this cleanup throws nothing.
    ~Savepoint() {
        if (m_open) {
            sqlite3_exec(m_db.handle(), "ROLLBACK TO card_picture", nullptr, nullptr, nullptr);
            sqlite3_exec(m_db.handle(), "RELEASE card_picture", nullptr, nullptr, nullptr);
        }
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void release() {
        m_db.exec("RELEASE card_picture");
        m_open = false;
    }

private:
    Database& m_db;
    // Cleared only after RELEASE has run without throwing, so a failed release still leads to a
    // rollback in the destructor.
    bool m_open = true;
};

} // namespace

QImage decodePicture(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QImage();
    // If the palette decoder reads the picture, its result is returned; a null result falls
    // through to Qt's readers.
    if (QImage face = decodePalettePng(bytes); !face.isNull())
        return face;
    return QImage::fromData(bytes, formatOf(bytes));
}

bool isLargeEnough(const QSize& pictureSize, const QSize& deviceSize) {
    // Example: a 300×500 picture in a 150×250 box scales down to 150×250, which is no larger than
    // the picture, so the result is true. In a 600×1000 box it would be enlarged, so the result is
    // false. An equal size gives true.
    const QSize drawn = pictureSize.scaled(deviceSize, Qt::KeepAspectRatio);
    return drawn.width() <= pictureSize.width() && drawn.height() <= pictureSize.height();
}

QByteArray smallPictureBytes(const QImage& picture) {
    // A picture that fits the box on both sides gets no copy: 300×500 gets none, while 301×500
    // does. storeSmallPicture then deletes any old copy.
    if (picture.isNull() ||
        (picture.width() <= SmallPictureBox.width() && picture.height() <= SmallPictureBox.height()))
        return QByteArray();
    // Example: a 600×800 picture fitted into 300×500 with its shape kept becomes 300×400.
    const QSize size = picture.size().scaled(SmallPictureBox, Qt::KeepAspectRatio);
    const bool alpha = picture.hasAlphaChannel();
    // The scaling happens in 32-bit colour, and the alpha channel is kept only when the picture
    // has one.
    const QImage scaled = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32)
                              .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Only an opaque palette picture is mapped back to its own colour table; every other picture
    // is written as 32-bit PNG.
    if (picture.format() != QImage::Format_Indexed8 || alpha)
        return pngBytes(scaled);
    // Each pixel takes the nearest of the picture's own colours; no dither, which would only add noise to compress.
    return pngBytes(
        scaled.convertToFormat(QImage::Format_Indexed8, picture.colorTable(), Qt::ThresholdDither | Qt::AvoidDither));
}

QByteArray readPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Cannot read the picture file %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll can stop early on an error, so the error state is checked after it. A readable empty
    // file returns empty bytes without an error.
    if (file.error() != QFileDevice::NoError)
        throw DbError(QStringLiteral("Cannot read the picture file %1: %2").arg(path, file.errorString()));
    return bytes;
}

QByteArray cardPictureBytes(Database& db, qint64 cardId) {
    Statement query(db, "SELECT PictureData FROM tblCards WHERE ID=?");
    query.bind(1, cardId);
    return query.next() ? query.blob(0) : QByteArray();
}

void addSmallPictureTable(Database& db) {
    db.exec(schema::SmallPicturesTable);
}

void storeSmallPicture(Database& db, qint64 cardId, const QImage& picture, qsizetype sourceBytes) {
    const QByteArray small = smallPictureBytes(picture);
    // When no copy is needed, the old row is deleted, so no copy of an earlier picture stays
    // behind.
    if (small.isEmpty()) {
        Statement drop(db, "DELETE FROM tblSmallPictures WHERE CardID=?");
        drop.bind(1, cardId).run();
        return;
    }
    // Width and Height are read back from the encoded copy, so they are exactly what a reader will
    // decode.
    const QSize size = decodePicture(small).size();
    Statement store(db, "INSERT OR REPLACE INTO tblSmallPictures (CardID, Width, Height, SourceBytes, PictureData) "
                        "VALUES (?, ?, ?, ?, ?)");
    // SourceBytes records the length of the stored picture. CardStore uses a copy only when this
    // still equals the length of the card's current PictureData.
    store.bind(1, cardId).bind(2, size.width()).bind(3, size.height()).bind(4, qint64(sourceBytes));
    store.bindBlob(5, small).run();
}

void storeCardPicture(Database& db, qint64 cardId, QByteArrayView bytes, const QImage& decoded) {
    Savepoint together(db);
    addSmallPictureTable(db);
    Statement update(db, "UPDATE tblCards SET PictureData=? WHERE ID=?");
    update.bindBlob(1, bytes).bind(2, cardId);
    update.run();
    // Zero changed rows means no card has this ID. The throw leaves the savepoint open, and its
    // destructor rolls back.
    if (db.changes() == 0)
        throw DbError(QStringLiteral("tblCards has no card with ID %1.").arg(cardId));
    storeSmallPicture(db, cardId, decoded, bytes.size());
    together.release();
}

void storeCardPicture(Database& db, qint64 cardId, QByteArrayView bytes) {
    storeCardPicture(db, cardId, bytes, decodePicture(bytes));
}

void storeCardPictureFile(Database& db, qint64 cardId, const QString& pictureFile) {
    storeCardPicture(db, cardId, readPictureFile(pictureFile));
}

} // namespace lumadex
