// The people of the scenes: a clothed figure in any pose, its face when it shows one, and the hand that
// reaches out of a cloud.
#include "SceneKit.h"

#include "Shapes.h"

#include <QPainter>

#include <cmath>

namespace cardart {

namespace {

// Normalises by the vector's length, so (3, 4) becomes (0.6, 0.8). A zero vector, as when two
// joints of a pose coincide, yields (0, 1), straight down in Qt's y-down coordinates, so callers
// still get a usable direction instead of a division by zero.
QPointF unitVector(QPointF v) {
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(0, 1);
}

// Turns `v` a quarter turn. With y pointing down, a body axis of (0, 1) gives (-1, 0), the
// picture's left, which is why points offset by `+ side` belong to the left limbs.
QPointF normal(QPointF v) {
    return QPointF(-v.y(), v.x());
}

// Two straight segments joined at `b`, so an arm or leg bends at its elbow or knee in one rounded
// stroke.
void limb(QPainter& p, QPointF a, QPointF b, QPointF c, qreal width, const QColor& colour) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    StrokePath(p, path, width, colour);
}

// Eyes and a mouth on the face at `head`, upright along `up`.
void face(QPainter& p, QPointF head, QPointF up, qreal s, Mood mood) {
    // Expressionless figures stop here and get no eyes or mouth at all.
    if (mood == Mood::None)
        return;
    // For an upright head `up` is (0, -1) and `right` is (1, 0). In `at`, x grows to the picture's
    // right and y grows down the face, both in units of `s`: with s = 1, at(3.4, -0.5) is head +
    // (3.4, -0.5).
    const QPointF right(-up.y(), up.x());
    auto at = [&](qreal x, qreal y) { return head + right * x * s - up * y * s; };
    // Wary and sly eyes look aside, toward the left of the picture.
    const qreal glance = mood == Mood::Wary || mood == Mood::Smirk ? -1.8 : 0;
    // The glance moves both eyes by the same amount, so the gap between them stays 6.8 units.
    FillEllipse(p, at(-3.4 + glance, -0.5), 1.1 * s, 1.3 * s, color::Ink, 0);
    FillEllipse(p, at(3.4 + glance, -0.5), 1.1 * s, 1.3 * s, color::Ink, 0);
    QPainterPath mouth;
    switch (mood) {
    case Mood::Smile:
        mouth.moveTo(at(-3.2, 3.6));
        mouth.quadTo(at(0, 6.6), at(3.2, 3.6));
        break;
    case Mood::Smirk:
        mouth.moveTo(at(-3.0, 4.8));
        mouth.quadTo(at(1.0, 5.6), at(3.6, 3.2));
        break;
    case Mood::Wary:
        mouth.moveTo(at(-2.6, 4.6));
        mouth.lineTo(at(2.2, 4.6));
        break;
    case Mood::None:
        break;
    }
    // Pen and brush are set only for the mouth and restored after it, so later drawing on the same
    // painter is unaffected.
    p.save();
    p.setPen(InkPen(qMax(1.0, 0.9 * s)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.restore();
}

// `up` runs from neck to head, so the head tilts with the body. With a hood, a raised ellipse and
// a polygon reaching 6 units below the neck are merged by winding fill and `simplified()` into a
// single outline, so no seam shows where they overlap. The face inside a hood is narrower than the
// one framed by hair.
void head(QPainter& p, const Pose& pose) {
    const qreal s = pose.scale;
    const QPointF up = unitVector(pose.head - pose.neck);
    if (pose.hood.isValid()) {
        const QPointF side = normal(up);
        QPainterPath hood;
        hood.setFillRule(Qt::WindingFill);
        hood.addEllipse(pose.head + up * 1.5 * s, 13.5 * s, 14 * s);
        hood.addPolygon(QPolygonF{pose.head + side * 12 * s, pose.neck + side * 13 * s - up * 6 * s,
                                  pose.neck - side * 13 * s - up * 6 * s, pose.head - side * 12 * s});
        Fill(p, hood.simplified(), pose.hood, 2.0);
        if (!pose.fromBehind)
            FillEllipse(p, pose.head - up * 1.0 * s, 7.5 * s, 8.5 * s, pose.skin, 1.2);
    } else {
        // The hair disc is raised 2.5 units and the face lowered 1, so hair shows only on the side
        // away from the neck.
        FillEllipse(p, pose.head + up * 2.5 * s, 11 * s, 11 * s, pose.hair, 2.0);
        if (!pose.fromBehind)
            FillEllipse(p, pose.head - up * 1.0 * s, 9 * s, 9.5 * s, pose.skin, 0);
    }
    // A figure seen from behind shows only hair or hood: no skin and no features.
    if (!pose.fromBehind)
        face(p, pose.head - up * 1.0 * s, up, s, pose.mood);
}

} // namespace

// Layers go from back to front: legs, body, neck, sleeves, hands, head. Each later shape covers
// the ends of the earlier ones, so reordering these calls leaves joints showing. `axis` points
// from neck to hip, and every offset below is measured along it or across it.
void DrawPerson(QPainter& p, const Pose& pose) {
    const qreal s = pose.scale;
    const QPointF axis = unitVector(pose.hip - pose.neck);
    const QPointF side = normal(axis);
    // A gown covers the legs entirely, so they are skipped. Otherwise each leg starts 4 units to
    // its side of the hip.
    if (!pose.gown) {
        limb(p, pose.hip + side * 4 * s, pose.kneeL, pose.footL, 7 * s, pose.legs);
        limb(p, pose.hip - side * 4 * s, pose.kneeR, pose.footR, 7 * s, pose.legs);
    }
    QPainterPath body;
    // Shoulders sit 11 units to each side of the neck and 3 units down the axis, so the arms start
    // at the corners of the torso.
    const QPointF shoulderA = pose.neck + side * 11 * s + axis * 3 * s;
    const QPointF shoulderB = pose.neck - side * 11 * s + axis * 3 * s;
    if (pose.gown) {
        // The hem lies level with the midpoint of the feet, projected onto the body axis. For a
        // standing pose at scale 1 the feet average 94 below the head and the neck is 16 below it,
        // so reach = 78 and the hem falls at the feet, 22 units to each side.
        const qreal reach = QPointF::dotProduct((pose.footL + pose.footR) / 2 - pose.neck, axis);
        const QPointF hem = pose.neck + axis * reach;
        body.addPolygon(QPolygonF{shoulderA, pose.hip + side * 10 * s, hem + side * 22 * s, hem - side * 22 * s,
                                  pose.hip - side * 10 * s, shoulderB});
    } else {
        body.addPolygon(QPolygonF{shoulderA, pose.hip + side * 10 * s, pose.hip - side * 10 * s, shoulderB});
    }
    body.closeSubpath();
    Fill(p, body, pose.robe, 2.0);
    // A short neck stroke from 4 units above the neck point to 2 below it is drawn over the robe's
    // top edge.
    const QPointF neckTop = pose.neck - axis * 4 * s;
    Stroke(p, neckTop, pose.neck + axis * 2 * s, 5 * s, pose.skin);
    // Arms are stroked in the robe colour, as sleeves; only the hand discs show skin.
    limb(p, shoulderA, pose.elbowL, pose.handL, 6 * s, pose.robe);
    limb(p, shoulderB, pose.elbowR, pose.handR, 6 * s, pose.robe);
    FillEllipse(p, pose.handL, 3.6 * s, 3.6 * s, pose.skin, 1.5);
    FillEllipse(p, pose.handR, 3.6 * s, 3.6 * s, pose.skin, 1.5);
    head(p, pose);
}

// Every joint is an offset from `head` in units of `scale`. With head (100, 50) and scale 2 the
// hip lands at (100, 158) and the feet at y 238. Left joints take negative x, the picture's left.
// Fields not set here keep the defaults of `Pose`.
Pose StandingPose(QPointF head, qreal scale, const QColor& robe, bool gown) {
    Pose pose;
    pose.scale = scale;
    pose.head = head;
    pose.neck = head + QPointF(0, 16 * scale);
    pose.hip = head + QPointF(0, 54 * scale);
    pose.kneeL = head + QPointF(-5 * scale, 74 * scale);
    pose.footL = head + QPointF(-7 * scale, 94 * scale);
    pose.kneeR = head + QPointF(5 * scale, 74 * scale);
    pose.footR = head + QPointF(7 * scale, 94 * scale);
    pose.elbowL = head + QPointF(-16 * scale, 36 * scale);
    pose.handL = head + QPointF(-18 * scale, 52 * scale);
    pose.elbowR = head + QPointF(16 * scale, 36 * scale);
    pose.handR = head + QPointF(18 * scale, 52 * scale);
    pose.robe = robe;
    pose.gown = gown;
    return pose;
}

// Built on the standing pose so that the neck and colours carry over. `f` signs every horizontal
// offset: with facing -1 and scale 1, kneeR lies 26 units left of the head. The knees sit at about
// hip height, and the hip is pushed 2 units back from the facing side.
Pose SeatedPose(QPointF head, qreal scale, int facing, const QColor& robe) {
    const qreal f = facing * scale;
    Pose pose = StandingPose(head, scale, robe, false);
    pose.hip = head + QPointF(-f * 2, 50 * scale);
    pose.kneeL = head + QPointF(f * 20, 52 * scale);
    pose.footL = head + QPointF(f * 18, 80 * scale);
    pose.kneeR = head + QPointF(f * 26, 50 * scale);
    pose.footR = head + QPointF(f * 26, 80 * scale);
    pose.elbowL = head + QPointF(f * 2, 38 * scale);
    pose.handL = head + QPointF(f * 16, 44 * scale);
    pose.elbowR = head + QPointF(f * 8, 36 * scale);
    pose.handR = head + QPointF(f * 20, 42 * scale);
    return pose;
}

// `pose` is taken by value and all eleven joints are shifted. Colours, scale and flags stay as
// they were.
Pose Moved(Pose pose, QPointF offset) {
    for (QPointF* point : {&pose.head, &pose.neck, &pose.hip, &pose.elbowL, &pose.handL, &pose.elbowR, &pose.handR,
                           &pose.kneeL, &pose.footL, &pose.kneeR, &pose.footR})
        *point += offset;
    return pose;
}

// The arm is stroked first and the cloud drawn over it, so the cloud hides the arm's start. The
// fist then covers the arm's end. `dir` is used only for its horizontal sign.
void HandFromCloud(QPainter& p, const QRectF& cloud, QPointF hand, qreal scale) {
    Stroke(p, cloud.center(), hand, 9 * scale, color::Skin);
    DrawCloud(p, cloud);
    const QPointF dir = unitVector(hand - cloud.center());
    const qreal s = scale;
    // A fist seen from the side of the fingers: the knuckles face the arm's end, the thumb folds over the top.
    p.save();
    // After this translate the fist is laid out around (0, 0), that is, around `hand`.
    p.translate(hand);
    QPainterPath fist;
    fist.addRoundedRect(QRectF(-8 * s, -9 * s, 16 * s, 18 * s), 6 * s, 6 * s);
    Fill(p, fist, color::Skin, 1.8);
    p.setPen(InkPen(1.2));
    // Knuckle lines go on the side the arm points toward. A purely vertical arm (dir.x of 0)
    // counts as pointing right.
    const qreal x = dir.x() >= 0 ? 1 : -1;
    for (const qreal y : {-3.0, 1.5, 6.0})
        p.drawLine(QPointF(x * 1 * s, y * s), QPointF(x * 7.5 * s, y * s));
    // The thumb arcs over the top of the fist from the side opposite the knuckles.
    QPainterPath thumb(QPointF(-x * 6 * s, -6 * s));
    thumb.quadTo(QPointF(0, -11 * s), QPointF(x * 6 * s, -7 * s));
    p.drawPath(thumb);
    p.restore();
}

} // namespace cardart
