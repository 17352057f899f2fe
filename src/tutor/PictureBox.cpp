#include "tutor/PictureBox.h"

#include "data/CardPictures.h"
#include "platform/ReaderName.h"

#include <QPainter>

namespace lumadex {

namespace {

constexpr int Margin = 3;

// The picture in the format that scales fastest: the stored faces decode to 8-bit palette images, which scale
// several times slower than 32-bit ones.
QImage scalablePicture(const QImage& decoded) {
    if (decoded.isNull())
        return decoded;
    return decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

} // namespace

QSize fittedDeviceSize(const QSize& pictureSize, const QSize& boxSize, qreal pixelRatio) {
    return pictureSize.scaled((QSizeF(boxSize) * pixelRatio).toSize(), Qt::KeepAspectRatio);
}

QImage fitPicture(const QImage& picture, const QSize& boxSize, qreal pixelRatio, bool upsideDown) {
    const QSize device = fittedDeviceSize(picture.size(), boxSize, pixelRatio);
    if (picture.isNull() || device.isEmpty())
        return QImage();
    QImage fitted = scalablePicture(picture).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (upsideDown)
        fitted = std::move(fitted).mirrored(true, true); // top to bottom and left to right: the card upside down
    fitted.setDevicePixelRatio(pixelRatio);
    return fitted;
}

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    nameForReader();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void PictureBox::setPicture(const QImage& picture, bool upsideDown, const QImage& fitted, bool largest) {
    m_picture = picture;
    m_upsideDown = upsideDown;
    m_largest = largest;
    const qreal ratio = devicePixelRatioF();
    const bool fits = !fitted.isNull() && fitted.devicePixelRatio() == ratio &&
                      fitted.size() == fittedDeviceSize(m_picture.size(), innerSize(), ratio);
    m_fitted = fits ? fitted : QImage();
    m_fittedBox = fits ? innerSize() : QSize();
    nameForReader();
    update();
}

void PictureBox::setCardName(const QString& name) {
    m_cardName = name;
    nameForReader();
}

void PictureBox::nameForReader() {
    if (m_cardName.isEmpty())
        SetReaderName(this, QStringLiteral("Card picture"));
    else
        SetReaderName(this, m_cardName + (m_upsideDown ? QStringLiteral(", reversed") : QStringLiteral(", upright")));
}

QSize PictureBox::innerSize() const {
    return size().shrunkBy({Margin, Margin, Margin, Margin});
}

const QImage& PictureBox::fittedPicture() {
    // Scaling a 600x1000 face takes longer than the rest of a paint: only a new size or screen needs a new copy.
    const qreal ratio = devicePixelRatioF();
    if (m_fittedBox != innerSize() || m_fitted.devicePixelRatio() != ratio) {
        m_fitted = fitPicture(m_picture, innerSize(), ratio, m_upsideDown);
        m_fittedBox = innerSize();
        if (!m_largest && !isLargeEnough(m_picture.size(), (QSizeF(innerSize()) * ratio).toSize()))
            emit largerPictureWanted(); // shown enlarged until the larger picture comes
    }
    return m_fitted;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The box can hold the focus (a test starts with it there): a highlighted rim shows it.
    const int rim = hasFocus() ? 2 : 1;
    const QRect area = rect().adjusted(rim, rim, -rim, -rim);
    painter.fillRect(rect(), hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
    painter.fillRect(area, palette().color(QPalette::Base).darker(104));
    if (m_picture.isNull()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(area, Qt::AlignCenter, tr("No picture"));
        return;
    }
    const QImage& shown = fittedPicture();
    QRect target(QPoint(), shown.deviceIndependentSize().toSize());
    target.moveCenter(rect().center());
    painter.drawImage(target.topLeft(), shown);
}

} // namespace lumadex
