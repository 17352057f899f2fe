#pragma once

#include <QCache>
#include <QImage>

namespace lumadex {

class CardStore;

// The card pictures of a session, each decoded once and kept as decoded. A 600x1000 face takes close to a
// millisecond to decode; kept in its palette form it takes 0.6 MB, so the 78 faces take under 50 MB. The limit
// keeps a learn.dll of unusually large pictures from taking more: the pictures used longest ago go first.
class DecodedPictures {
public:
    explicit DecodedPictures(qsizetype maxBytes = qsizetype(64) << 20);

    // The picture of a card: the kept one, or read and decoded now and kept. A null image for a card without a
    // picture or with bytes that are no picture. Throws DbError when the picture cannot be read.
    QImage picture(CardStore& store, qint64 cardId);
    // The kept picture of a card, or a null image.
    QImage kept(qint64 cardId) const;
    void keep(qint64 cardId, const QImage& picture);
    // Forgets every picture (another learn.dll, or one changed since).
    void clear() { m_pictures.clear(); }

private:
    QCache<qint64, QImage> m_pictures; // cost: bytes
};

} // namespace lumadex
