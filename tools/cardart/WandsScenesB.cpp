// Six to Ten of Wands.
#include "WandsScenes.h"

#include "SceneKit.h"
#include "ScenePlaces.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"
#include "SuitScenes.h"

#include <QPainter>

#include <cmath>

namespace cardart {

namespace {

// This colour is local to this file.
const QColor Meadow(0x8f, 0xb8, 0x6a);

// Returns the unit vector for a direction in degrees: 0 is up and 90 is right. For example,
// heading(90) = (1, 0).
QPointF heading(qreal degrees) {
    const qreal a = qDegreesToRadians(degrees);
    return {std::sin(a), -std::cos(a)};
}

} // namespace

void DrawSixOfWands(QPainter& p, QSizeF size) {
    Backdrop(p, size, color::Sky, Meadow, 236);
    Fill(p, RidgePath(-4, 252, 236, {{0, 16}, {100, 34}, {190, 12}, {252, 24}}), Meadow.darker(110), 1.5);
    Horse(p, QPointF(118, 200), 1.15, 1, color::White);
    // The saddle cloth is a rectangle from y 190 to 222 whose lower edge is three scallops running
    // right to left, each dipping to y 232, before it closes at x 88.
    QPainterPath cloth(QPointF(92, 190));
    cloth.lineTo(142, 190);
    cloth.lineTo(146, 222);
    for (int i = 0; i < 3; ++i)
        cloth.quadTo(QPointF(140 - i * 18, 232), QPointF(130 - i * 18, 222));
    cloth.lineTo(88, 222);
    cloth.closeSubpath();
    Fill(p, cloth, color::Leaf, 1.8);
    // The Pose is built by hand astride: knees forward at (132, 200) and feet dropped to y 232 on
    // the horse's side.
    Pose rider;
    rider.scale = 1.05;
    rider.head = {114, 120};
    rider.neck = {114, 138};
    rider.hip = {112, 188};
    rider.kneeL = rider.kneeR = {132, 200};
    rider.footL = rider.footR = {128, 232};
    rider.elbowL = {122, 168};
    rider.handL = {144, 178};
    rider.elbowR = {132, 160};
    rider.handR = {146, 150};
    rider.robe = color::Red;
    rider.legs = color::Red.darker(120);
    DrawPerson(p, rider);
    Wreath(p, rider.head + QPointF(0, -10), 12, color::Leaf, 0.35);
    HeldEmblem(p, Group::Wands, rider.handR, 196, 4, 4);
    // The second wreath sits 116 along heading(4), the same angle given to HeldEmblem: ≈ (8.1,
    // −115.8) from the hand, near (154, 34).
    Wreath(p, rider.handR + heading(4) * 116, 13);
    // The crowd on foot, each with a staff raised.
    const struct {
        qreal x, angle;
        QColor coat;
    } crowd[] = {{14, -10, QColor(0x6b, 0x8f, 0xbf)},
                 {58, -4, color::Gold},
                 {184, 6, QColor(0xd8, 0x8a, 0x3a)},
                 {226, 12, QColor(0x8a, 0x5a, 0xb0)},
                 {100, 2, color::White}};
    // Each wand is drawn before its bearer, so the figure overlaps its lower end. Walkers are
    // drawn in table order, so the one at x 100, listed last, lies on top.
    for (const auto& walker : crowd) {
        const QPointF hand(walker.x + 10, 300);
        HeldEmblem(p, Group::Wands, hand, 196, walker.angle, 0);
        Pose pose = StandingPose(QPointF(walker.x, 296), 1.0, walker.coat, false);
        pose.elbowR = pose.neck + QPointF(14, 20);
        pose.handR = hand;
        DrawPerson(p, pose);
    }
}

void DrawSevenOfWands(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    p.fillRect(QRectF(QPointF(0, 0), size), color::Sky);
    Fill(p, RidgePath(-4, w + 4, 250, {{0, 40}, {70, 70}, {150, 40}, {w, 60}}), QColor(0x9f, 0xb2, 0xc8), 1.5);
    // The rise climbs from y 300 at the left to 244 at the right, putting the defender on the high
    // ground.
    QPainterPath rise(QPointF(-2, 362));
    rise.lineTo(-2, 300);
    rise.cubicTo(QPointF(90, 292), QPointF(130, 250), QPointF(w + 2, 244));
    rise.lineTo(w + 2, 362);
    rise.closeSubpath();
    Fill(p, rise, Meadow, 2.0);
    Pose defender = StandingPose(QPointF(178, 122), 1.25, QColor(0x7c, 0xa8, 0x3c), false);
    defender.kneeL = QPointF(160, 214);
    defender.footL = QPointF(148, 244);
    defender.kneeR = QPointF(196, 212);
    defender.footR = QPointF(206, 240);
    defender.legs = QColor(0xd8, 0x8a, 0x3a);
    // heading(−60) ≈ (−0.866, −0.5), so handL ≈ (141.5, 157) and handR ≈ (176.1, 177). The staff
    // runs up and to the left across the body.
    const QPointF staff(164, 170);
    defender.handL = staff + heading(-60) * 26;
    defender.handR = staff - heading(-60) * 14;
    defender.elbowL = defender.neck + QPointF(-22, 10);
    defender.elbowR = defender.neck + QPointF(4, 36);
    DrawPerson(p, defender);
    // Odd shoes: a dark boot on one foot, a light slipper on the other.
    FillEllipse(p, defender.footL + QPointF(-4, 0), 8, 5, QColor(0x4a, 0x32, 0x22), 1.5);
    FillEllipse(p, defender.footR + QPointF(4, 1), 7, 3.5, color::GoldLight, 1.5);
    // The staff is drawn after the figure, and the hands are filled again so they grip it from the
    // front.
    DrawStaff(p, staff, 180, -60);
    FillEllipse(p, defender.handL, 4.5, 4.5, color::Skin, 1.5);
    FillEllipse(p, defender.handR, 4.5, 4.5, color::Skin, 1.5);
    // Six rods thrust up at him from below the rise.
    for (int i = 0; i < 6; ++i)
        PlantedWand(p, QPointF(-40 + i * 36.0, 410), 236, 30 - i * 5);
}

void DrawEightOfWands(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, color::Sky, Meadow, 262);
    Fill(p, RidgePath(-4, w + 4, 262, {{0, 26}, {80, 56}, {150, 20}, {210, 44}, {w, 30}}), Meadow.darker(110), 1.5);
    House(p, QRectF(70, 200, 22, 14), color::White, color::Red);
    QPainterPath river(QPointF(160, 262));
    river.cubicTo(QPointF(100, 290), QPointF(210, 320), QPointF(120, 362));
    StrokePath(p, river, 12, color::Water);
    // Eight staffs in flight, all heading down to the right.
    const qreal angle = 118;
    const QPointF across = heading(angle + 90);
    for (int i = 0; i < 8; ++i) {
        // Centres spread ±77 across the flight, 22 apart, about (124, 146). (i × 5) % 3 − 1 cycles
        // −1, 1, 0, which moves each staff −14, +14 or 0 along its own line. For i = 0 the centre
        // is ≈ (147.8, 71.4).
        const QPointF centre = QPointF(124, 146) + across * (i - 3.5) * 22 + heading(angle) * ((i * 5) % 3 - 1) * 14;
        DrawStaff(p, centre, 150, angle);
    }
}

void DrawNineOfWands(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, color::Sky, Meadow, 240);
    Fill(p, RidgePath(-4, w + 4, 240, {{0, 30}, {80, 60}, {170, 28}, {w, 50}}), QColor(0x9f, 0xb2, 0xc8), 1.5);
    // Eight staffs stand from x 20 to 227.9, 29.7 apart. The ninth is the one in the guard's hand.
    for (int i = 0; i < 8; ++i)
        PlantedWand(p, QPointF(20 + i * 29.7, 300), 236);
    Pose guard = StandingPose(QPointF(144, 134), 1.35, QColor(0xd8, 0x8a, 0x3a), false);
    guard.hip += QPointF(4, 0);
    guard.elbowL = QPointF(114, 188);
    guard.handL = QPointF(112, 176);
    guard.elbowR = QPointF(136, 202);
    guard.handR = QPointF(114, 198);
    guard.legs = QColor(0x5a, 0x67, 0x75);
    guard.mood = Mood::Wary;
    DrawPerson(p, guard);
    // A bandage round his head.
    Stroke(p, guard.head + QPointF(-13, -7), guard.head + QPointF(13, -11), 3.5, color::White);
    HeldEmblem(p, Group::Wands, guard.handL, 236, -3, 4.8);
    FillEllipse(p, guard.handR, 4.8, 4.8, color::Skin, 1.5);
}

void DrawTenOfWands(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, color::Sky, QColor(0xc9, 0xb6, 0x8a), 222);
    DistantTown(p, 184, 246, 222, QColor(0xd8, 0xd0, 0xc0));
    QPainterPath road(QPointF(40, 362));
    road.cubicTo(QPointF(120, 300), QPointF(170, 260), QPointF(214, 224));
    StrokePath(p, road, 10, QColor(0xe6, 0xd6, 0xae));
    Fill(p, RidgePath(-4, w + 4, 222, {{-4, 10}, {60, 30}, {150, 6}}), QColor(0x9f, 0xb2, 0xc8), 1.5);
    // Bent under the load, he walks toward the town.
    Pose bearer;
    // The Pose is built by hand with the head ahead of the hip, so the body leans forward.
    bearer.scale = 1.3;
    bearer.head = {146, 190};
    bearer.neck = {134, 200};
    bearer.hip = {100, 244};
    bearer.kneeL = {124, 274};
    bearer.footL = {126, 312};
    bearer.kneeR = {96, 282};
    bearer.footR = {82, 310};
    bearer.elbowL = {146, 240};
    bearer.handL = {168, 228};
    bearer.elbowR = {140, 232};
    bearer.handR = {164, 210};
    bearer.robe = QColor(0xd8, 0x8a, 0x3a);
    bearer.legs = QColor(0x8a, 0x5e, 0x3a);
    // The figure is drawn 34 to the left. The hands are filled with the same −34 shift so they
    // land on the drawn figure.
    DrawPerson(p, Moved(bearer, QPointF(-34, 0)));
    // The bundle: ten staffs side by side, fanning a little toward their leafy tops.
    const QPointF hug(144, 222);
    for (int i = 0; i < 10; ++i) {
        // Angles run 8 + (i − 4.5) × 2.4, from −2.8 to 18.8. Centres spread 4.5 apart across the
        // hug point and sit 40 toward the tops, so staff 0 is at angle −2.8 with x offset −20.25.
        const qreal angle = 8 + (i - 4.5) * 2.4;
        DrawStaff(p, hug + QPointF((i - 4.5) * 4.5, 0) + heading(angle) * 40, 200, angle);
    }
    FillEllipse(p, bearer.handL - QPointF(34, 0), 5, 5, color::Skin, 1.5);
    FillEllipse(p, bearer.handR - QPointF(34, 0), 5, 5, color::Skin, 1.5);
}

} // namespace cardart
