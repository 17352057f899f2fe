#pragma once

#include "data/CardStore.h"

#include <QImage>
#include <QSize>

#include <atomic>
#include <future>
#include <memory>

namespace lumadex {

struct TutorSession;

// Where a face is shown: the two boxes of the memorize page and the screen's pixel ratio.
struct FaceBoxes {
    QSize upright;
    QSize turned;
    qreal pixelRatio = 1;

    // The device pixels a face must fill in the larger of the two boxes.
    QSize deviceSize() const { return (QSizeF(upright.expandedTo(turned)) * pixelRatio).toSize(); }
    bool operator==(const FaceBoxes&) const = default;
};

// A card's face ready to show: as decoded, and fitted to each box.
struct CardFace {
    qint64 cardId = -1;
    FaceBoxes boxes;     // what the two fitted copies were made for
    QImage picture;      // as decoded; null when the card has none
    bool largest = true; // decoded from the stored picture, not from a smaller copy of it
    QImage upright;      // fitted to the upright box
    QImage turned;       // fitted to the turned box, upside down
};

// Fits a decoded face to the boxes; runs on any thread.
CardFace makeCardFace(qint64 cardId, const CardPicture& picture, const FaceBoxes& boxes);

// The faces of the memorize page, each decoded from the smallest stored copy that fills its boxes. Scaling a face
// (and decoding it, the first time) takes longer than all the rest of a page, so the face a user will most likely ask
// for next is made ahead in Qt's global thread pool while they read the present card. The session's pictures and its
// card store stay on the window's thread.
class CardFaceLoader {
public:
    explicit CardFaceLoader(TutorSession& session);

    // The face of a card for these boxes: the one made ahead when it is there, otherwise made now.
    // Throws DbError when the picture cannot be read.
    CardFace face(qint64 cardId, const FaceBoxes& boxes);
    // Starts making the face of a card for a later face(). A picture that cannot be read is left for face() to
    // report.
    void prepare(qint64 cardId, const FaceBoxes& boxes);

private:
    // A face being made ahead. Whoever claims it first makes it: a thread of the pool, or the window's thread
    // when the user asks for the card before the pool has started on it.
    struct AheadFace {
        std::atomic<bool> claimed = false;
        std::packaged_task<CardFace()> make;
    };

    TutorSession& m_session;
    qint64 m_aheadId = -1;
    std::shared_ptr<AheadFace> m_ahead;
    std::future<CardFace> m_aheadResult;
};

} // namespace lumadex
