/*
 * A framed view that paints the last image given to setPicture, scaled as large as its contents
 * rectangle allows without distortion and centred on a filled ground. setPicture only stores the
 * image and schedules a repaint.
 */
#include "picturetool/CardPictureView.h"

#include <QPainter>

namespace lumadex {

namespace {
// A card at half its painted size fits a laptop screen beside the buttons.
const QSize StartingPictureSize(240, 400);
const QColor Ground(0xf4, 0xf1, 0xea);
} // namespace

CardPictureView::CardPictureView(QWidget* parent)
    : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CardPictureView::setPicture(const QImage& image) {
    m_picture = image;
    update();
}

QSize CardPictureView::sizeHint() const {
    const int frame = 2 * frameWidth();
    // With a 1 px frame the hint is 242×402. The minimum is half the picture size, 120×200, plus
    // the frame.
    return StartingPictureSize + QSize(frame, frame);
}

QSize CardPictureView::minimumSizeHint() const {
    const int frame = 2 * frameWidth();
    return StartingPictureSize / 2 + QSize(frame, frame);
}

void CardPictureView::paintEvent(QPaintEvent* event) {
    const QRect room = contentsRect();
    {
        QPainter painter(this);
        painter.fillRect(room, Ground);
        if (!m_picture.isNull() && !room.isEmpty()) {
            // A 300×500 image in a 400×400 room scales to 240×400. Centring then leaves 80 px of
            // ground on each side.
            QRect target(QPoint(), m_picture.size().scaled(room.size(), Qt::KeepAspectRatio));
            target.moveCenter(room.center());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, m_picture);
        }
    }
    QFrame::paintEvent(event); // the frame over the ground
}

} // namespace lumadex
