#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace lumadex {

// Card pictures are the unchanged bytes of an image file, kept in the PictureData field of tblCards. They are
// decoded from memory; nothing goes through a temporary file.

// The picture held in `bytes`; a null image when they are empty or hold no picture Qt can read.
QImage decodePicture(QByteArrayView bytes);

// The whole content of the image file at `path`. Throws DbError naming the file when it cannot be read.
QByteArray readPictureFile(const QString& path);

// The stored picture bytes of the card `cardId`; empty when the card has none or there is no such card.
QByteArray cardPictureBytes(Database& db, qint64 cardId);

// Replaces the stored picture of the card `cardId` with `bytes`. Throws DbError when no card has that ID or the
// row cannot be written.
void storeCardPicture(Database& db, qint64 cardId, QByteArrayView bytes);

// Reads the image file at `pictureFile` and stores its bytes as the picture of the card `cardId`. Throws DbError
// when the file cannot be read or the row cannot be written; the stored picture is then unchanged.
void storeCardPictureFile(Database& db, qint64 cardId, const QString& pictureFile);

} // namespace lumadex
