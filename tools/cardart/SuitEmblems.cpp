/*
 * Draws the four suit emblems from outlines designed in a 100-unit box centred on the origin. Each
 * path is scaled to the requested pixel height by `unit`, while outline widths come from
 * outlineFor in pixels, so lines stay the same thickness at any size. DrawSuitEmblem chooses the
 * emblem by group and draws nothing for the Major group. The overload that takes an angle, and
 * DrawStaff, rotate the painter about the centre and draw at the origin, each inside its own save
 * and restore. HeldEmblem works back from the point where a hand grips the emblem to the emblem's
 * centre.
 */
#include "SuitEmblems.h"

#include "Shapes.h"
#include "Style.h"

#include <QPainter>
#include <QTransform>

namespace cardart {

namespace {

// The emblems are designed in a box 100 units tall centred on the origin; outlines keep their pixel width.
QPainterPath unit(const QPainterPath& path, QPointF centre, qreal height) {
    // For example, height 200 gives s = 2, so the emblem's tip at (0, -50) lands 100 px above the
    // centre. Only the geometry is scaled, never the pen.
    const qreal s = height / 100.0;
    // The arguments are m11, m12, m21, m22, dx and dy: a uniform scale followed by a move to
    // `centre`.
    return QTransform(s, 0, 0, s, centre.x(), centre.y()).map(path);
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPointF at(qreal x, qreal y, QPointF centre, qreal height) {
    // This is the same mapping as `unit`, applied to a single point for lines drawn straight with
    // the pen.
    return centre + QPointF(x, y) * (height / 100.0);
}

qreal outlineFor(qreal height) {
    // Emblems under 60 px tall get thinner outlines so that the ink does not swamp them.
    return height < 60 ? 1.5 : 2.0;
}

} // namespace

void DrawCup(QPainter& p, QPointF c, qreal h) {
    const Palette cups = PaletteFor(Group::Cups);
    const qreal w = outlineFor(h);
    // The cup is painted back to front: foot, stem, gold knop, bowl, band and glint, with the rim
    // last so it caps the open top of the bowl at y -44.
    QPainterPath foot(QPointF(-6, 32));
    foot.cubicTo(-8, 40, -26, 40, -27, 48);
    foot.lineTo(27, 48);
    foot.cubicTo(26, 40, 8, 40, 6, 32);
    foot.closeSubpath();
    Fill(p, unit(foot, c, h), cups.emblem, w);
    Fill(p, unit(rect(-4.5, -4, 9, 38), c, h), cups.emblem, w);
    Fill(p, unit(ellipse(0, 6, 9, 5), c, h), color::Gold, w);
    QPainterPath bowl(QPointF(-34, -44));
    bowl.cubicTo(-34, -10, -16, -2, 0, -2);
    bowl.cubicTo(16, -2, 34, -10, 34, -44);
    bowl.closeSubpath();
    Fill(p, unit(bowl, c, h), cups.emblem, w);
    // A gold band round the bowl and a glint on its side.
    QPainterPath band(QPointF(-32, -30));
    band.cubicTo(-20, -22, 20, -22, 32, -30);
    band.lineTo(30, -22);
    band.cubicTo(18, -14, -18, -14, -30, -22);
    band.closeSubpath();
    Fill(p, unit(band, c, h), color::Gold, w * 0.6);
    QPainterPath glint(QPointF(-25, -12));
    glint.quadTo(-20, -6, -12, -5);
    p.save();
    // The glint's width grows with the emblem but never drops below 1.5 px.
    p.setPen(QPen(cups.emblemLight, qMax(1.5, h * 0.035), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(unit(glint, c, h));
    p.restore();
    Fill(p, unit(ellipse(0, -44, 34, 7), c, h), cups.emblemLight, w);
}

namespace {

// A living staff with its sprouting leaves; `rod` is its width in the 100-unit box (the emblem's is 11).
void staff(QPainter& p, QPointF c, qreal h, qreal rod) {
    const Palette wands = PaletteFor(Group::Wands);
    // k scales only widths, relative to the full 11-unit rod; the length stays 98 units, so a
    // slimmed staff is as tall as the emblem.
    const qreal k = rod / 11;
    // The outline is chosen from h·k, so a slim staff gets the thinner outline that its width
    // calls for.
    const qreal w = outlineFor(h * k);
    // Leaf length is 6 + rod: 17 units on the full wand and 14.5 at rod 8.5, with width 6.5/17 of
    // that.
    const qreal leaf = 6 + rod;
    // Leaves are painted before the rod, so the rod covers their bases; their x offsets are scaled
    // by k to keep them at the rod's edge.
    for (const auto& [x, y, angle] : {std::tuple{4.0, -30.0, -40.0}, {-4.0, -8.0, 220.0}, {4.0, 16.0, -30.0}})
        Fill(p, unit(LeafPath(QPointF(x * k, y), leaf, leaf * 6.5 / 17, angle), c, h), color::Leaf, w * 0.75);
    // The rod spans x from -5.5k to 5.5k, which equals `rod`, and y from -49 to 49; the foot at 49
    // is what PlantedWand stands on.
    Fill(p, unit(rect(-5.5 * k, -49, rod, 98, 5 * k), c, h), wands.emblem, w);
    p.save();
    p.setPen(QPen(wands.emblemLight, qMax(1.2, h * k * 0.025), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(-2 * k, -42, c, h), at(-2 * k, 42, c, h));
    p.restore();
    for (const qreal y : {-20.0, 4.0, 28.0})
        Fill(p, unit(ellipse(1.5 * k, y, 2.2 * k, 3.2 * k), c, h), color::Ink, 0);
    Fill(p, unit(ellipse(0, -50, 4.5 * k, 5 * k), c, h), color::Leaf, w * 0.75);
}

} // namespace

void DrawWand(QPainter& p, QPointF c, qreal h) {
    staff(p, c, h, 11);
}

void DrawStaff(QPainter& p, QPointF centre, qreal height, qreal angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // About 8.5 units wide whatever its length: a staff, not a log.
    staff(p, QPointF(0, 0), height, qMin(11.0, 850 / height));
    p.restore();
}

void DrawPentacle(QPainter& p, QPointF c, qreal h) {
    const Palette coins = PaletteFor(Group::Pentacles);
    const qreal w = outlineFor(h);
    Fill(p, unit(ellipse(0, 0, 49, 49), c, h), coins.emblem, w);
    Fill(p, unit(ellipse(0, 0, 39, 39), c, h), coins.emblemLight, w * 0.75);
    // The star sits over a darker outer ring and a lighter inner disc.
    Fill(p, unit(StarPath(QPointF(0, 0), 5, 36, 14.5), c, h), coins.emblem, w * 0.9);
}

void DrawSword(QPainter& p, QPointF c, qreal h) {
    const Palette swords = PaletteFor(Group::Swords);
    const qreal w = outlineFor(h);
    QPainterPath blade(QPointF(0, -50));
    // The blade runs from its point at -50 down to 22; the grip spans 26 to 43 and the pommel is
    // centred at 46.
    blade.lineTo(5.5, -40);
    blade.lineTo(5.5, 22);
    blade.lineTo(-5.5, 22);
    blade.lineTo(-5.5, -40);
    blade.closeSubpath();
    Fill(p, unit(blade, c, h), swords.emblemLight, w);
    p.save();
    p.setPen(QPen(swords.emblem, qMax(1.0, h * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(0, -42, c, h), at(0, 19, c, h));
    p.restore();
    Fill(p, unit(rect(-4, 26, 8, 17, 2), c, h), QColor(0x6b, 0x45, 0x2e), w);
    // The crossguard is drawn after the grip, so it covers the grip's top edge.
    Fill(p, unit(rect(-18, 20, 36, 7, 3.5), c, h), color::Gold, w);
    Fill(p, unit(ellipse(0, 46, 5, 5), c, h), color::Gold, w);
}

void DrawSuitEmblem(QPainter& p, Group suit, QPointF centre, qreal height) {
    switch (suit) {
    case Group::Cups:
        return DrawCup(p, centre, height);
    case Group::Wands:
        return DrawWand(p, centre, height);
    case Group::Pentacles:
        return DrawPentacle(p, centre, height);
    case Group::Swords:
        return DrawSword(p, centre, height);
    case Group::Major:
        return;
    }
}

void DrawSuitEmblem(QPainter& p, Group suit, QPointF centre, qreal height, qreal angle) {
    p.save();
    p.translate(centre);
    // The painter is rotated about `centre` and the emblem drawn at the origin, so it turns in
    // place; restore undoes both the translation and the rotation.
    p.rotate(angle);
    DrawSuitEmblem(p, suit, QPointF(0, 0), height);
    p.restore();
}

void HeldEmblem(QPainter& p, Group suit, QPointF hand, qreal height, qreal angle, qreal handRadius) {
    // Where each emblem is held, in the 100-unit box it is designed in.
    const qreal grip = suit == Group::Cups ? 18 : suit == Group::Swords ? 34 : suit == Group::Pentacles ? 44 : 12;
    // The grip offset is turned by the emblem's angle before it is subtracted from the hand. A
    // sword 110 tall at angle 0 is centred 37.4 px above the hand; at 180 it is centred 37.4 px
    // below, with its point down.
    const QPointF centre = hand - QTransform().rotate(angle).map(QPointF(0, grip * height / 100));
    // Wands go through DrawStaff, so a held wand has the slim rod of the scenes rather than the
    // emblem's full width.
    if (suit == Group::Wands)
        DrawStaff(p, centre, height, angle);
    else
        DrawSuitEmblem(p, suit, centre, height, angle);
    // The hand is drawn after the emblem, so it lies over the grip; the Major group draws no
    // emblem but still gets the hand.
    if (handRadius > 0)
        FillEllipse(p, hand, handRadius, handRadius, color::Skin, 1.5);
}

} // namespace cardart
