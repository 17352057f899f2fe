// Death to the Tower.
#include "MajorScenes.h"

#include "SceneKit.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"

#include <QPainter>

#include <cmath>

namespace cardart {

void DrawDeath(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0xb9, 0xc4, 0xcc));
    // The sun is centred on the horizon at y 262 and drawn before the ground, which fills from 262
    // down and hides its lower half between the turrets.
    Rays(p, QPointF(124, 262), 34, 52, 14, color::Gold, 3);
    FillEllipse(p, QPointF(124, 262), 30, 30, color::Gold);
    DrawTurret(p, 62, 94, 206, 262, QColor(0xd8, 0xd0, 0xc0));
    DrawTurret(p, 154, 186, 206, 262, QColor(0xd8, 0xd0, 0xc0));
    // The ground fills from 262 down, then the river band is painted over it from 276 to 298. The
    // three ink lines mark the horizon and both banks.
    p.fillRect(QRectF(0, 262, w, 100), QColor(0x4e, 0x5e, 0x52));
    p.fillRect(QRectF(0, 276, w, 22), QColor(0x7f, 0x9f, 0xbf));
    p.setPen(InkPen(1.5));
    p.drawLine(QPointF(0, 262), QPointF(w, 262));
    p.drawLine(QPointF(0, 276), QPointF(w, 276));
    p.drawLine(QPointF(0, 298), QPointF(w, 298));
    Stroke(p, QPointF(52, 24), QPointF(52, 340), 5, QColor(0x6a, 0x48, 0x2e));
    FillEllipse(p, QPointF(52, 22), 6, 6, color::Gold, 1.5);
    // The banner hangs from the pole near x 54 out to x 208, with gently curved top and bottom
    // edges.
    QPainterPath flag(QPointF(54, 36));
    flag.cubicTo(QPointF(100, 26), QPointF(150, 48), QPointF(208, 34));
    flag.lineTo(208, 150);
    flag.cubicTo(QPointF(150, 164), QPointF(100, 142), QPointF(54, 152));
    flag.closeSubpath();
    Fill(p, flag, QColor(0x22, 0x1e, 0x26), 2.0);
    Rose(p, QPointF(132, 94), 34, color::White, color::Gold);
    // The fallen crown at the foot of the banner.
    p.save();
    // Translating and then rotating makes the polygon's points relative to (176, 322), tilted by
    // -18 degrees. The restore below returns the painter to panel coordinates.
    p.translate(176, 322);
    p.rotate(-18);
    FillPolygon(p,
                {QPointF(-22, 10), QPointF(22, 10), QPointF(26, -10), QPointF(12, 0), QPointF(0, -14), QPointF(-12, 0),
                 QPointF(-26, -10)},
                color::Gold);
    p.restore();
}

void DrawTemperance(QPainter& p, QSizeF size) {
    Backdrop(p, size, QColor(0xc8, 0xdc, 0xee), QColor(0x8f, 0xb8, 0x6a), 286);
    Fill(p, RidgePath(0, 110, 286, {{0, 40}, {40, 90}, {110, 30}}), QColor(0x9f, 0xb2, 0xc8), 1.5);
    // A small sun sits low on the left, near the mountains that span x 0 to 110.
    Rays(p, QPointF(40, 196), 14, 22, 12, color::Gold, 2);
    FillEllipse(p, QPointF(40, 196), 11, 11, color::Gold, 1.5);
    // The pool sits under the right foot at (150, 312), which falls inside this ellipse, while the
    // left foot at (108, 300) lies outside it.
    FillEllipse(p, QPointF(176, 318), 74, 22, color::Water, 2.0);
    DrawWings(p, QPointF(124, 140), 104, QColor(0xd8, 0x5a, 0x48), QColor(0xa8, 0x3a, 0x32));
    Pose angel;
    angel.scale = 1.5;
    angel.head = {124, 96};
    angel.neck = {124, 120};
    angel.hip = {124, 196};
    angel.footL = {108, 300};
    angel.footR = {150, 312};
    angel.elbowL = {94, 168};
    angel.handL = {82, 186};
    angel.elbowR = {154, 196};
    angel.handR = {168, 226};
    angel.robe = color::White;
    angel.hair = QColor(0xe0, 0xb8, 0x50);
    angel.gown = true;
    DrawPerson(p, angel);
    // A gold dot sits at (124, 84), above the head centre at (124, 96).
    FillEllipse(p, QPointF(124, 84), 4, 4, color::Gold, 1.2);
    // A white square with an orange triangle inside sits on the chest, below the neck at y 120.
    QPainterPath square;
    square.addRect(QRectF(114, 136, 20, 20));
    Fill(p, square, color::White, 1.5);
    FillPolygon(p, {QPointF(118, 152), QPointF(130, 152), QPointF(124, 140)}, QColor(0xe0, 0x8a, 0x2a), 1.2);
    // Water runs from the higher cup into the lower one.
    QPainterPath stream(QPointF(92, 170));
    stream.cubicTo(QPointF(120, 168), QPointF(150, 184), QPointF(164, 206));
    StrokePath(p, stream, 4, color::Water);
    // The stream is stroked before the goblets, so each cup covers one end of it: it leaves near
    // the upper cup at (80, 176) and ends near the lower cup at (168, 222).
    DrawGoblet(p, QPointF(80, 176), 34, 58);
    DrawGoblet(p, QPointF(168, 222), 32, -6);
    // Two irises stand at x 22 and 50, each a stem, an iris-coloured star and a gold centre.
    for (const qreal x : {22.0, 50.0}) {
        Stroke(p, QPointF(x, 340), QPointF(x, 306), 2, color::Leaf);
        Fill(p, StarPath(QPointF(x, 300), 3, 12, 5), QColor(0x8a, 0x5a, 0xc0), 1.3);
        FillEllipse(p, QPointF(x, 300), 3, 3, color::Gold, 1.0);
    }
}

void DrawDevil(QPainter& p, QSizeF size) {
    Backdrop(p, size, QColor(0x24, 0x20, 0x28), QColor(0x3a, 0x34, 0x3e), 300);
    QPainterPath star = PentagramPath(QPointF(124, 52), 30, true);
    p.save();
    // Round caps and joins keep the pentagram's points and crossings rounded at this 3-unit width.
    p.setPen(QPen(color::White, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(star);
    p.restore();
    const QColor membrane(0x6a, 0x40, 0x34);
    // side is -1 or 1 and multiplies every x offset from 124, so one set of numbers draws the left
    // wing and its mirror.
    for (const int side : {-1, 1}) {
        // A bat's wing: bony fingers with the membrane scalloped between them.
        QPainterPath wing(QPointF(124, 140));
        wing.lineTo(124 + side * 60, 76);
        wing.lineTo(124 + side * 118, 64);
        // The finger tips are given as (offset from 124, y). The first tip equals the wing tip
        // reached by the lineTo above, so the scallops start from there.
        const QPointF fingers[] = {{118, 64}, {112, 150}, {84, 170}, {52, 180}, {20, 190}};
        // Each scallop is a quadratic from one tip to the next, with its control point at their
        // midpoint moved 10 toward the centre and 18 up. For side 1 and i = 1 it runs from (242,
        // 64) to (236, 150) with its control at (229, 89).
        for (int i = 1; i < 5; ++i) {
            const QPointF from(124 + side * fingers[i - 1].x(), fingers[i - 1].y());
            const QPointF to(124 + side * fingers[i].x(), fingers[i].y());
            wing.quadTo((from + to) / 2 + QPointF(-side * 10, -18), to);
        }
        // Closing the path returns the outline to the wing's root at (124, 140).
        wing.closeSubpath();
        Fill(p, wing, membrane);
        p.save();
        p.setPen(QPen(QColor(0x3a, 0x22, 0x1c), 2, Qt::SolidLine, Qt::RoundCap));
        // The bones run from the wrist at (124 ± 60, 76) to tips 1 to 3. Tip 0 is already on the
        // leading edge, and tip 4 ends the membrane.
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(124 + side * 60, 76), QPointF(124 + side * fingers[i].x(), fingers[i].y()));
        p.restore();
    }
    const QPointF head(124, 146);
    for (const int side : {-1, 1}) {
        // Each horn runs out to its point, 26 across and 52 up from the head centre, and returns
        // along an inner curve; side mirrors the pair.
        QPainterPath horn(head + QPointF(side * 12, -18));
        horn.quadTo(head + QPointF(side * 30, -30), head + QPointF(side * 26, -52));
        horn.quadTo(head + QPointF(side * 22, -32), head + QPointF(side * 4, -22));
        horn.closeSubpath();
        Fill(p, horn, QColor(0xe8, 0xe0, 0xd0), 1.8);
    }
    // The face is a flat brow at 16 above the head centre, tapering through two mirrored cubics to
    // a chin 36 below it.
    QPainterPath face(head + QPointF(-22, -16));
    face.lineTo(head + QPointF(22, -16));
    face.cubicTo(head + QPointF(22, 12), head + QPointF(8, 34), head + QPointF(0, 36));
    face.cubicTo(head + QPointF(-8, 34), head + QPointF(-22, 12), head + QPointF(-22, -16));
    Fill(p, face, QColor(0x9a, 0x4e, 0x34));
    FillPolygon(p, {head + QPointF(-16, -4), head + QPointF(-4, 0), head + QPointF(-14, 4)}, color::GoldLight, 1.2);
    FillPolygon(p, {head + QPointF(16, -4), head + QPointF(4, 0), head + QPointF(14, 4)}, color::GoldLight, 1.2);
    QPainterPath block;
    block.addRect(QRectF(86, 206, 76, 96));
    Fill(p, block, QColor(0x55, 0x50, 0x5a));
    // The two circles share a centre in one path. Under QPainterPath's default odd-even fill rule
    // the inner circle becomes a hole, which leaves a ring.
    QPainterPath ring;
    ring.addEllipse(QPointF(124, 236), 9, 9);
    ring.addEllipse(QPointF(124, 236), 5, 5);
    Fill(p, ring, color::Gold, 1.5);
    for (const int side : {-1, 1}) {
        // The captives stand at x 40 and 208. Each chain runs from its own side of the ring, at x
        // 124 ± 9, to that captive's neck.
        const QPointF neck(124 + side * 84, 270);
        Chain(p, QPointF(124 + side * 9, 238), neck);
        Pose captive;
        captive.scale = 0.9;
        // Every joint is an offset from neck, so both captives share one pose and each moves with
        // its neck point.
        captive.head = neck + QPointF(0, -14);
        captive.neck = neck;
        captive.hip = neck + QPointF(0, 34);
        captive.kneeL = neck + QPointF(-4, 50);
        captive.footL = neck + QPointF(-6, 66);
        captive.kneeR = neck + QPointF(4, 50);
        captive.footR = neck + QPointF(6, 66);
        captive.elbowL = neck + QPointF(-13, 18);
        captive.handL = neck + QPointF(-12, 32);
        captive.elbowR = neck + QPointF(13, 18);
        captive.handR = neck + QPointF(12, 32);
        captive.robe = color::Skin.darker(108);
        captive.hair = side < 0 ? QColor(0xd8, 0xb0, 0x60) : QColor(0x5a, 0x3b, 0x28);
        DrawPerson(p, captive);
        // Two short white strokes splay outward above each head, from 28 to 34 above the neck.
        Stroke(p, neck + QPointF(-7, -28), neck + QPointF(-9, -34), 1.5, color::White);
        Stroke(p, neck + QPointF(7, -28), neck + QPointF(9, -34), 1.5, color::White);
    }
}

void DrawTower(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0x23, 0x2a, 0x4a));
    // The ridge runs from -4 to w + 4, so its ends fall just outside both panel edges.
    Fill(p, RidgePath(-4, w + 4, 360, {{0, 40}, {60, 74}, {96, 94}, {152, 94}, {190, 70}, {w, 36}}),
         QColor(0x7a, 0x6a, 0x60), 2.0);
    const QColor stone(0xc2, 0xb6, 0xa8);
    QPainterPath body;
    body.addRect(QRectF(94, 100, 60, 168));
    Fill(p, body, stone);
    // Each flame is placed 10 below its window's centre, close to the sill at centre + 11.
    for (const QRectF& window : {QRectF(104, 130, 14, 22), QRectF(130, 170, 14, 22), QRectF(106, 214, 14, 22)}) {
        QPainterPath opening;
        opening.addRoundedRect(window, 6, 6);
        Fill(p, opening, QColor(0x40, 0x2a, 0x22), 1.5);
        Flame(p, window.center() + QPointF(0, 10), 9);
    }
    // Three flames at x 104, 122 and 140 sit along the roof at y 102, just below the tower top at
    // 100.
    for (const qreal x : {96.0, 114.0, 132.0})
        Flame(p, QPointF(x + 8, 102), 14);
    p.save();
    // The crown is drawn in coordinates moved to (176, 72) and turned 32 degrees, beside the tower
    // top; restore then returns the painter to panel coordinates.
    p.translate(176, 72);
    p.rotate(32);
    FillPolygon(p,
                {QPointF(-24, 12), QPointF(24, 12), QPointF(28, -12), QPointF(14, 0), QPointF(0, -18), QPointF(-14, 0),
                 QPointF(-28, -12)},
                color::Gold);
    p.restore();
    // The bolt strikes the top of the tower.
    FillPolygon(p,
                {QPointF(8, 2), QPointF(44, 2), QPointF(70, 42), QPointF(60, 44), QPointF(118, 92), QPointF(54, 56),
                 QPointF(66, 52)},
                QColor(0xf6, 0xd2, 0x3a), 2.0);
    // Eight drops are scattered on both sides of the tower.
    const QPointF drops[] = {{30, 120},  {62, 170},  {28, 214}, {200, 130},
                             {222, 190}, {186, 226}, {50, 270}, {210, 270}};
    for (const QPointF& d : drops)
        Yod(p, d, 7, color::GoldLight);
    for (const int side : {-1, 1}) {
        Pose falling;
        falling.scale = 0.8;
        // The hips sit at x 46 and 202, and (side > 0) * 40 drops the right-hand figure 40 lower,
        // to y 218.
        const QPointF hip(124 + side * 78, 178 + (side > 0) * 40);
        falling.hip = hip;
        // The neck and head lie below the hip and the feet above it, so each figure falls head
        // first; the neck and head lean outward by side.
        falling.neck = hip + QPointF(side * 8, 28);
        falling.head = hip + QPointF(side * 12, 42);
        falling.kneeL = hip + QPointF(-10, -16);
        falling.footL = hip + QPointF(-14, -32);
        falling.kneeR = hip + QPointF(8, -16);
        falling.footR = hip + QPointF(14, -30);
        // The arms are placed relative to the neck, spread to both sides and raised 6 at the
        // hands.
        falling.elbowL = falling.neck + QPointF(-16, 6);
        falling.handL = falling.neck + QPointF(-22, -6);
        falling.elbowR = falling.neck + QPointF(16, 6);
        falling.handR = falling.neck + QPointF(22, -6);
        falling.robe = side < 0 ? color::Red : QColor(0x4a, 0x78, 0xb8);
        DrawPerson(p, falling);
    }
}

} // namespace cardart
