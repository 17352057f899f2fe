#pragma once

#include "Style.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace cardart {

// Pieces every scene shares: people (ScenePeople.cpp), skies, towers and a few symbols (SceneKit.cpp).

// The look on a face. Most figures of the deck have none: only where a card's meaning rests on an expression
// does the face get eyes and a mouth.
enum class Mood { None, Smile, Smirk, Wary };

// A person drawn as a clothed figure: a torso (or a gown down to the feet), limbs of rounded strokes,
// a round head with hair on the side away from the neck. Left and right are as seen in the picture.
struct Pose {
    QPointF head, neck, hip;
    QPointF elbowL, handL, elbowR, handR;
    QPointF kneeL, footL, kneeR, footR;
    QColor robe = color::White;
    QColor legs = color::Skin;
    QColor hair = QColor(0x6a, 0x48, 0x2e);
    QColor skin = color::Skin; // face, neck and hands (stone for a carved figure)
    qreal scale = 1.0;
    bool gown = false;
    bool fromBehind = false; // the hair (or hood) covers the head: the figure looks into the picture
    QColor hood;             // when valid, a hood or veil over the head and shoulders
    Mood mood = Mood::None;
};
void DrawPerson(QPainter& p, const Pose& pose);
// A person standing upright, arms at the sides, the head centred on `head`.
Pose StandingPose(QPointF head, qreal scale, const QColor& robe, bool gown);
// A person sitting on a seat at hip height, seen from the side, turned to `facing` (1 right, -1 left), the
// hands resting in the lap.
Pose SeatedPose(QPointF head, qreal scale, int facing, const QColor& robe);
// The same pose moved by `offset`: a figure placed again elsewhere in a scene.
Pose Moved(Pose pose, QPointF offset);

// A hand reaching out of a cloud and closing round whatever stands at `hand` (draw that first): the arm runs
// from the middle of `cloud`, which hides where it comes from.
void HandFromCloud(QPainter& p, const QRectF& cloud, QPointF hand, qreal scale);

// The warm yellow sky of the Fool, the Magician, the Chariot, Strength and Justice.
inline const QColor YellowSky(0xf4, 0xdc, 0x8a);

// The sky over a ground that starts at `horizon`.
void Backdrop(QPainter& p, QSizeF size, const QColor& sky, const QColor& ground, qreal horizon);
// A turret with a door, a window and crenellations, standing on `base` between `left` and `right`.
void DrawTurret(QPainter& p, qreal left, qreal right, qreal top, qreal base, const QColor& stone);
// The lemniscate, the sign of the infinite, centred on `centre` and `width` wide.
QPainterPath LemniscatePath(QPointF centre, qreal width);
// A pillar with a capital and a base, filling `rect`.
void DrawPillar(QPainter& p, const QRectF& rect, const QColor& stone);
// A pair of spread wings behind `centre`, each `span` long.
void DrawWings(QPainter& p, QPointF centre, qreal span, const QColor& feathers, const QColor& tips);
// A gold cup of the scenes (simpler than the suit's chalice), `height` tall, tilted by `angle` degrees.
void DrawGoblet(QPainter& p, QPointF centre, qreal height, qreal angle);
// A flat cloud with an ink edge.
void DrawCloud(QPainter& p, const QRectF& bounds, const QColor& fill = color::White);

} // namespace cardart
