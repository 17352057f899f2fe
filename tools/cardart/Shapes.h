#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace cardart {

// Small drawing helpers shared by the emblems. Every filled shape gets the ink outline of the deck.

// Fills a path and outlines it in ink (width 0: no outline).
void Fill(QPainter& p, const QPainterPath& path, const QColor& fill, qreal outline = 2.0);
void FillEllipse(QPainter& p, QPointF centre, qreal rx, qreal ry, const QColor& fill, qreal outline = 2.0);
void FillPolygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill, qreal outline = 2.0);

// A line with round ends, drawn in ink with a coloured core: limbs, poles, stems.
void Stroke(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& core);
// The same along a path (ropes, chains, streams).
void StrokePath(QPainter& p, const QPainterPath& path, qreal width, const QColor& core);

// A star of `points` points; the first points straight up.
QPainterPath StarPath(QPointF centre, int points, qreal outer, qreal inner);
// A pentagram drawn as one line through its five points (upside down when `inverted`).
QPainterPath PentagramPath(QPointF centre, qreal radius, bool inverted = false);
// A crescent: the disc at `centre` less a disc shifted by `offset`.
QPainterPath CrescentPath(QPointF centre, qreal radius, QPointF offset);
// A cloud of overlapping round puffs filling `bounds`.
QPainterPath CloudPath(const QRectF& bounds);
// A five-petal rose seen from above.
void Rose(QPainter& p, QPointF centre, qreal radius, const QColor& petals, const QColor& heart);
// Straight rays round a centre, from radius r1 to r2.
void Rays(QPainter& p, QPointF centre, qreal r1, qreal r2, int count, const QColor& colour, qreal width);
// A range of hills or peaks along the bottom of a band: `peaks` as (x, height above base) pairs.
QPainterPath RidgePath(qreal left, qreal right, qreal base, std::initializer_list<QPointF> peaks);
// A leaf shape from `base` pointing along `angle` degrees (0 is right, 90 down).
QPainterPath LeafPath(QPointF base, qreal length, qreal width, qreal angle);

} // namespace cardart
