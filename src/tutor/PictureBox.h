#pragma once

#include <QImage>
#include <QWidget>

namespace lumadex {

// The picture turned by 180 degrees at the size it takes in a box of `boxSize` (aspect ratio kept).
QImage turnedPicture(const QImage& picture, const QSize& boxSize);

// A card picture box: the picture scaled to fit, keeping its shape, centred on a quiet background.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    void clear() { setPicture(QImage()); }

    // The room a picture is drawn in, inside the frame.
    QSize innerSize() const;

    QSize sizeHint() const override { return {240, 400}; }
    QSize minimumSizeHint() const override { return {120, 200}; }

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_picture;
};

} // namespace lumadex
