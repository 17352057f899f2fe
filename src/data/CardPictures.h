#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

namespace lumadex {

// Card pictures are the unchanged bytes of an image file, kept in the PictureData field of tblCards. They are
// decoded from memory; nothing goes through a temporary file. A picture larger than SmallPictureBox also has a
// small copy in tblSmallPictures, which the tutor decodes where the box it draws in is no larger.

// The box a small copy fits in: the size the faces were painted at before they doubled, enough for a card box on
// a screen of pixel ratio 1.
inline constexpr QSize SmallPictureBox{300, 500};

// The picture held in `bytes`; a null image when they are empty or hold no picture Qt can read.
QImage decodePicture(QByteArrayView bytes);

// True when a picture of `pictureSize` drawn to fit `deviceSize` pixels, its shape kept, needs no enlarging.
bool isLargeEnough(const QSize& pictureSize, const QSize& deviceSize);

// The small copy of `picture`: scaled to fit SmallPictureBox and written as PNG, with the picture's own palette
// when it has one, as those decode fastest. Empty when the picture already fits the box (or is null).
QByteArray smallPictureBytes(const QImage& picture);

// The whole content of the image file at `path`. Throws DbError naming the file when it cannot be read.
QByteArray readPictureFile(const QString& path);

// The stored picture bytes of the card `cardId`; empty when the card has none or there is no such card.
QByteArray cardPictureBytes(Database& db, qint64 cardId);

// Replaces the stored picture of the card `cardId` with `bytes`, which decode to `decoded`, and its small copy
// with one made from `decoded` (none when it is small already), both or neither. Makes tblSmallPictures in a file
// that has none. Throws DbError when no card has that ID or the rows cannot be written.
void storeCardPicture(Database& db, qint64 cardId, QByteArrayView bytes, const QImage& decoded);
// The same for bytes not decoded yet.
void storeCardPicture(Database& db, qint64 cardId, QByteArrayView bytes);

// Reads the image file at `pictureFile` and stores its bytes as the picture of the card `cardId`. Throws DbError
// when the file cannot be read or the row cannot be written; the stored picture is then unchanged.
void storeCardPictureFile(Database& db, qint64 cardId, const QString& pictureFile);

// Makes tblSmallPictures where the file has none yet.
void addSmallPictureTable(Database& db);

// Replaces the small copy of the card `cardId` with one made from `picture`, decoded from the `sourceBytes` bytes
// stored, or drops it when `picture` needs none.
void storeSmallPicture(Database& db, qint64 cardId, const QImage& picture, qsizetype sourceBytes);

} // namespace lumadex
