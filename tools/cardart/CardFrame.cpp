/*
 * Paints one card face into an image. PaintCard makes a cream image at PixelsPerUnit times the
 * design size and scales the painter, so every helper draws in card units. It then paints the
 * border, the title pill, the picture panel and the name banner in that order. The picture is
 * clipped to its panel and drawn by the art helpers from the panel's top-left corner.
 */
#include "CardFrame.h"

#include "CourtArt.h"
#include "MajorArt.h"
#include "SuitScenes.h"
#include "Shapes.h"
#include "Style.h"

#include <QPainter>

namespace cardart {

namespace {

// In card units the panel spans x 26 to 274 and y 60 to 414, between the title (y 19 to 50) and
// the banner (from y 428).
const QRectF PanelRect(26, 60, 248, 354);

// Greedy subtraction from the largest value: 14 gives X then IV ("XIV"), and 19 gives "XIX"; 0
// gives "0" and a negative number gives an empty string.
QString roman(int number) {
    if (number == 0)
        return QStringLiteral("0");
    static const std::pair<int, const char*> digits[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    QString text;
    for (const auto& [value, letters] : digits)
        for (; number >= value; number -= value)
            text += QLatin1String(letters);
    return text;
}

// Major Arcana cards have no suit word, and paintTitle shows their numeral instead.
QString suitWord(Group group) {
    switch (group) {
    case Group::Cups:
        return QStringLiteral("CUPS");
    case Group::Wands:
        return QStringLiteral("WANDS");
    case Group::Pentacles:
        return QStringLiteral("PENTACLES");
    case Group::Swords:
        return QStringLiteral("SWORDS");
    case Group::Major:
        break;
    }
    return {};
}

void paintBorder(QPainter& p, const Palette& palette) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette.accent, 3.0));
    p.drawRoundedRect(QRectF(5.5, 5.5, CardWidth - 11, CardHeight - 11), 12, 12);
    p.setPen(QPen(palette.accent, 1.0));
    p.drawRoundedRect(QRectF(11.5, 11.5, CardWidth - 23, CardHeight - 23), 8, 8);
}

void paintTitle(QPainter& p, const CardFace& face, const Palette& palette) {
    const bool major = face.group == Group::Major;
    const QString text = major ? roman(face.rank) : suitWord(face.group);
    QFont font = SerifFont(major ? 22 : 14);
    if (!major)
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    // The pill is the text plus 30, but never narrower than 64, and is centred on the card.
    const qreal width = qMax(64.0, QFontMetricsF(font).horizontalAdvance(text) + 30);
    const QRectF box(CardWidth / 2.0 - width / 2, 19, width, 31);
    p.setPen(QPen(palette.accent, 1.2));
    // A rule runs on each side from x 26 to 8 units short of the pill, and a diamond 4 in
    // half-size sits on both ends of each rule.
    p.drawLine(QPointF(26, box.center().y()), QPointF(box.left() - 8, box.center().y()));
    p.drawLine(QPointF(box.right() + 8, box.center().y()), QPointF(CardWidth - 26, box.center().y()));
    for (const qreal x : {box.left() - 8, box.right() + 8, 26.0, CardWidth - 26.0})
        FillPolygon(p,
                    {QPointF(x - 4, box.center().y()), QPointF(x, box.center().y() - 4),
                     QPointF(x + 4, box.center().y()), QPointF(x, box.center().y() + 4)},
                    palette.accent, 0);
    QPainterPath pill;
    pill.addRoundedRect(box, 15.5, 15.5);
    Fill(p, pill, palette.accent, 1.5);
    p.setFont(font);
    p.setPen(major ? color::GoldLight : color::Cream);
    // The text box is moved down by 1 unit.
    p.drawText(box.adjusted(0, 1, 0, 0), Qt::AlignCenter, text);
}

void paintPicture(QPainter& p, const CardFace& face, const Palette& palette) {
    QPainterPath frame;
    frame.addRoundedRect(PanelRect, 6, 6);
    // Saved so that the clip and the move to the panel corner do not reach the outline and banner
    // drawn after it.
    p.save();
    p.setClipPath(frame);
    p.fillRect(PanelRect, palette.panel);
    p.translate(PanelRect.topLeft());
    // Ranks 1 to 10 (Ace to Ten) get a numbered scene; higher ranks are court cards.
    if (face.group == Group::Major)
        DrawMajor(p, face.rank, PanelRect.size());
    else if (face.rank <= 10)
        DrawNumbered(p, face.group, face.rank, PanelRect.size());
    else
        DrawCourt(p, face.group, face.rank, PanelRect.size());
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(2.0));
    // The outline is drawn after the restore, unclipped and over the picture's edge.
    p.drawRoundedRect(PanelRect, 6, 6);
}

void paintBanner(QPainter& p, const CardFace& face, const Palette& palette) {
    // The band runs from y 428 to 466, and its tails hang 9 lower.
    const qreal top = 428, bottom = 466, drop = 9;
    // side −1 draws the left tail and +1 the mirrored right one; on the left, inner is x 46, outer
    // 16 and the notch 28.
    for (const int side : {-1, 1}) {
        const qreal inner = CardWidth / 2.0 + side * 104;
        const qreal outer = CardWidth / 2.0 + side * 134;
        const qreal notch = CardWidth / 2.0 + side * 122;
        FillPolygon(p,
                    {QPointF(inner, top + drop), QPointF(outer, top + drop), QPointF(notch, (top + bottom) / 2 + drop),
                     QPointF(outer, bottom + drop), QPointF(inner, bottom + drop)},
                    palette.accent.darker(115), 1.5);
        // A small triangle joins the band's bottom edge at 116 from centre to the lowered tail,
        // and reads as the fold.
        const qreal edge = CardWidth / 2.0 + side * 116;
        FillPolygon(p, {QPointF(edge, bottom), QPointF(inner, bottom + drop), QPointF(edge, bottom + drop)},
                    palette.accentDark, 1.5);
    }
    QPainterPath band;
    // The band is painted after the tails, so it covers their inner ends; it spans x 34 to 266.
    band.addRect(QRectF(CardWidth / 2.0 - 116, top, 232, bottom - top));
    Fill(p, band, palette.accent, 1.5);
    p.setPen(QPen(face.group == Group::Major ? color::Gold : palette.accent.lighter(150), 1.0));
    p.drawLine(QPointF(CardWidth / 2.0 - 112, top + 4), QPointF(CardWidth / 2.0 + 112, top + 4));
    p.drawLine(QPointF(CardWidth / 2.0 - 112, bottom - 4), QPointF(CardWidth / 2.0 + 112, bottom - 4));
    qreal size = 21;
    QFont font = SerifFont(size);
    // The size drops one point at a time until the name fits in 212 (the band's 232 less 10 on
    // each side), but never below 12.
    while (QFontMetricsF(font).horizontalAdvance(face.name) > 212 && size > 12)
        font = SerifFont(--size);
    p.setFont(font);
    p.setPen(color::Cream);
    p.drawText(QRectF(CardWidth / 2.0 - 116, top, 232, bottom - top), Qt::AlignCenter, face.name);
}

} // namespace

QImage PaintCard(const CardFace& face) {
    // 600 by 1000 pixels for the 300 by 500 design.
    QImage image(CardWidth * PixelsPerUnit, CardHeight * PixelsPerUnit, QImage::Format_RGB32);
    image.fill(color::Cream);
    const Palette palette = PaletteFor(face.group);
    QPainter p(&image);
    p.scale(PixelsPerUnit, PixelsPerUnit);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBorder(p, palette);
    paintTitle(p, face, palette);
    paintPicture(p, face, palette);
    paintBanner(p, face, palette);
    // Painting ends before the image is returned.
    p.end();
    return image;
}

} // namespace cardart
