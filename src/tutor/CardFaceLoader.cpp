#include "tutor/CardFaceLoader.h"

#include "data/CardPictures.h"
#include "tutor/PictureBox.h"
#include "tutor/core/TutorSession.h"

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

} // namespace

CardFace makeCardFace(qint64 cardId, const CardPicture& picture, const FaceBoxes& boxes) {
    CardFace face;
    face.cardId = cardId;
    face.picture = picture.image;
    face.largest = picture.largest;
    fit(face, boxes);
    return face;
}

CardFaceLoader::CardFaceLoader(TutorSession& session)
    : m_session(session) {}

CardFace CardFaceLoader::face(qint64 cardId, const FaceBoxes& boxes) {
    if (cardId == m_aheadId) {
        if (!m_ahead->claimed.exchange(true))
            m_ahead->make();                  // the pool has not started on it: made here rather than waited for
        CardFace found = m_aheadResult.get(); // waits while a thread of the pool is making it
        m_ahead.reset();
        m_aheadId = -1;
        m_session.pictures.keep(cardId, {found.picture, found.largest});
        if (found.boxes == boxes)
            return found;
        // The window changed size meanwhile: the face is fitted again, from a larger picture when it needs one.
    }
    return makeCardFace(cardId, m_session.pictures.picture(*m_session.store, cardId, boxes.deviceSize()), boxes);
}

void CardFaceLoader::prepare(qint64 cardId, const FaceBoxes& boxes) {
    if (cardId == m_aheadId || !m_session.store)
        return;
    // A picture decoded before is only fitted; otherwise its bytes are read here and decoded in the pool.
    const CardPicture kept = m_session.pictures.kept(cardId, boxes.deviceSize());
    CardPictureBytes stored;
    if (kept.image.isNull()) {
        try {
            stored = m_session.store->pictureBytes(cardId, boxes.deviceSize());
        } catch (const DbError&) {
            return; // face() reads it again and says what failed
        }
    }
    if (m_ahead)
        m_ahead->claimed = true; // no longer wanted: the pool skips it unless it has started on it
    // The pool keeps its own share of the face, also when this loader has gone or wants another card.
    auto ahead = std::make_shared<AheadFace>();
    ahead->make = std::packaged_task<CardFace()>([cardId, kept, stored, boxes] {
        return makeCardFace(
            cardId, kept.image.isNull() ? CardPicture{decodePicture(stored.bytes), stored.largest} : kept, boxes);
    });
    m_aheadResult = ahead->make.get_future();
    m_ahead = ahead;
    m_aheadId = cardId;
    QThreadPool::globalInstance()->start([ahead] {
        if (!ahead->claimed.exchange(true))
            ahead->make();
    });
}

} // namespace lumadex
