#pragma once

#include <QImage>
#include <QWidget>

namespace lumadex {

// The size in device pixels of a picture of `pictureSize` fitted into a box of `boxSize` logical pixels on a
// screen of `pixelRatio`, its shape kept.
QSize fittedDeviceSize(const QSize& pictureSize, const QSize& boxSize, qreal pixelRatio);

// The picture scaled once, straight to the device pixels of a box of `boxSize` on a screen of `pixelRatio`, and
// turned by 180 degrees when `upsideDown`. It carries that ratio, so a painter draws it pixel for pixel: crisp
// on a 2x screen, smoothly scaled at 1x.
QImage fitPicture(const QImage& picture, const QSize& boxSize, qreal pixelRatio, bool upsideDown);

// A card picture box: the picture scaled to fit, keeping its shape, centred on a quiet background. The scaled
// copy is made for the box's size and the screen's pixel ratio and kept between paints.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The picture as it was given, upright.
    const QImage& picture() const { return m_picture; }
    bool isUpsideDown() const { return m_upsideDown; }
    // Shows `picture`, turned by 180 degrees when `upsideDown`. `fitted` may bring the scaled copy made ahead of
    // time (fitPicture for this box); one made for another size or pixel ratio is made again when needed.
    // `largest` is false for a small copy of a card's picture: one the box asks to replace when it grows past it.
    void setPicture(const QImage& picture, bool upsideDown = false, const QImage& fitted = QImage(),
                    bool largest = true);
    void clear() { setPicture(QImage()); }
    // The card shown, as a screen reader names the box: "The Fool, upright" or "The Fool, reversed".
    void setCardName(const QString& name);

    // The room a picture is drawn in, inside the frame.
    QSize innerSize() const;

    QSize sizeHint() const override { return {240, 400}; }
    QSize minimumSizeHint() const override { return {120, 200}; }

signals:
    // The box has grown, or moved to a denser screen, past what its small copy can show without enlarging it.
    // Emitted while it paints: connect it queued.
    void largerPictureWanted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& fittedPicture();
    void nameForReader();

    QImage m_picture;
    QString m_cardName;
    bool m_upsideDown = false;
    bool m_largest = true;
    QImage m_fitted; // the picture as drawn, for m_fittedBox at its own pixel ratio
    QSize m_fittedBox;
};

} // namespace lumadex
