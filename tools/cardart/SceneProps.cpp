// Objects of particular scenes: keys, scales, chains, flames, flowers, jugs.
#include "SceneProps.h"

#include "SceneKit.h"
#include "Shapes.h"

#include <QPainter>

#include <cmath>

namespace cardart {

// The key is laid out along the y axis of a frame rotated by `angle` degrees about `centre`. The
// bow ring is at the negative end and the bit at the positive end. Even-odd fill turns the inner
// ellipse into the ring's hole. The shaft starts 20 units in from the top, inside the ring. Widths
// are fixed units; only the end positions follow `length`.
void CrossedKey(QPainter& p, QPointF centre, qreal length, qreal angle, const QColor& metal) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const qreal half = length / 2;
    QPainterPath shaft;
    shaft.addRect(QRectF(-3.5, -half + 20, 7, length - 20));
    Fill(p, shaft, metal, 1.8);
    FillPolygon(p,
                {QPointF(3, half - 26), QPointF(18, half - 26), QPointF(18, half - 18), QPointF(11, half - 18),
                 QPointF(11, half - 12), QPointF(18, half - 12), QPointF(18, half - 4), QPointF(3, half - 4)},
                metal, 1.8);
    QPainterPath bow;
    bow.addEllipse(QPointF(0, -half + 8), 16, 16);
    bow.addEllipse(QPointF(0, -half + 8), 7, 7);
    bow.setFillRule(Qt::OddEvenFill);
    Fill(p, bow, metal, 1.8);
    p.restore();
}

// Nine columns are spaced evenly from 10 to width − 10; for width 200 the step is 22.5. All leaves
// are drawn before any bloom, so the blooms sit on top. Blooms alternate by column: roses in even
// columns, and white star-shaped flowers in odd ones set 10 units lower.
void FlowerBed(QPainter& p, qreal top, qreal width) {
    for (int i = 0; i < 9; ++i) {
        const qreal x = 10 + i * (width - 20) / 8;
        Fill(p, LeafPath(QPointF(x, top + 34), 22, 7, -120), color::Leaf, 1.2);
        Fill(p, LeafPath(QPointF(x, top + 34), 22, 7, -60), color::Leaf, 1.2);
    }
    for (int i = 0; i < 9; ++i) {
        const QPointF c(10 + i * (width - 20) / 8, top + 18 + (i % 2) * 10);
        if (i % 2)
            Fill(p, StarPath(c, 6, 11, 4.5), color::White, 1.3);
        else
            Rose(p, c, 11, color::Red, color::Gold);
    }
}

// The cords are drawn first, so the bowl covers their lower ends. The bowl curves from −28 to 28
// below the rim line, and its control points 20 down give a depth of 15: (3·20 + 3·20) / 8.
// Closing the path draws the straight rim.
void ScalePan(QPainter& p, QPointF hook, qreal drop) {
    const QPointF rim = hook + QPointF(0, drop);
    p.save();
    p.setPen(QPen(color::Ink, 1.5));
    p.drawLine(hook, rim + QPointF(-26, 0));
    p.drawLine(hook, rim + QPointF(26, 0));
    p.restore();
    QPainterPath bowl(rim + QPointF(-28, 0));
    bowl.cubicTo(rim + QPointF(-24, 20), rim + QPointF(24, 20), rim + QPointF(28, 0));
    bowl.closeSubpath();
    Fill(p, bowl, color::Gold, 1.8);
}

void Chain(QPainter& p, QPointF from, QPointF to) {
    // Dividing by 9 yields ten links, with both `from` and `to` included. From (0, 0) to (90, 0),
    // links sit at x = 0, 10, …, 90. Every link is turned to the chain's direction, and large and
    // small links alternate so they read as interlocked.
    const QPointF step = (to - from) / 9.0;
    const qreal angle = qRadiansToDegrees(std::atan2(step.y(), step.x()));
    for (int i = 0; i <= 9; ++i) {
        p.save();
        p.translate(from + step * i);
        p.rotate(angle);
        p.setPen(QPen(QColor(0xb9, 0xc3, 0xcc), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), i % 2 ? 4.0 : 5.5, i % 2 ? 2.0 : 3.5);
        p.restore();
    }
}

void Yod(QPainter& p, QPointF c, qreal size, const QColor& colour) {
    // The point of the drop is `size` above `c`. Its rounded body swells out on both sides and
    // curves back to `c` from below.
    QPainterPath drop(c + QPointF(0, -size));
    drop.cubicTo(c + QPointF(size * 0.9, -size * 0.1), c + QPointF(size * 0.7, size), c);
    drop.cubicTo(c + QPointF(-size * 0.7, size), c + QPointF(-size * 0.9, -size * 0.1), c + QPointF(0, -size));
    Fill(p, drop, colour, 1.2);
}

void Flame(QPainter& p, QPointF base, qreal size) {
    // The flame rises from a base a full `size` wide to a tip 1.8 × size up and 0.1 × size to the
    // right, so it leans right. Closing the path runs along the base.
    QPainterPath tongue(base + QPointF(-size * 0.5, 0));
    tongue.cubicTo(base + QPointF(-size * 0.6, -size), base + QPointF(0, -size),
                   base + QPointF(size * 0.1, -size * 1.8));
    tongue.cubicTo(base + QPointF(size * 0.4, -size), base + QPointF(size * 0.7, -size * 0.6),
                   base + QPointF(size * 0.5, 0));
    tongue.closeSubpath();
    Fill(p, tongue, QColor(0xf0, 0x8a, 0x2a), 1.5);
}

void Sunflower(QPainter& p, QPointF c, qreal r) {
    // Fourteen star points make the petals. The dark disc covers the inner 45% of the radius.
    Fill(p, StarPath(c, 14, r, r * 0.55), QColor(0xf2, 0xc1, 0x2e), 1.5);
    FillEllipse(p, c, r * 0.45, r * 0.45, QColor(0x6a, 0x42, 0x22), 1.5);
}

// The jug is drawn at a fixed size around the origin, then rotated by `angle` about `centre`.
void Jug(QPainter& p, QPointF centre, qreal angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QColor clay(0xc8, 0x68, 0x3a);
    QPainterPath handles;
    handles.addEllipse(QPointF(-9, -4), 4, 6);
    handles.addEllipse(QPointF(9, -4), 4, 6);
    // Each handle is stroked twice, first thick in ink and then thinner in clay, giving an
    // outlined loop. No brush is set, so the loops stay open. The body is drawn next and covers
    // their inner halves.
    p.setPen(InkPen(3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handles);
    p.setPen(QPen(clay, 1.5));
    p.drawPath(handles);
    QPainterPath jug(QPointF(-5, -14));
    jug.lineTo(5, -14);
    jug.lineTo(4, -8);
    jug.cubicTo(QPointF(14, -4), QPointF(14, 12), QPointF(0, 13));
    jug.cubicTo(QPointF(-14, 12), QPointF(-14, -4), QPointF(-4, -8));
    jug.closeSubpath();
    Fill(p, jug, clay, 1.6);
    FillEllipse(p, QPointF(0, -14), 7, 2.5, clay.lighter(130), 1.4);
    p.restore();
}

void StarrySky(QPainter& p, QSizeF size, int count, qreal bottom) {
    // x steps by 0.618 of the width and wraps, starting at 13. y stays in the band from 8 to
    // bottom − 8. Star 0 sits at (13, 8).
    for (int i = 0; i < count; ++i) {
        // A fixed scatter (golden-angle steps), the same on every run.
        const qreal x = std::fmod(i * 0.618034 * size.width() + 13, size.width());
        const qreal y = 8 + std::fmod(i * 0.381966 * bottom * 1.7, bottom - 16);
        FillEllipse(p, QPointF(x, y), 1.6, 1.6, color::White, 0);
    }
}

void Crown(QPainter& p, QPointF centre, qreal width, qreal angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // The crown is designed 52 units wide, from −26 to 26, and scaled to fit. For width 104, s = 2
    // and the central point rises 28 above the centre.
    const qreal s = width / 52;
    FillPolygon(p,
                {QPointF(-22, 10) * s, QPointF(22, 10) * s, QPointF(26, -10) * s, QPointF(12, 0) * s,
                 QPointF(0, -14) * s, QPointF(-12, 0) * s, QPointF(-26, -10) * s},
                color::Gold);
    for (const qreal x : {-8.0, 8.0})
        FillEllipse(p, QPointF(x, 5) * s, 2.5 * s, 2.5 * s, color::Red, 1.0);
    p.restore();
}

void Heart(QPainter& p, QPointF c, qreal size, const QColor& colour) {
    // The design spans y from 130 to 262. Subtracting 196 centres that range on `c`, from −66 to
    // 66, and `s` scales it by size / 132. The tip at y 262 therefore ends 66·s below `c`.
    const qreal s = size / 132;
    auto at = [&](qreal x, qreal y) { return c + QPointF(x, y - 196) * s; };
    QPainterPath heart(at(0, 262));
    heart.cubicTo(at(-54, 220), at(-68, 170), at(-42, 146));
    heart.cubicTo(at(-22, 130), at(-6, 140), at(0, 154));
    heart.cubicTo(at(6, 140), at(22, 130), at(42, 146));
    heart.cubicTo(at(68, 170), at(54, 220), at(0, 262));
    Fill(p, heart, colour, 2.5);
}

// The leaves lie on an ellipse whose vertical radius is scaled by `tilt`: 1 gives a circle,
// smaller values flatten it as if seen at an angle. `along` is the direction of the ellipse's
// tangent (−sin a, tilt·cos a) at each leaf, so the leaves follow the ring. For i = 0 the leaf
// sits at centre + (radius, 0) and points 90°, straight down.
void Wreath(QPainter& p, QPointF centre, qreal radius, const QColor& leaves, qreal tilt) {
    const int count = 12;
    for (int i = 0; i < count; ++i) {
        const qreal a = qDegreesToRadians(i * 360.0 / count);
        const QPointF at = centre + QPointF(std::cos(a) * radius, std::sin(a) * radius * tilt);
        const qreal along = qRadiansToDegrees(std::atan2(std::cos(a) * tilt, -std::sin(a)));
        Fill(p, LeafPath(at, radius * 0.75, radius * 0.3, along), i % 2 ? leaves : leaves.darker(115), 1.0);
    }
}

// Both snakes start 8% of the length above `bottom` and climb in four curves of 18% each, ending
// 20% below `top`. Each curve swings 14 units to alternating sides, and the two snakes swing in
// opposite directions so they cross on the rod at every step. Horizontal positions come from
// `top.x` alone. The knob is drawn last, over the rod's end.
void Caduceus(QPainter& p, QPointF top, QPointF bottom) {
    const qreal length = bottom.y() - top.y();
    Stroke(p, top, bottom, 3, color::Gold);
    DrawWings(p, top + QPointF(0, 4), length * 0.16, color::White, color::GoldLight);
    for (const int side : {-1, 1}) {
        QPainterPath snake(bottom - QPointF(0, length * 0.08));
        for (int i = 1; i <= 4; ++i) {
            const qreal y = bottom.y() - length * (0.08 + i * 0.18);
            snake.quadTo(QPointF(top.x() + side * (i % 2 ? 14 : -14), y + length * 0.09), QPointF(top.x(), y));
        }
        StrokePath(p, snake, 2.5, side < 0 ? QColor(0x7c, 0xa8, 0x3c) : QColor(0x5d, 0x8c, 0x3e));
    }
    FillEllipse(p, top, 4, 4, color::Gold, 1.2);
}

void Harvest(QPainter& p, qreal left, qreal right, qreal ground) {
    const qreal w = right - left;
    // Five items at 10%, 30%, 50%, 70% and 90% across. Even indices get a round fruit with a
    // groove and a stem, the middle one in a lighter colour. Odd indices get a bunch of six
    // berries, an extra red fruit to the right and a leaf.
    for (int i = 0; i < 5; ++i) {
        const qreal x = left + w * (0.1 + i * 0.2);
        if (i % 2 == 0) {
            FillEllipse(p, QPointF(x, ground - 9), 15, 10, i == 2 ? QColor(0xe8, 0xb0, 0x3a) : QColor(0xe0, 0x7a, 0x2a),
                        1.5);
            p.save();
            p.setPen(InkPen(1.0));
            p.drawLine(QPointF(x, ground - 18), QPointF(x, ground));
            p.restore();
            Stroke(p, QPointF(x, ground - 19), QPointF(x + 3, ground - 24), 2, color::LeafDark);
        } else {
            for (int g = 0; g < 6; ++g)
                FillEllipse(p, QPointF(x - 5 + (g % 3) * 5 + (g / 3) * 2.5, ground - 18 + (g / 3) * 6 + (g == 5) * 5),
                            3.5, 3.5, QColor(0x7a, 0x4a, 0x9a), 1.0);
            FillEllipse(p, QPointF(x + 12, ground - 6), 6, 6, color::Red, 1.2);
            Fill(p, LeafPath(QPointF(x, ground - 22), 10, 3.5, -60), color::Leaf, 1.0);
        }
    }
}

void Globe(QPainter& p, QPointF c, qreal r) {
    FillEllipse(p, c, r, r, color::Water, 1.8);
    // A closed curved landmass plus a separate island ellipse, filled together in one call.
    QPainterPath land(c + QPointF(-r * 0.6, -r * 0.5));
    land.quadTo(c + QPointF(-r * 0.1, -r * 0.8), c + QPointF(r * 0.1, -r * 0.3));
    land.quadTo(c + QPointF(-r * 0.1, r * 0.2), c + QPointF(-r * 0.5, r * 0.4));
    land.closeSubpath();
    land.addEllipse(c + QPointF(r * 0.45, r * 0.35), r * 0.3, r * 0.22);
    Fill(p, land, color::Leaf, 1.0);
}

void Bouquet(QPainter& p, QPointF hand, qreal size) {
    // Three stems fan upward from the hand at 25° steps around straight up (−90° with y pointing
    // down), each 0.7 × size long. The roses are drawn after the stems and cover their tips. Bloom
    // offsets are in units of `size`: for size 40 the top bloom sits 34 units above the hand.
    for (const qreal a : {-115.0, -90.0, -65.0})
        Stroke(p, hand, hand + QPointF(std::cos(qDegreesToRadians(a)), std::sin(qDegreesToRadians(a))) * size * 0.7,
               1.2, color::Leaf);
    const QPointF blooms[] = {{-0.3, -0.7}, {0.0, -0.85}, {0.3, -0.7}, {-0.12, -0.5}, {0.16, -0.52}};
    for (int i = 0; i < 5; ++i)
        Rose(p, hand + blooms[i] * size, size * 0.18, i % 2 ? color::White : color::Red, color::Gold);
}

void Lotus(QPainter& p, QPointF c, qreal size) {
    // The pad sits below the centre and is drawn first. The four side petals are darker, and the
    // upright central petal is drawn last, on top of them.
    FillEllipse(p, c + QPointF(0, size * 0.25), size * 0.9, size * 0.3, color::Leaf, 1.5);
    const QColor petal(0xee, 0xa8, 0xc0);
    for (const qreal a : {-150.0, -120.0, -60.0, -30.0})
        Fill(p, LeafPath(c, size * 0.6, size * 0.2, a), petal.darker(108), 1.2);
    Fill(p, LeafPath(c, size * 0.7, size * 0.24, -90), petal, 1.2);
}

} // namespace cardart
