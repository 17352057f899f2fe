#pragma once

#include <QFrame>
#include <QImage>

namespace lumadex {

// The current card's picture, as large as the room the window gives it and never distorted: it grows and shrinks
// with the window and keeps the card's proportions (300x500 and 600x1000 cards alike), centred on a light ground.
class CardPictureView : public QFrame {
    Q_OBJECT
public:
    explicit CardPictureView(QWidget* parent = nullptr);

    // A null image empties the box.
    void setPicture(const QImage& image);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

} // namespace lumadex
