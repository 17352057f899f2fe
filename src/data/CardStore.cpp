/*
 * Runs read-only queries on learn.dll through one Database opened ReadOnly: cards by group,
 * keywords, names and pictures. Each method prepares its own Statement and reads every row before
 * returning. The size-aware picture read checks once whether tblSmallPictures exists. It then
 * prefers the small copy when that copy is current and needs no enlarging for the box, and
 * otherwise returns the stored bytes.
 */
#include "data/CardStore.h"

#include "data/CardPictures.h"

#include <stdexcept>

namespace lumadex {

CardStore::CardStore(const QString& path)
    : m_db(path, Database::Access::ReadOnly) {}

std::vector<Card> CardStore::cardsOfGroups(const std::vector<int>& groups) {
    // Only five placeholders exist in the IN list, so a sixth group is refused before any query.
    // Example: groups {0, 2} bind slots 1 and 2.
    if (groups.size() > size_t(GroupCount))
        throw std::invalid_argument("a deck has at most five groups");
    // One slot per group; slots left unbound hold null, which matches no card.
    Statement query(m_db, "SELECT ID, Name, \"Group\", normalmeaning, ReversedMeaning FROM tblCards "
                          "WHERE \"Group\" IN (?, ?, ?, ?, ?) ORDER BY ID");
    for (size_t slot = 0; slot < groups.size(); ++slot)
        query.bind(int(slot) + 1, groups[slot]);
    std::vector<Card> cards;
    while (query.next())
        cards.push_back({query.integer(0), query.text(1), int(query.integer(2)), query.text(3), query.text(4)});
    return cards;
}

QStringList CardStore::keywordsOf(qint64 cardId) {
    Statement query(m_db, "SELECT Keyword FROM tblKeywords WHERE CardID = ? ORDER BY Id");
    query.bind(1, cardId);
    QStringList keywords;
    while (query.next())
        keywords << query.text(0);
    return keywords;
}

std::vector<CardKeyword> CardStore::allKeywords() {
    Statement query(m_db, "SELECT CardID, Keyword FROM tblKeywords ORDER BY Id");
    std::vector<CardKeyword> keywords;
    while (query.next())
        keywords.push_back({query.integer(0), query.text(1)});
    return keywords;
}

QHash<qint64, QString> CardStore::cardNames() {
    Statement query(m_db, "SELECT ID, Name FROM tblCards");
    QHash<qint64, QString> names;
    while (query.next())
        names.insert(query.integer(0), query.text(1));
    return names;
}

QByteArray CardStore::pictureBytes(qint64 cardId) {
    Statement query(m_db, "SELECT PictureData FROM tblCards WHERE ID = ?");
    query.bind(1, cardId);
    return query.next() ? query.blob(0) : QByteArray();
}

QImage CardStore::picture(qint64 cardId) {
    return decodePicture(pictureBytes(cardId));
}

bool CardStore::hasSmallPictures() {
    // The answer is cached, so sqlite_schema is queried at most once per store. The table name is
    // compared exactly as written.
    if (!m_hasSmallPictures) {
        Statement query(m_db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'tblSmallPictures'");
        m_hasSmallPictures = query.next();
    }
    return *m_hasSmallPictures;
}

CardPictureBytes CardStore::pictureBytes(qint64 cardId, const QSize& deviceSize) {
    if (hasSmallPictures()) {
        // length() of the stored picture reads only its row's header, not its pages. The size is read first: the
        // copy's pages are only read when it will be used.
        Statement query(m_db, "SELECT s.Width, s.Height, s.PictureData FROM tblSmallPictures s JOIN tblCards c "
                              "ON c.ID = s.CardID WHERE s.CardID = ? AND s.SourceBytes = length(c.PictureData)");
        query.bind(1, cardId);
        // A copy made from picture bytes of a different length is dropped by the join. Example: a
        // 300×500 copy for a 150×250 box is returned with largest false; for a 600×1000 box the
        // code falls back to the stored picture.
        if (query.next() && isLargeEnough(QSize(int(query.integer(0)), int(query.integer(1))), deviceSize))
            return {query.blob(2), false};
    }
    // The stored bytes are the largest form of the picture, so largest is true.
    return {pictureBytes(cardId), true};
}

CardPicture CardStore::picture(qint64 cardId, const QSize& deviceSize) {
    const CardPictureBytes found = pictureBytes(cardId, deviceSize);
    return {decodePicture(found.bytes), found.largest};
}

} // namespace lumadex
