#pragma once

#include "data/CardStore.h"

#include <QCache>
#include <QImage>
#include <QSize>

namespace lumadex {

// The card pictures of a session, each decoded once and kept as decoded. A 600x1000 face takes over half a
// millisecond to decode; kept in its palette form it takes 0.6 MB, so the 78 faces take under 50 MB. The limit
// keeps a learn.dll of unusually large pictures from taking more: the pictures used longest ago go first.
// Where the file has small copies, a card is decoded from its copy while its boxes need no more, and from the
// stored picture once a box does; the larger one is kept from then on.
class DecodedPictures {
public:
    explicit DecodedPictures(qsizetype maxBytes = qsizetype(64) << 20);

    // The picture of a card for drawing in `deviceSize` pixels: the kept one when that is large enough there,
    // otherwise read and decoded now and kept. A null image for a card without a picture or with bytes that are
    // no picture. Throws DbError when the picture cannot be read.
    CardPicture picture(CardStore& store, qint64 cardId, const QSize& deviceSize);
    // The kept picture of a card when it is large enough for `deviceSize`, or a null image.
    CardPicture kept(qint64 cardId, const QSize& deviceSize) const;
    // Keeps a picture decoded elsewhere, unless the one kept is larger already.
    void keep(qint64 cardId, const CardPicture& picture);
    // Forgets every picture (another learn.dll, or one changed since).
    void clear() { m_pictures.clear(); }

private:
    QCache<qint64, CardPicture> m_pictures; // cost: bytes
};

} // namespace lumadex
