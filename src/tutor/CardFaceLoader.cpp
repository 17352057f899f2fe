#include "tutor/CardFaceLoader.h"

#include "data/CardStore.h"
#include "tutor/PictureBox.h"

#include <QThreadPool>

namespace lumadex {

namespace {

void fit(CardFace& face, const FaceBoxes& boxes) {
    face.upright = fitPicture(face.picture, boxes.upright, boxes.pixelRatio, false);
    // The two boxes are mostly of one size: turning the scaled copy costs far less than scaling again.
    face.turned = boxes.turned == boxes.upright ? face.upright.mirrored(true, true)
                                                : fitPicture(face.picture, boxes.turned, boxes.pixelRatio, true);
    face.boxes = boxes;
}

CardFace fittedTo(CardFace face, const FaceBoxes& boxes) {
    if (face.boxes != boxes)
        fit(face, boxes);
    return face;
}

} // namespace

CardFace makeCardFace(qint64 cardId, const QByteArray& pictureBytes, const FaceBoxes& boxes) {
    CardFace face;
    face.cardId = cardId;
    face.picture = scalablePicture(QImage::fromData(pictureBytes));
    fit(face, boxes);
    return face;
}

CardFace CardFaceLoader::face(CardStore& store, qint64 cardId, const FaceBoxes& boxes) {
    CardFace found;
    if (cardId == m_aheadId) {
        if (!m_ahead->claimed.exchange(true))
            m_ahead->make();         // the pool has not started on it: made here rather than waited for
        found = m_aheadResult.get(); // waits while a thread of the pool is making it
        m_ahead.reset();
        m_aheadId = -1;
    } else if (m_recent[0].cardId == cardId) {
        found = m_recent[0];
    } else if (m_recent[1].cardId == cardId) {
        found = m_recent[1];
    } else {
        found = makeCardFace(cardId, store.pictureBytes(cardId), boxes);
    }
    return keep(fittedTo(std::move(found), boxes));
}

CardFace CardFaceLoader::keep(CardFace face) {
    if (m_recent[0].cardId != face.cardId)
        m_recent[1] = std::move(m_recent[0]);
    m_recent[0] = face;
    return face;
}

void CardFaceLoader::prepare(CardStore& store, qint64 cardId, const FaceBoxes& boxes) {
    if (cardId == m_aheadId || cardId == m_recent[0].cardId || cardId == m_recent[1].cardId)
        return;
    QByteArray bytes;
    try {
        bytes = store.pictureBytes(cardId);
    } catch (const DbError&) {
        return; // face() reads it again and says what failed
    }
    if (m_ahead)
        m_ahead->claimed = true; // no longer wanted: the pool skips it unless it has started on it
    // The pool keeps its own share of the face, also when this loader has gone or wants another card.
    auto ahead = std::make_shared<AheadFace>();
    ahead->make = std::packaged_task<CardFace()>([cardId, bytes, boxes] { return makeCardFace(cardId, bytes, boxes); });
    m_aheadResult = ahead->make.get_future();
    m_ahead = ahead;
    m_aheadId = cardId;
    QThreadPool::globalInstance()->start([ahead] {
        if (!ahead->claimed.exchange(true))
            ahead->make();
    });
}

} // namespace lumadex
