#include "tutor/PictureBox.h"

#include <QPainter>

namespace lumadex {

QImage turnedPicture(const QImage& picture, const QSize& boxSize) {
    if (picture.isNull() || boxSize.isEmpty())
        return QImage();
    // Mirrored top to bottom and left to right: the card upside down.
    return picture.scaled(boxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation).mirrored(true, true);
}

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void PictureBox::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

namespace {
constexpr int Margin = 3;
}

QSize PictureBox::innerSize() const {
    return size().shrunkBy({Margin, Margin, Margin, Margin});
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    painter.fillRect(area, palette().color(QPalette::Base).darker(104));
    if (m_picture.isNull()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(area, Qt::AlignCenter, tr("No picture"));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect target(QPoint(), m_picture.size().scaled(innerSize(), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    painter.drawImage(target, m_picture);
}

} // namespace lumadex
