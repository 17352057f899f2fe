/*
 * Builds the glossary window's fixed decorations: toolbar icons, link-styled labels and the title
 * banner. toolbarIcon takes the style's own icons for Back, Forward, Stop and Refresh. For every
 * other key it draws one through drawnIcon, which runs a painting routine at three pixel sizes
 * into one QIcon. buildBanner's frame has no parent until the caller lays it out.
 */
#include "glossary/GlossaryChrome.h"

#include "platform/ClickableLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <functional>

namespace lumadex {

namespace {

// An icon drawn at the sizes a toolbar asks for; `draw` works on a 16-unit square.
QIcon drawnIcon(const std::function<void(QPainter&, qreal unit)>& draw) {
    QIcon icon;
    // Each size is painted anew rather than scaled from one pixmap, so lines stay sharp at every
    // size.
    for (int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // unit is size/16: 1.0, 1.5 or 2.0, so the lens drawn at 2 units starts 3 pixels in at
        // size 24.
        draw(painter, size / 16.0);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A magnifying glass.
QIcon magnifier(const QColor& ink) {
    return drawnIcon([ink](QPainter& painter, qreal unit) {
        painter.setPen(QPen(ink, 1.6 * unit, Qt::SolidLine, Qt::RoundCap));
        // The lens is filled with a partly transparent white.
        painter.setBrush(QColor(255, 255, 255, 160));
        painter.drawEllipse(QRectF(2 * unit, 2 * unit, 8.5 * unit, 8.5 * unit));
        // The handle is drawn after the lens with a thicker pen, from just outside the lens toward
        // the lower right.
        painter.setPen(QPen(ink, 2.6 * unit, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(9.6 * unit, 9.6 * unit), QPointF(13.6 * unit, 13.6 * unit));
    });
}

// A house with a pitched roof and a door.
QIcon house(const QColor& ink) {
    return drawnIcon([ink](QPainter& painter, qreal unit) {
        QPainterPath roof;
        roof.moveTo(1.5 * unit, 8 * unit);
        roof.lineTo(8 * unit, 2 * unit);
        roof.lineTo(14.5 * unit, 8 * unit);
        painter.setPen(QPen(ink, 1.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The roof is an open path drawn with no brush, so it is not filled; the wall drawn next
        // keeps the same pen.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(roof);
        painter.setBrush(QColor(0xf3, 0xe6, 0xc8));
        painter.drawRect(QRectF(3.5 * unit, 7.5 * unit, 9 * unit, 6.5 * unit));
        painter.setBrush(ink);
        // With no pen, the door is a solid block of ink.
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(6.8 * unit, 10 * unit, 2.4 * unit, 4 * unit));
    });
}

} // namespace

QIcon toolbarIcon(const QString& key, const QStyle* style) {
    if (key == QLatin1String("Back"))
        return style->standardIcon(QStyle::SP_ArrowBack);
    if (key == QLatin1String("Forward"))
        return style->standardIcon(QStyle::SP_ArrowForward);
    if (key == QLatin1String("Stop"))
        return style->standardIcon(QStyle::SP_BrowserStop);
    if (key == QLatin1String("Refresh"))
        return style->standardIcon(QStyle::SP_BrowserReload);
    if (key == QLatin1String("Home"))
        return house(QColor(0x35, 0x4a, 0x6b));
    // Any key not matched above, not only Search, gets the magnifier.
    return magnifier(QColor(0x35, 0x4a, 0x6b));
}

ClickableLabel* promoLabel(const QString& text, const char* name) {
    auto* label = new ClickableLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(false);
    label->setStyleSheet(QStringLiteral("color: #1d4f91; text-decoration: underline;"));
    return label;
}

QFrame* buildBanner() {
    auto* banner = new QFrame;
    banner->setObjectName(QStringLiteral("banner"));
    // The fixed height keeps the banner from growing when the window is resized.
    banner->setFixedHeight(43);
    banner->setStyleSheet(QStringLiteral("#banner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 #3d2452, stop:1 #7a5a8c); }"
                                         "#banner QLabel { color: #f6efe3; }"));
    auto* title = new QLabel(QStringLiteral("Dirav Urazevedoz"));
    title->setStyleSheet(QStringLiteral("font-family: serif; font-size: 19px; font-weight: bold;"));
    auto* subtitle = new QLabel(QStringLiteral("the tarot glossary"));
    subtitle->setStyleSheet(QStringLiteral("font-family: serif; font-size: 14px; font-style: italic;"));
    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(14, 0, 14, 0);
    layout->addWidget(title);
    layout->addSpacing(10);
    // Baseline alignment lines up the smaller italic subtitle with the title's text.
    layout->addWidget(subtitle, 0, Qt::AlignBaseline);
    // The stretch keeps both labels at the left edge.
    layout->addStretch(1);
    return banner;
}

} // namespace lumadex
