/*
 * Small drawing helpers for the card art: some build QPainterPaths such as stars, pentagrams,
 * crescents, clouds, ridges and leaves, and others paint paths with the deck's ink outline. The
 * path builders only return geometry, so callers can scale, rotate, clip or combine a shape before
 * one of the Fill or Stroke routines paints it. Each painting routine brackets its pen and brush
 * changes with save and restore, so the caller's painter state is left as it was. Angles are in
 * degrees with y growing downward, so 0 points right, 90 down and -90 up.
 */
#include "Shapes.h"

#include "Style.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace cardart {

namespace {
// Point `radius` from `centre` along `degrees`; because y grows downward, -90 gives the point
// straight above the centre.
QPointF polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}
} // namespace

void Fill(QPainter& p, const QPainterPath& path, const QColor& fill, qreal outline) {
    p.save();
    // An outline of 0 or less selects no pen, so only the fill shows.
    p.setPen(outline > 0 ? InkPen(outline) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void FillEllipse(QPainter& p, QPointF centre, qreal rx, qreal ry, const QColor& fill, qreal outline) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    Fill(p, path, fill, outline);
}

void FillPolygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill, qreal outline) {
    QPainterPath path;
    // The polygon is closed explicitly, so callers need not repeat the first point at the end.
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    Fill(p, path, fill, outline);
}

void Stroke(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& core) {
    QPainterPath path(a);
    path.lineTo(b);
    StrokePath(p, path, width, core);
}

void StrokePath(QPainter& p, const QPainterPath& path, qreal width, const QColor& core) {
    p.save();
    p.setBrush(Qt::NoBrush);
    // The ink pen, 3 wider, goes down first and the core colour is drawn over it, leaving a 1.5
    // rim of ink on each side; for example, width 4 gives ink 7 and a core of 4.
    p.setPen(InkPen(width + 3.0));
    p.drawPath(path);
    QPen inner = InkPen(width);
    inner.setColor(core);
    p.setPen(inner);
    p.drawPath(path);
    p.restore();
}

QPainterPath StarPath(QPointF centre, int points, qreal outer, qreal inner) {
    QPolygonF polygon;
    // The loop makes 2 × points vertices, alternating outer and inner radii, spaced 180/points
    // degrees apart from -90. With 5 points that is 10 vertices 36° apart: i=0 is outer, straight
    // up, and i=1 is inner, at -54°.
    for (int i = 0; i < points * 2; ++i)
        polygon << polar(centre, i % 2 ? inner : outer, -90.0 + i * 180.0 / points);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath PentagramPath(QPointF centre, qreal radius, bool inverted) {
    const qreal start = inverted ? 90.0 : -90.0;
    QPainterPath path(polar(centre, radius, start));
    // Each step of 144° skips to every second corner of a pentagon, so five segments trace the
    // whole star in one line and end back at the start; `inverted` starts at 90, which puts the
    // first point straight down.
    for (int i = 1; i <= 5; ++i)
        path.lineTo(polar(centre, radius, start + i * 144.0));
    path.closeSubpath();
    return path;
}

QPainterPath CrescentPath(QPointF centre, qreal radius, QPointF offset) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + offset, radius, radius);
    // The result is the part of the disc outside the shifted disc; a zero offset removes
    // everything and leaves an empty path.
    return disc.subtracted(bite);
}

QPainterPath CloudPath(const QRectF& b) {
    QPainterPath path;
    // Winding fill merges the overlapping puffs with the base instead of cancelling them, and
    // simplified() then leaves one outer edge to ink.
    path.setFillRule(Qt::WindingFill);
    const qreal h = b.height();
    // The base is a rounded bar over the lower 55% of the bounds.
    path.addRoundedRect(QRectF(b.left(), b.top() + h * 0.45, b.width(), h * 0.55), h * 0.27, h * 0.27);
    // There is one puff for every 0.8 × height of width, with at least 2. For a 150 × 50 box,
    // 150/40 gives 3.75, so there are 3 puffs at 1/6, 1/2 and 5/6 of the width.
    const int puffs = qMax(2, int(b.width() / (h * 0.8)));
    for (int i = 0; i < puffs; ++i) {
        const qreal t = (i + 0.5) / puffs;
        // Puff radii alternate between 0.46h and 0.36h, so the top edge rises and dips.
        const qreal r = h * (i % 2 ? 0.36 : 0.46);
        path.addEllipse(QPointF(b.left() + b.width() * t, b.top() + h * 0.52), r, r);
    }
    return path.simplified();
}

void Rose(QPainter& p, QPointF centre, qreal radius, const QColor& petals, const QColor& heart) {
    QPainterPath flower;
    flower.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 5; ++i)
        flower.addEllipse(polar(centre, radius * 0.52, -90 + i * 72), radius * 0.5, radius * 0.5);
    Fill(p, flower.simplified(), petals, 1.5);
    FillEllipse(p, centre, radius * 0.3, radius * 0.3, heart, 1.2);
}

void Rays(QPainter& p, QPointF centre, qreal r1, qreal r2, int count, const QColor& colour, qreal width) {
    p.save();
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    for (int i = 0; i < count; ++i) {
        // The rays are evenly spaced and the first points up; a count of 0 or less draws nothing.
        const qreal a = -90.0 + i * 360.0 / count;
        p.drawLine(polar(centre, r1, a), polar(centre, r2, a));
    }
    p.restore();
}

QPainterPath RidgePath(qreal left, qreal right, qreal base, std::initializer_list<QPointF> peaks) {
    QPainterPath path(QPointF(left, base));
    for (const QPointF& peak : peaks)
        path.lineTo(peak.x(), base - peak.y());
    path.lineTo(right, base);
    path.closeSubpath();
    return path;
}

QPainterPath LeafPath(QPointF base, qreal length, qreal width, qreal angle) {
    QPainterPath leaf(QPointF(0, 0));
    // The leaf is built at the origin pointing right, as two quadratic curves whose control points
    // sit at ±width; each curve reaches half that distance, so the leaf is `width` thick at its
    // middle.
    leaf.quadTo(QPointF(length * 0.5, -width), QPointF(length, 0));
    leaf.quadTo(QPointF(length * 0.5, width), QPointF(0, 0));
    QTransform t;
    // Translate followed by rotate turns the leaf about its own base before moving it, so `base`
    // stays where the leaf's stalk is.
    t.translate(base.x(), base.y());
    t.rotate(angle);
    return t.map(leaf);
}

} // namespace cardart
