#pragma once

#include "Style.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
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

// The lion's face of Strength, `scale` 1 being Strength's own (a mane 96 out from `centre`).
void LionHead(QPainter& p, QPointF centre, qreal scale);

// Creatures of the numbered cards' scenes (SceneAnimals.cpp).

// A bird in flight with raised wings, `size` from beak to tail, heading along `angle` degrees (0 right, 90 down).
void FlyingBird(QPainter& p, QPointF centre, qreal size, qreal angle, const QColor& plumage);
// A falcon perched on `perch`, facing `facing`, its head under a hood of `hood`.
void HoodedFalcon(QPainter& p, QPointF perch, qreal size, int facing, const QColor& hood);
// A snake raised in an S, its head at the top of `bounds`.
void Snake(QPainter& p, const QRectF& bounds, const QColor& skin);
// A small winged dragon facing right, `size` across.
void Dragon(QPainter& p, QPointF centre, qreal size);
// A horse seen from the side, facing `facing`, its back (where a rider sits) at `saddle`, `scale` 1 being
// about 120 from tail to muzzle.
void Horse(QPainter& p, QPointF saddle, qreal scale, int facing, const QColor& coat);
// A dog sitting and looking up, facing `facing`, its seat at `seat`.
void SittingDog(QPainter& p, QPointF seat, qreal scale, int facing, const QColor& coat);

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
// A crown of five points `width` across, its band centred on `centre`, tilted by `angle` degrees.
void Crown(QPainter& p, QPointF centre, qreal width, qreal angle);
// A heart `size` tall, centred on `centre`.
void Heart(QPainter& p, QPointF centre, qreal size, const QColor& colour);
// A ring of leaves `radius` round `centre`: a laurel wreath, seen flattened by `tilt` (1 face on, 0.4 as a
// crown on a head).
void Wreath(QPainter& p, QPointF centre, qreal radius, const QColor& leaves = color::Leaf, qreal tilt = 1.0);
// The herald's staff: a gold rod from `top` down to `bottom`, two snakes twined round it, small wings on top.
void Caduceus(QPainter& p, QPointF top, QPointF bottom);
// Harvest at the feet of a scene: gourds, apples and grapes along `ground` from `left` to `right`.
void Harvest(QPainter& p, qreal left, qreal right, qreal ground);
// A globe of the world `radius` round, seas and lands.
void Globe(QPainter& p, QPointF centre, qreal radius);
// A bunch of flowers held up, its stems gathered at `hand`.
void Bouquet(QPainter& p, QPointF hand, qreal size);
// A lotus flower on the water, with its pad.
void Lotus(QPainter& p, QPointF centre, qreal size);

} // namespace cardart
