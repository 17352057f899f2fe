#pragma once

#include <QImage>
#include <QSize>

#include <array>
#include <atomic>
#include <future>
#include <memory>

namespace lumadex {

class CardStore;

// Where a face is shown: the two boxes of the memorize page and the screen's pixel ratio.
struct FaceBoxes {
    QSize upright;
    QSize turned;
    qreal pixelRatio = 1;

    bool operator==(const FaceBoxes&) const = default;
};

// A card's face ready to show: decoded, and fitted to each box.
struct CardFace {
    qint64 cardId = -1;
    FaceBoxes boxes; // what the two fitted copies were made for
    QImage picture;  // as decoded, in the format that scales fastest; null when the card has none
    QImage upright;  // fitted to the upright box
    QImage turned;   // fitted to the turned box, upside down
};

// Decodes a face from its stored bytes and fits it to the boxes; runs on any thread.
CardFace makeCardFace(qint64 cardId, const QByteArray& pictureBytes, const FaceBoxes& boxes);

// The faces of the memorize page. Decoding a 600x1000 face and scaling it take longer than all the rest of a
// page, so the face a user will most likely ask for next is made ahead in Qt's global thread pool while they
// read the present card, and the last two faces shown are kept for paging back. The bytes are read on the
// window's thread: the card store is not shared between threads.
class CardFaceLoader {
public:
    // The face of a card for these boxes: one made ahead or kept when it is there, otherwise made now.
    // Throws DbError when the picture cannot be read.
    CardFace face(CardStore& store, qint64 cardId, const FaceBoxes& boxes);
    // Starts making the face of a card for a later face(). A picture that cannot be read is left for face() to
    // report.
    void prepare(CardStore& store, qint64 cardId, const FaceBoxes& boxes);

private:
    // A face being made ahead. Whoever claims it first makes it: a thread of the pool, or the window's thread
    // when the user asks for the card before the pool has started on it.
    struct AheadFace {
        std::atomic<bool> claimed = false;
        std::packaged_task<CardFace()> make;
    };

    CardFace keep(CardFace face);

    qint64 m_aheadId = -1;
    std::shared_ptr<AheadFace> m_ahead;
    std::future<CardFace> m_aheadResult;
    std::array<CardFace, 2> m_recent; // the face shown last, and the one before
};

} // namespace lumadex
