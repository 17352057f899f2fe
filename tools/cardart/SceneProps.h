#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace cardart {

// Creatures of particular scenes (SceneCreatures.cpp).

// The Emperor's ram: a face between two curled horns, `size` across the horns.
void RamHead(QPainter& p, QPointF centre, qreal size);
// A sphinx lying before the Chariot, seen from the front.
void Sphinx(QPainter& p, QPointF base, bool dark);
// A dog or a wolf of the Moon sitting on its haunches; `facing` 1 looks right, -1 left.
void Canine(QPainter& p, QPointF seat, int facing, const QColor& coat);
// The crayfish of the Moon climbing out of the pool.
void Crayfish(QPainter& p, QPointF centre);
// A figure of Judgement rising from a coffin with raised arms.
void RisingFigure(QPainter& p, QPointF coffin, qreal scale, const QColor& hair);
// One of the four living creatures on a cloud: 0 the angel, 1 the eagle, 2 the bull, 3 the lion.
void DrawCreature(QPainter& p, QPointF centre, int kind);
// The sky of the Wheel and the World: the four creatures in the corners of a scene `size` large.
void DrawCreatureCorners(QPainter& p, QSizeF size);

// Objects of particular scenes (SceneProps.cpp).

// One of the Hierophant's keys, `length` long, turned by `angle` degrees.
void CrossedKey(QPainter& p, QPointF centre, qreal length, qreal angle, const QColor& metal);
// The Magician's bed of roses and lilies along a band from `top`.
void FlowerBed(QPainter& p, qreal top, qreal width);
// A pan of Justice's scales hanging `drop` below its hook.
void ScalePan(QPainter& p, QPointF hook, qreal drop);
// The Devil's chain from one point to another.
void Chain(QPainter& p, QPointF from, QPointF to);
// A drop of light (a yod), falling.
void Yod(QPainter& p, QPointF centre, qreal size, const QColor& colour);
// A tongue of fire standing on `base`.
void Flame(QPainter& p, QPointF base, qreal size);
// A sunflower seen from the front.
void Sunflower(QPainter& p, QPointF centre, qreal radius);
// A jug of the Star, tilted by `angle` degrees as it pours.
void Jug(QPainter& p, QPointF centre, qreal angle);
// Small stars scattered over a night sky down to `bottom`, the same on every run.
void StarrySky(QPainter& p, QSizeF size, int count, qreal bottom);

} // namespace cardart
