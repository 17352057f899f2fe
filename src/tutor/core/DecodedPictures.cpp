#include "tutor/core/DecodedPictures.h"

#include "data/CardStore.h"

namespace lumadex {

DecodedPictures::DecodedPictures(qsizetype maxBytes)
    : m_pictures(maxBytes) {}

QImage DecodedPictures::picture(CardStore& store, qint64 cardId) {
    if (const QImage* known = m_pictures.object(cardId))
        return *known;
    const QImage decoded = store.picture(cardId);
    keep(cardId, decoded);
    return decoded;
}

QImage DecodedPictures::kept(qint64 cardId) const {
    const QImage* known = m_pictures.object(cardId);
    return known ? *known : QImage();
}

void DecodedPictures::keep(qint64 cardId, const QImage& picture) {
    if (!picture.isNull())
        m_pictures.insert(cardId, new QImage(picture), picture.sizeInBytes());
}

} // namespace lumadex
