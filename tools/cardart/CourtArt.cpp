/*
 * Paints a court card back to front: an arched niche and a floor, then a horse's head for the
 * Knight or a bust for every other rank, then the suit's emblem on top. Wands and Swords count as
 * tall. Their figure moves left to 42% of the width, and a large emblem stands at the lower right.
 * For the other suits the emblem is centred below the figure.
 */
#include "CourtArt.h"

#include "CourtFigures.h"
#include "Shapes.h"
#include "Style.h"
#include "SuitEmblems.h"

#include <QPainter>

namespace cardart {

void DrawCourt(QPainter& p, Group suit, int rank, QSizeF size) {
    const Palette palette = PaletteFor(suit);
    const bool tall = suit == Group::Wands || suit == Group::Swords;
    const qreal w = size.width();
    const qreal h = size.height();
    // An arched niche behind the figure and a floor before it.
    QPainterPath niche;
    niche.moveTo(30, h - 66);
    niche.lineTo(30, 110);
    // Starting at 180° and sweeping -180° traces the ellipse's upper half from left to right. The
    // rect's centre is at y = 110, so the arc begins exactly at the point (30, 110) reached by the
    // line before.
    niche.arcTo(QRectF(30, 20, w - 60, 180), 180, -180);
    niche.lineTo(w - 30, h - 66);
    niche.closeSubpath();
    Fill(p, niche, palette.panelDeep, 1.5);
    p.fillRect(QRectF(0, h - 66, w, 66), palette.panelDeep.darker(108));
    p.setPen(InkPen(1.5));
    p.drawLine(QPointF(0, h - 66), QPointF(w, h - 66));

    const qreal x = tall ? w * 0.42 : w * 0.5;
    if (rank == Knight)
        DrawKnightHorse(p, QPointF(x, 40), palette);
    else
        DrawBust(p, QPointF(x, 112), rank, palette);

    if (tall) {
        DrawSuitEmblem(p, suit, QPointF(w - 50, h - 158), 224);
    } else {
        // The Cups emblem is drawn at 112 and the Pentacles emblem at 98, both beneath the
        // figure's centre line.
        DrawSuitEmblem(p, suit, QPointF(x, h - 70), suit == Group::Cups ? 112 : 98);
    }
}

} // namespace cardart
