#pragma once

#include "Style.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace cardart {

// Buildings, furniture and landscape of the numbered cards' scenes (ScenePlaces.cpp).

// A house with a pitched roof, a door and a window, its walls filling `walls`.
void House(QPainter& p, const QRectF& walls, const QColor& wall, const QColor& roof);
// A castle of two turrets joined by a wall, standing on `base` (the middle of its foot), `width` across.
void Castle(QPainter& p, QPointF base, qreal width, const QColor& stone);
// A tree: a trunk from `base` up `height` under a round crown `crown` across.
void Tree(QPainter& p, QPointF base, qreal height, qreal crown, const QColor& leaves = color::LeafDark);
// A stone bridge of one arch, from `left` (the foot of its left end) `span` wide and `height` tall.
void Bridge(QPainter& p, QPointF left, qreal span, qreal height, const QColor& stone);
// A rainbow of six bands `band` wide, its base centred on `centre`, the outer band `radius` out.
void Rainbow(QPainter& p, QPointF centre, qreal radius, qreal band);
// A wooden bench whose seat is the top edge of `seat`, its legs down to `ground`.
void Bench(QPainter& p, const QRectF& seat, qreal ground, const QColor& wood);
// Water from `top` down to the bottom of a scene `size` large, with a few ripples.
void WaterBand(QPainter& p, QSizeF size, qreal top, const QColor& water);
// A sailing ship whose hull sits on the water line at `keel` (its middle), `length` long.
void Ship(QPainter& p, QPointF keel, qreal length, const QColor& sail);
// A flat boat seen from the side, its gunwale along the top of `hull`.
void Boat(QPainter& p, const QRectF& hull, const QColor& wood);
// A tent of a camp, its peak at `peak`, `width` across the foot at `ground`.
void Tent(QPainter& p, QPointF peak, qreal width, qreal ground, const QColor& cloth);
// A pointed window of coloured glass filling `bounds`, the panes in the given colours, lead between them.
void GlassWindow(QPainter& p, const QRectF& bounds, std::initializer_list<QColor> panes);
// Slanted streaks of rain over `area`, the same on every run.
void Rain(QPainter& p, const QRectF& area, const QColor& colour);
// Snowflakes scattered over `area`, the same on every run.
void Snow(QPainter& p, const QRectF& area, int count);
// A stone wall with crenellations along its top edge, filling `wall`.
void Rampart(QPainter& p, const QRectF& wall, const QColor& stone);
// A town seen from far off: roofs and a spire along `base` between `left` and `right`.
void DistantTown(QPainter& p, qreal left, qreal right, qreal base, const QColor& stone);

} // namespace cardart
