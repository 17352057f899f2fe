#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lumadex {

// One card of learn.dll as the tutor shows it. The picture stays in the file until a page shows it.
struct Card {
    qint64 id = 0;
    QString name;
    int group = 0; // 0 the Major Arcana; 1 Cups, 2 Wands, 3 Pentacles, 4 Swords
    QString uprightMeaning;
    QString reversedMeaning;
};

// One keyword row: the card it belongs to and its text.
struct CardKeyword {
    qint64 cardId = 0;
    QString text;
};

// A card's picture as read for a box: the stored one, or its small copy where that is large enough.
struct CardPictureBytes {
    QByteArray bytes;
    bool largest = true; // no larger copy of the picture is stored
};
struct CardPicture {
    QImage image;
    bool largest = true;
};

// The cards, keywords and pictures of learn.dll, read only. Every read throws DbError when the file fails
// under it (a missing table, a damaged page); the caller says so in words.
class CardStore {
public:
    // The groups a deck can be made of: the Major Arcana and the four suits.
    static constexpr int GroupCount = 5;

    // Opens the file at `path`, never creating it. Throws DbError when it cannot be opened.
    explicit CardStore(const QString& path);

    // The cards of the given groups (each 0 to 4), in ID order.
    std::vector<Card> cardsOfGroups(const std::vector<int>& groups);
    // A card's keywords in the order they were stored.
    QStringList keywordsOf(qint64 cardId);
    // Every keyword of the file with its card, in the order they were stored.
    std::vector<CardKeyword> allKeywords();
    // The name of every card by its ID, whatever its group.
    QHash<qint64, QString> cardNames();
    // The picture of a card as stored: the unchanged bytes of an image file; empty when it has none.
    QByteArray pictureBytes(qint64 cardId);
    // The picture decoded from those bytes in memory; a null image when there are none or they are no picture.
    QImage picture(qint64 cardId);
    // The picture of a card for drawing in `deviceSize` pixels: its small copy when the file has one that needs
    // no enlarging there, otherwise the picture as stored.
    CardPictureBytes pictureBytes(qint64 cardId, const QSize& deviceSize);
    CardPicture picture(qint64 cardId, const QSize& deviceSize);

private:
    bool hasSmallPictures();

    Database m_db;
    std::optional<bool> m_hasSmallPictures; // looked up on the first picture, not on opening
};

} // namespace lumadex
