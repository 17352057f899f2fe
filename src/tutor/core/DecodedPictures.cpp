/*
 * Keeps decoded card pictures in a QCache keyed by card id, with each entry's cost in bytes, and
 * decodes through the CardStore only when no kept picture serves the requested device size.
 * picture() reads and keeps, kept() only looks, and keep() never replaces a largest picture with a
 * smaller copy.
 */
#include "tutor/core/DecodedPictures.h"

#include "data/CardPictures.h"

namespace lumadex {

namespace {

bool serves(const CardPicture& known, const QSize& deviceSize) {
    // A picture marked largest serves every size, since nothing larger can be read; otherwise
    // isLargeEnough decides.
    return known.largest || isLargeEnough(known.image.size(), deviceSize);
}

} // namespace

DecodedPictures::DecodedPictures(qsizetype maxBytes)
    : m_pictures(maxBytes) {}

CardPicture DecodedPictures::picture(CardStore& store, qint64 cardId, const QSize& deviceSize) {
    if (const CardPicture* known = m_pictures.object(cardId); known && serves(*known, deviceSize))
        return *known;
    const CardPicture decoded = store.picture(cardId, deviceSize);
    keep(cardId, decoded);
    return decoded;
}

CardPicture DecodedPictures::kept(qint64 cardId, const QSize& deviceSize) const {
    const CardPicture* known = m_pictures.object(cardId);
    return known && serves(*known, deviceSize) ? *known : CardPicture{QImage(), true};
}

void DecodedPictures::keep(qint64 cardId, const CardPicture& picture) {
    // Null images are never kept, so a card without a picture is read from the store again on
    // every picture() call.
    if (picture.image.isNull())
        return;
    if (const CardPicture* known = m_pictures.object(cardId); known && known->largest && !picture.largest)
        return;
    // QCache evicts the least recently used entries once the byte costs pass maxBytes.
    m_pictures.insert(cardId, new CardPicture(picture), picture.image.sizeInBytes());
}

} // namespace lumadex
