// Creatures of the numbered cards' scenes: birds, a snake, a dragon, a horse, a dog.
#include "SceneProps.h"

#include "SceneKit.h"
#include "Shapes.h"

#include <QPainter>

namespace cardart {

// The bird is drawn in a frame moved to centre and turned by angle degrees, facing +x. Its shapes
// are designed on a 100-unit scale and multiplied by size/100, and save and restore undo the
// transform. Shapes go back to front: wings, tail, body, head, beak, eye.
void FlyingBird(QPainter& p, QPointF centre, qreal size, qreal angle, const QColor& plumage) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const qreal s = size / 100;
    // A lift of -1 gives the upper wing in plain plumage, and +1 gives the lower wing a shade
    // darker. Both wings close on the body line y = 0.
    for (const qreal lift : {-1.0, 1.0}) {
        QPainterPath wing(QPointF(-6 * s, 0));
        wing.cubicTo(QPointF(-30 * s, lift * 30 * s), QPointF(-46 * s, lift * 56 * s), QPointF(-20 * s, lift * 70 * s));
        wing.cubicTo(QPointF(-6 * s, lift * 46 * s), QPointF(8 * s, lift * 20 * s), QPointF(10 * s, 0));
        wing.closeSubpath();
        Fill(p, wing, lift < 0 ? plumage : plumage.darker(110), 1.5);
    }
    FillPolygon(p, {QPointF(-28 * s, 0), QPointF(-50 * s, -12 * s), QPointF(-50 * s, 12 * s)}, plumage, 1.5);
    FillEllipse(p, QPointF(-4 * s, 0), 28 * s, 12 * s, plumage, 1.8);
    FillEllipse(p, QPointF(28 * s, 0), 11 * s, 10 * s, plumage, 1.8);
    FillPolygon(p, {QPointF(37 * s, -3 * s), QPointF(50 * s, 0), QPointF(37 * s, 3 * s)}, color::Gold, 1.2);
    FillEllipse(p, QPointF(31 * s, -3 * s), 1.6 * s, 1.6 * s, color::Ink, 0);
    p.restore();
}

void HoodedFalcon(QPainter& p, QPointF perch, qreal size, int facing, const QColor& hood) {
    // f multiplies every x offset, so its sign mirrors the falcon and a magnitude other than 1
    // would stretch it. The body rises above perch while the tail hangs below it.
    const qreal s = size / 100, f = facing;
    const QColor feathers(0x8a, 0x62, 0x3e);
    FillPolygon(p,
                {perch + QPointF(-f * 10 * s, -20 * s), perch + QPointF(-f * 30 * s, 40 * s),
                 perch + QPointF(-f * 12 * s, 42 * s)},
                feathers.darker(115), 1.5);
    FillEllipse(p, perch + QPointF(0, -36 * s), 22 * s, 36 * s, feathers, 1.8);
    FillEllipse(p, perch + QPointF(f * 4 * s, -30 * s), 12 * s, 24 * s, QColor(0xe8, 0xdc, 0xc4), 1.2);
    // The last argument is either 100 or 80, which are symmetric about 90, so this leaf mirrors
    // with facing. The plume at the end passes -90 on either side.
    Fill(p, LeafPath(perch + QPointF(-f * 6 * s, -62 * s), 60 * s, 14 * s, facing > 0 ? 100 : 80), feathers.darker(110),
         1.5);
    FillEllipse(p, perch + QPointF(f * 4 * s, -78 * s), 15 * s, 14 * s, hood, 1.8);
    FillPolygon(p,
                {perch + QPointF(f * 16 * s, -80 * s), perch + QPointF(f * 26 * s, -74 * s),
                 perch + QPointF(f * 16 * s, -70 * s)},
                color::Gold, 1.2);
    Fill(p, LeafPath(perch + QPointF(f * 2 * s, -90 * s), 12 * s, 3 * s, -90), color::Red, 1.0);
}

void Snake(QPainter& p, const QRectF& b, const QColor& skin) {
    QPainterPath body(QPointF(b.left(), b.bottom()));
    // The control points reach outside the rect on both sides, so the body can swing past the
    // rect's edges. It runs from the bottom-left corner to near the top centre, and the stroke is
    // never thinner than 3.
    body.cubicTo(QPointF(b.right() + b.width() * 0.4, b.bottom() - b.height() * 0.2),
                 QPointF(b.left() - b.width() * 0.3, b.top() + b.height() * 0.45),
                 QPointF(b.center().x(), b.top() + b.height() * 0.16));
    StrokePath(p, body, qMax(3.0, b.width() * 0.16), skin);
    const QPointF head(b.center().x() + b.width() * 0.08, b.top() + b.height() * 0.1);
    FillEllipse(p, head, b.width() * 0.2, b.width() * 0.14, skin, 1.5);
    // The eye's 1.3 size is fixed and does not scale with the rect.
    FillEllipse(p, head + QPointF(b.width() * 0.06, -b.width() * 0.04), 1.3, 1.3, color::Ink, 0);
    p.save();
    p.setPen(QPen(color::Red, 1.2));
    p.drawLine(head + QPointF(b.width() * 0.2, 0), head + QPointF(b.width() * 0.34, 0));
    p.restore();
}

void Dragon(QPainter& p, QPointF c, qreal size) {
    const qreal s = size / 100;
    const QColor scales(0x4f, 0x8a, 0x4a);
    // The red wing is painted first so the body covers its root. Offsets are in hundredths of
    // size, multiplied by s, and the dragon faces +x with its flame ahead of the head.
    FillPolygon(p,
                {c + QPointF(-8, -8) * s, c + QPointF(-30, -50) * s, c + QPointF(-18, -30) * s, c + QPointF(4, -48) * s,
                 c + QPointF(-2, -24) * s, c + QPointF(14, -34) * s, c + QPointF(10, -6) * s},
                QColor(0xb8, 0x3a, 0x2e), 1.5);
    QPainterPath tail(c + QPointF(-20, 10) * s);
    tail.cubicTo(c + QPointF(-46, 14) * s, c + QPointF(-50, 34) * s, c + QPointF(-30, 34) * s);
    StrokePath(p, tail, 6 * s, scales);
    FillEllipse(p, c, 26 * s, 16 * s, scales, 1.8);
    QPainterPath neck(c + QPointF(14, -6) * s);
    neck.quadTo(c + QPointF(28, -20) * s, c + QPointF(30, -30) * s);
    StrokePath(p, neck, 10 * s, scales);
    const QPointF head = c + QPointF(38, -32) * s;
    FillPolygon(
        p,
        {head + QPointF(-10, -8) * s, head + QPointF(14, -4) * s, head + QPointF(16, 4) * s, head + QPointF(-8, 8) * s},
        scales, 1.5);
    FillEllipse(p, head + QPointF(-2, -3) * s, 2 * s, 2 * s, color::Gold, 0);
    Flame(p, head + QPointF(22, 6) * s, 6 * s);
    // The legs go on last. They start inside the body ellipse, so they overlap its lower edge.
    for (const qreal x : {-12.0, 8.0})
        Stroke(p, c + QPointF(x, 12) * s, c + QPointF(x, 24) * s, 3 * s, scales);
}

void Horse(QPainter& p, QPointF saddle, qreal scale, int facing, const QColor& coat) {
    // Unlike the bird, scale multiplies the design coordinates directly. at() offsets from saddle
    // and mirrors x by facing, so every part flips together.
    const qreal s = scale, f = facing;
    auto at = [&](qreal x, qreal y) { return saddle + QPointF(f * x * s, y * s); };
    const QColor hoof = coat.darker(160);
    // Legs first: the far pair darker, a foreleg raised in a stately walk.
    Stroke(p, at(26, 20), at(30, 66), 7 * s, coat.darker(112));
    Stroke(p, at(-30, 20), at(-34, 66), 7 * s, coat.darker(112));
    QPainterPath fore(at(34, 18));
    fore.lineTo(at(46, 42));
    fore.lineTo(at(40, 60));
    StrokePath(p, fore, 7 * s, coat);
    Stroke(p, at(-24, 20), at(-22, 66), 7 * s, coat);
    // Each hoof sits just below one leg's end. In order these are the far foreleg, the far hind
    // leg, the near hind leg and the raised near foreleg ending at (40, 60).
    for (const QPointF& h : {at(30, 68), at(-34, 68), at(-22, 68), at(40, 62)})
        FillEllipse(p, h, 4.5 * s, 3 * s, hoof, 1.2);
    QPainterPath tail(at(-44, -2));
    tail.cubicTo(at(-62, 6), at(-62, 30), at(-56, 44));
    StrokePath(p, tail, 6 * s, coat.darker(125));
    // The body is painted after the legs and tail so that it covers their tops.
    FillEllipse(p, at(-4, 8), 48 * s, 20 * s, coat, 2.0);
    QPainterPath neck(at(24, 4));
    neck.lineTo(at(44, -34));
    neck.lineTo(at(58, -28));
    neck.lineTo(at(46, 14));
    neck.closeSubpath();
    Fill(p, neck, coat, 2.0);
    QPainterPath head(at(42, -40));
    head.lineTo(at(74, -18));
    head.quadTo(at(80, -10), at(72, -6));
    head.lineTo(at(52, -18));
    head.closeSubpath();
    Fill(p, head, coat, 2.0);
    FillPolygon(p, {at(44, -40), at(46, -50), at(52, -38)}, coat, 1.5);
    FillEllipse(p, at(52, -30), 2 * s, 2 * s, color::Ink, 0);
    p.save();
    // The pen is set directly here, so save and restore keep this line's style from reaching later
    // drawing.
    p.setPen(QPen(coat.darker(140), 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(42, -38), at(26, 0));
    p.restore();
}

void SittingDog(QPainter& p, QPointF seat, qreal scale, int facing, const QColor& coat) {
    const qreal s = scale, f = facing;
    // seat is the centre of the haunch. The tail is drawn first so the haunch covers its root.
    auto at = [&](qreal x, qreal y) { return seat + QPointF(f * x * s, y * s); };
    QPainterPath tail(at(-14, 4));
    tail.quadTo(at(-28, 2), at(-26, -12));
    StrokePath(p, tail, 3.5 * s, coat);
    FillEllipse(p, at(0, 0), 16 * s, 11 * s, coat, 1.8);
    QPainterPath chest(at(-8, -2));
    chest.lineTo(at(2, -30));
    chest.lineTo(at(16, -26));
    chest.lineTo(at(14, 10));
    chest.lineTo(at(2, 10));
    chest.closeSubpath();
    Fill(p, chest, coat, 1.8);
    Stroke(p, at(12, -4), at(13, 10), 3 * s, coat);
    // The head parts add f-mirrored offsets to head directly rather than through at(), which gives
    // the same flip.
    const QPointF head = at(12, -34);
    FillEllipse(p, head, 10 * s, 8.5 * s, coat, 1.8);
    FillPolygon(p,
                {head + QPointF(f * 6 * s, -2 * s), head + QPointF(f * 18 * s, 1 * s),
                 head + QPointF(f * 16 * s, 6 * s), head + QPointF(f * 5 * s, 6 * s)},
                coat, 1.5);
    FillEllipse(p, head + QPointF(f * 17 * s, 2 * s), 2 * s, 1.8 * s, color::Ink, 0);
    FillEllipse(p, head + QPointF(f * 2 * s, -2 * s), 1.5 * s, 1.5 * s, color::Ink, 0);
    // The ear's last argument, 110 or 70, mirrors about 90 with facing.
    Fill(p, LeafPath(head + QPointF(-f * 3 * s, -5 * s), 14 * s, 4 * s, facing > 0 ? 110 : 70), coat.darker(125), 1.2);
}

} // namespace cardart
