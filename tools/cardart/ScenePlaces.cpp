// Buildings, furniture and landscape of the numbered cards' scenes.
#include "ScenePlaces.h"

#include "SceneKit.h"
#include "Shapes.h"

#include <QPainter>

#include <cmath>

namespace cardart {

namespace {

// A rectangle wrapped in a path, for the path-based `Fill`.
QPainterPath box(const QRectF& r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

// The i-th point of a fixed, even scatter over the unit square (the R2 sequence): the same on every run, and
// without the rows that a single step in both directions falls into.
QPointF scatter(int i) {
    // For i = 0 this gives (0.5, 0.5); for i = 1 it gives about (0.2549, 0.0698). Each point
    // depends only on `i`.
    return {std::fmod(0.5 + i * 0.7548776662, 1.0), std::fmod(0.5 + i * 0.5698402910, 1.0)};
}

} // namespace

// Every part scales with the wall width `w`. For w = 100 the roof runs from 12 units left of the
// walls to 12 right of them, with its apex 55 above the top. The roof's base is set 1 unit into
// the walls so no gap shows. The door stands on the bottom edge, 22% of the width across and 55%
// of the height tall.
void House(QPainter& p, const QRectF& walls, const QColor& wall, const QColor& roof) {
    const qreal w = walls.width();
    Fill(p, box(walls), wall, 1.5);
    FillPolygon(p,
                {QPointF(walls.left() - w * 0.12, walls.top() + 1), QPointF(walls.center().x(), walls.top() - w * 0.55),
                 QPointF(walls.right() + w * 0.12, walls.top() + 1)},
                roof, 1.5);
    const QColor dark = color::Ink.lighter(140);
    Fill(p,
         box(QRectF(walls.left() + w * 0.18, walls.bottom() - walls.height() * 0.55, w * 0.22, walls.height() * 0.55)),
         dark, 1.2);
    Fill(p, box(QRectF(walls.left() + w * 0.58, walls.top() + walls.height() * 0.22, w * 0.22, w * 0.2)),
         QColor(0xf3, 0xd3, 0x7a), 1.2);
}

// Towers are 28% of `width` across, and the whole castle is 75% of `width` tall. For width 100 at
// base (200, 300), the joining wall spans x 164 to 236 (from tower centre to tower centre) and is
// 45 tall. The left turret is 75 tall and the right one 63.75. The wall is drawn first so the
// turrets cover its ends.
void Castle(QPainter& p, QPointF base, qreal width, const QColor& stone) {
    const qreal tower = width * 0.28, height = width * 0.75;
    Fill(p, box(QRectF(base.x() - width / 2 + tower * 0.5, base.y() - height * 0.6, width - tower, height * 0.6)),
         stone.darker(106), 1.5);
    DrawTurret(p, base.x() - width / 2, base.x() - width / 2 + tower, base.y() - height, base.y(), stone);
    DrawTurret(p, base.x() + width / 2 - tower, base.x() + width / 2, base.y() - height * 0.85, base.y(), stone);
}

// The trunk is 12% of the crown's width, but never under 4. Three overlapping ellipses are merged
// by winding fill and `simplified()` into one outline, and the foliage is drawn after the trunk so
// it hides the trunk's top.
void Tree(QPainter& p, QPointF base, qreal height, qreal crown, const QColor& leaves) {
    Stroke(p, base, base - QPointF(0, height), qMax(4.0, crown * 0.12), color::Earth);
    const QPointF top = base - QPointF(0, height);
    QPainterPath foliage;
    foliage.setFillRule(Qt::WindingFill);
    foliage.addEllipse(top, crown * 0.5, crown * 0.42);
    foliage.addEllipse(top + QPointF(-crown * 0.3, crown * 0.12), crown * 0.3, crown * 0.26);
    foliage.addEllipse(top + QPointF(crown * 0.3, crown * 0.14), crown * 0.3, crown * 0.26);
    Fill(p, foliage.simplified(), leaves, 1.8);
}

void Bridge(QPainter& p, QPointF left, qreal span, qreal height, const QColor& stone) {
    QPainterPath bridge(left);
    bridge.lineTo(left + QPointF(span * 0.1, -height));
    bridge.lineTo(left + QPointF(span * 0.9, -height));
    bridge.lineTo(left + QPointF(span, 0));
    bridge.lineTo(left + QPointF(span * 0.78, 0));
    bridge.cubicTo(left + QPointF(span * 0.74, -height * 0.8), left + QPointF(span * 0.26, -height * 0.8),
                   left + QPointF(span * 0.22, 0));
    bridge.closeSubpath();
    Fill(p, bridge, stone, 1.5);
}

// Each band is an arc stroked along its middle radius. With radius 100 and band 8, the first band
// is centred on r = 96 and covers 92 to 100; the sixth is centred on 56 and covers 52 to 60. The
// extra 0.5 of pen width overlaps neighbouring bands so no gap shows. Angles run from 0 to 180 ×
// 16 sixteenths of a degree, the upper half circle. Flat caps end the arcs square at the base
// line.
void Rainbow(QPainter& p, QPointF centre, qreal radius, qreal band) {
    const QColor bands[] = {QColor(0xd8, 0x5a, 0x48), QColor(0xeb, 0x9a, 0x3c), QColor(0xf1, 0xd3, 0x5a),
                            QColor(0x7c, 0xb0, 0x5a), QColor(0x5f, 0x8f, 0xcf), QColor(0x8a, 0x5a, 0xb0)};
    p.save();
    for (int i = 0; i < 6; ++i) {
        const qreal r = radius - band / 2 - i * band;
        p.setPen(QPen(bands[i], band + 0.5, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    p.restore();
}

// Legs stand 8 units in from each end. They are drawn before the seat so the seat covers their
// tops.
void Bench(QPainter& p, const QRectF& seat, qreal ground, const QColor& wood) {
    for (const qreal x : {seat.left() + 8, seat.right() - 8})
        Stroke(p, QPointF(x, seat.bottom()), QPointF(x, ground), 4, wood.darker(115));
    QPainterPath top;
    top.addRoundedRect(seat, 2, 2);
    Fill(p, top, wood, 1.8);
}

void WaterBand(QPainter& p, QSizeF size, qreal top, const QColor& water) {
    // The rectangle reaches 2 units past the left, right and bottom edges of the scene, so its
    // outline falls outside the picture.
    Fill(p, box(QRectF(-2, top, size.width() + 4, size.height() - top + 2)), water, 1.5);
    p.save();
    p.setPen(QPen(water.lighter(130), 2, Qt::SolidLine, Qt::RoundCap));
    const qreal depth = size.height() - top;
    // Seven ripples, each 22 long. x runs from 8 to width − 32, and y keeps 6 clear of the top and
    // bottom of the water. For a 300 × 400 scene with top 300, ripple 0 starts at (138, 350).
    for (int i = 0; i < 7; ++i) {
        const qreal x = scatter(i).x() * (size.width() - 40) + 8;
        const qreal y = top + 6 + scatter(i).y() * (depth - 12);
        p.drawLine(QPointF(x, y), QPointF(x + 22, y));
    }
    p.restore();
}

// All sizes are fractions of `length`. The mast rises from 0.1 to 0.95 × length above the keel.
// The larger sail lies to the right of the mast and the smaller, darker one to the left. The hull
// is drawn last, a trapezoid the full length across at its top and 0.72 × length at the water
// line, covering the foot of the mast.
void Ship(QPainter& p, QPointF keel, qreal length, const QColor& sail) {
    const qreal l = length;
    Stroke(p, keel - QPointF(0, l * 0.1), keel - QPointF(0, l * 0.95), qMax(1.5, l * 0.03), color::Earth);
    FillPolygon(
        p,
        {keel - QPointF(-l * 0.04, l * 0.9), keel - QPointF(-l * 0.42, l * 0.22), keel - QPointF(-l * 0.04, l * 0.22)},
        sail, 1.2);
    FillPolygon(
        p, {keel - QPointF(l * 0.04, l * 0.8), keel - QPointF(l * 0.3, l * 0.22), keel - QPointF(l * 0.04, l * 0.22)},
        sail.darker(108), 1.2);
    FillPolygon(p,
                {keel + QPointF(-l / 2, -l * 0.2), keel + QPointF(l / 2, -l * 0.2), keel + QPointF(l * 0.36, 0),
                 keel + QPointF(-l * 0.36, 0)},
                QColor(0x7a, 0x52, 0x32), 1.5);
}

void Boat(QPainter& p, const QRectF& hull, const QColor& wood) {
    // The gunwale overhangs the hull rectangle by 6 units at each end and sits 4 above its top.
    // The curved ends sweep down to a flat bottom that starts 20% in from each side.
    QPainterPath boat(hull.topLeft() + QPointF(-6, -4));
    boat.lineTo(hull.topRight() + QPointF(6, -4));
    boat.quadTo(hull.bottomRight() + QPointF(-4, 0), hull.bottomRight() + QPointF(-hull.width() * 0.2, 0));
    boat.lineTo(hull.bottomLeft() + QPointF(hull.width() * 0.2, 0));
    boat.quadTo(hull.bottomLeft() + QPointF(4, 0), hull.topLeft() + QPointF(-6, -4));
    Fill(p, boat, wood, 2.0);
    p.save();
    p.setPen(QPen(wood.darker(130), 1.5));
    p.drawLine(hull.topLeft() + QPointF(4, hull.height() * 0.4), hull.topRight() + QPointF(-4, hull.height() * 0.4));
    p.restore();
}

// The darker door triangle starts 35% of the way down from the peak and is 24% of the tent's width
// at the ground. The pole rises 10 units above the peak, with a pennant flying to the right.
void Tent(QPainter& p, QPointF peak, qreal width, qreal ground, const QColor& cloth) {
    FillPolygon(p, {peak, QPointF(peak.x() + width / 2, ground), QPointF(peak.x() - width / 2, ground)}, cloth, 1.5);
    FillPolygon(p,
                {peak + QPointF(0, (ground - peak.y()) * 0.35), QPointF(peak.x() + width * 0.12, ground),
                 QPointF(peak.x() - width * 0.12, ground)},
                cloth.darker(150), 1.2);
    Stroke(p, peak, peak - QPointF(0, 10), 1.5, color::Earth);
    FillPolygon(p, {peak - QPointF(0, 10), peak - QPointF(-9, 7), peak - QPointF(0, 4)}, color::Red, 1.0);
}

void GlassWindow(QPainter& p, const QRectF& b, std::initializer_list<QColor> panes) {
    // The sides rise straight to half a width below the top, and two curves meet at the top centre
    // to form the point. The whole arch is filled dark first.
    QPainterPath arch(b.bottomLeft());
    arch.lineTo(b.left(), b.top() + b.width() * 0.5);
    arch.quadTo(b.left(), b.top(), b.center().x(), b.top());
    arch.quadTo(b.right(), b.top(), b.right(), b.top() + b.width() * 0.5);
    arch.lineTo(b.bottomRight());
    arch.closeSubpath();
    Fill(p, arch, color::Ink.lighter(120), 2.0);
    p.save();
    // Panes are clipped to the arch, so the top cells are cut to its pointed shape.
    p.setClipPath(arch);
    const int n = int(panes.size());
    const int columns = 2;
    // Panes fill two columns, row by row. With 5 panes there are 3 rows; the fifth pane takes the
    // left cell of the last row, and the right cell stays dark. Each cell is inset 2 units on
    // every side, so the dark fill shows between panes as lead.
    const int rows = (n + columns - 1) / columns;
    int i = 0;
    for (const QColor& pane : panes) {
        const QRectF cell(b.left() + (i % columns) * b.width() / columns, b.top() + (i / columns) * b.height() / rows,
                          b.width() / columns, b.height() / rows);
        p.fillRect(cell.adjusted(2, 2, -2, -2), pane);
        ++i;
    }
    p.restore();
}

void Rain(QPainter& p, const QRectF& area, const QColor& colour) {
    p.save();
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Forty streaks, each 16 tall and slanting 5 units left. Their starting heights stop 16 short
    // of the area's bottom so every streak ends inside `area`.
    for (int i = 0; i < 40; ++i) {
        const QPointF a(area.left() + scatter(i).x() * area.width(),
                        area.top() + scatter(i).y() * (area.height() - 16));
        p.drawLine(a, a + QPointF(-5, 16));
    }
    p.restore();
}

// Because each flake's position depends only on its index, raising `count` adds flakes without
// moving the earlier ones.
void Snow(QPainter& p, const QRectF& area, int count) {
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + scatter(i).x() * area.width(), area.top() + scatter(i).y() * area.height());
        FillEllipse(p, at, 2.4, 2.4, color::White, 0.8);
    }
}

void Rampart(QPainter& p, const QRectF& wall, const QColor& stone) {
    QPainterPath top;
    const qreal step = 22;
    // Merlons are 22 wide and spaced 44 apart, starting 4 units in. Each rises 14 above the wall
    // and reaches 1 unit into it. They are drawn before the wall, which then covers that overlap.
    for (qreal x = wall.left() + 4; x < wall.right(); x += step * 2)
        top.addRect(QRectF(x, wall.top() - 14, step, 15));
    Fill(p, top, stone, 1.5);
    Fill(p, box(wall), stone, 1.5);
    p.save();
    p.setPen(QPen(stone.darker(125), 1.2));
    // Courses are 16 tall. A line is drawn for each course boundary inside the wall: for a wall 50
    // tall, at 16, 32 and 48. Upright joints every 28 units fill the course above each line and
    // are shifted by 14 on alternate rows, giving a running bond. The partial course at the bottom
    // gets no joints.
    for (int row = 1; row * 16 < wall.height(); ++row) {
        const qreal y = wall.top() + row * 16;
        p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
        for (qreal x = wall.left() + (row % 2) * 14; x < wall.right(); x += 28)
            p.drawLine(QPointF(x, y - 16), QPointF(x, y));
    }
    p.restore();
}

void DistantTown(QPainter& p, qreal left, qreal right, qreal base, const QColor& stone) {
    const qreal w = right - left;
    // One house per 16 units of width, but never fewer than 3.
    const int houses = qMax(3, int(w / 16));
    for (int i = 0; i < houses; ++i) {
        const qreal x = left + i * w / houses;
        // Heights follow i·7 mod 4 and repeat every four houses: 10, 19, 16, 13. Shades alternate
        // between neighbouring houses.
        const qreal h = 10 + (i * 7 % 4) * 3;
        FillPolygon(p,
                    {QPointF(x, base), QPointF(x, base - h), QPointF(x + w / houses / 2, base - h - 7),
                     QPointF(x + w / houses, base - h), QPointF(x + w / houses, base)},
                    i % 2 ? stone : stone.darker(110), 1.2);
    }
    // The spire stands at 62% of the way along and is drawn after the roofs so it rises in front
    // of them.
    const qreal spire = left + w * 0.62;
    FillPolygon(p, {QPointF(spire - 5, base - 14), QPointF(spire, base - 40), QPointF(spire + 5, base - 14)},
                stone.darker(120), 1.2);
}

} // namespace cardart
