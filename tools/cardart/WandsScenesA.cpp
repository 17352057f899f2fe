// Ace to Five of Wands.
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

// These colours are local to this file.
const QColor Meadow(0x8f, 0xb8, 0x6a);
const QColor Stone(0xd8, 0xd0, 0xc0);

} // namespace

void DrawAceOfWands(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    // The value 262 is used for the backdrop, the ridge and the top of the river, so all three
    // meet at one line.
    Backdrop(p, size, color::Sky, Meadow, 262);
    Fill(p, RidgePath(-4, w + 4, 262, {{0, 30}, {60, 66}, {124, 28}, {w, 18}}), Meadow.darker(110), 1.5);
    Castle(p, QPointF(58, 202), 44, Stone);
    QPainterPath river(QPointF(170, 262));
    // The river curves from the horizon down to the bottom edge and is stroked 10 wide.
    river.cubicTo(QPointF(120, 290), QPointF(200, 320), QPointF(130, 360));
    StrokePath(p, river, 10, color::Water);
    const QPointF hand(128, 180);
    // The wand's anchor sits 0.12 × 230 = 27.6 above the hand, so the offset follows the 230
    // length.
    DrawWand(p, hand - QPointF(0, 0.12 * 230), 230);
    // Fresh leaves drift down from the branch.
    const struct {
        QPointF at;
        qreal angle;
    } leaves[] = {{{70, 120}, 60}, {{186, 90}, 130}, {{84, 236}, 20}, {{190, 260}, 150}, {{60, 300}, 100}};
    for (const auto& leaf : leaves)
        Fill(p, LeafPath(leaf.at, 16, 5.5, leaf.angle), color::Leaf, 1.2);
    // The hand and cloud are drawn last so they cover the wand where it is held.
    HandFromCloud(p, QRectF(176, 158, 92, 46), hand, 1.0);
}

void DrawTwoOfWands(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    // The two ridges cover x −4 to 110 and 150 to w + 4, leaving open water between them.
    p.fillRect(QRectF(QPointF(0, 0), size), color::Sky);
    WaterBand(p, size, 190, color::Water);
    Fill(p, RidgePath(-4, 110, 190, {{-4, 16}, {40, 36}, {110, 6}}), QColor(0x9f, 0xb2, 0xc8), 1.5);
    Fill(p, RidgePath(150, w + 4, 190, {{150, 4}, {206, 26}, {w, 16}}), QColor(0x9f, 0xb2, 0xc8), 1.5);
    DrawStaff(p, QPointF(210, 148), 196);
    Pose lord = StandingPose(QPointF(114, 120), 1.35, QColor(0xa8, 0x4a, 0x2e), false);
    lord.elbowL = QPointF(86, 168);
    lord.handL = QPointF(82, 190);
    lord.elbowR = QPointF(150, 170);
    lord.handR = QPointF(150, 184);
    lord.legs = QColor(0x5a, 0x67, 0x75);
    DrawPerson(p, lord);
    // The hat is a dome from x 98 to 130 at y 112, with its control points at y 90.
    QPainterPath hat(QPointF(98, 112));
    hat.cubicTo(QPointF(94, 90), QPointF(134, 90), QPointF(130, 112));
    hat.closeSubpath();
    Fill(p, hat, color::Red, 1.5);
    HeldEmblem(p, Group::Wands, lord.handL, 200, 0, 4.8);
    // The globe sits 14 above the right hand, which is filled again afterwards so it shows in
    // front.
    Globe(p, lord.handR - QPointF(0, 14), 13);
    FillEllipse(p, lord.handR, 4.8, 4.8, color::Skin, 1.5);
    // The rampart is drawn last from y 254 down, over the lower part of the figure.
    Rampart(p, QRectF(-2, 254, w + 4, 110), QColor(0xbd, 0xb6, 0xae));
}

void DrawThreeOfWands(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, YellowSky, QColor(0xe8, 0xb4, 0x50), 150);
    Fill(p, RidgePath(-4, w + 4, 150, {{0, 10}, {60, 26}, {140, 8}, {200, 22}, {w, 12}}), QColor(0xc0, 0x8a, 0x5a),
         1.5);
    Ship(p, QPointF(54, 206), 38, color::White);
    Ship(p, QPointF(176, 178), 28, color::White);
    Ship(p, QPointF(206, 232), 34, color::White);
    // The foreground ridge rises from y 282 at the left to 276 at the right, with its bottom at
    // 360.
    QPainterPath ridge(QPointF(-2, 360));
    ridge.lineTo(-2, 282);
    ridge.cubicTo(QPointF(80, 262), QPointF(170, 262), QPointF(w + 2, 276));
    ridge.lineTo(w + 2, 360);
    ridge.closeSubpath();
    Fill(p, ridge, QColor(0xa8, 0x7b, 0x52), 2.0);
    PlantedWand(p, QPointF(30, 300), 210);
    PlantedWand(p, QPointF(216, 300), 210);
    Pose watcher = StandingPose(QPointF(118, 142), 1.45, QColor(0xb8, 0x3a, 0x2e), false);
    // With fromBehind set, the figure looks out toward the ships. The held wand is the third one.
    watcher.fromBehind = true;
    watcher.legs = QColor(0x4a, 0x78, 0xb8);
    watcher.elbowR = QPointF(150, 190);
    watcher.handR = QPointF(160, 206);
    DrawPerson(p, watcher);
    HeldEmblem(p, Group::Wands, watcher.handR, 210, 0, 5);
}

void DrawFourOfWands(QPainter& p, QSizeF size) {
    Backdrop(p, size, YellowSky, QColor(0xe0, 0xc8, 0x7a), 250);
    Castle(p, QPointF(124, 250), 76, Stone);
    // x < 124 picks the left figure, which gets red and out = −1. The references then aim at its
    // left arm. For x = 100, elbowL = neck + (−14, −4) and handL = neck + (−18, −28), raising the
    // outer arm to hold the bouquet.
    for (const qreal x : {100.0, 148.0}) {
        Pose reveller = StandingPose(QPointF(x, 238), 0.75, x < 124 ? color::Red : QColor(0x6b, 0x8f, 0xbf), true);
        const qreal out = x < 124 ? -1 : 1;
        QPointF& elbow = out < 0 ? reveller.elbowL : reveller.elbowR;
        QPointF& hand = out < 0 ? reveller.handL : reveller.handR;
        elbow = reveller.neck + QPointF(out * 14, -4);
        hand = reveller.neck + QPointF(out * 18, -28);
        DrawPerson(p, reveller);
        Bouquet(p, hand, 20);
    }
    const qreal xs[] = {28, 78, 170, 220};
    for (const qreal x : xs)
        PlantedWand(p, QPointF(x, 342), 206);
    // The garland sags between the tops of the staffs.
    const qreal top = 146;
    // Each control x lies halfway between two staffs (53, 124, 195). The middle gap of 92 sags 44,
    // deeper than the 30 used for the two gaps of 50.
    QPainterPath garland(QPointF(xs[0], top));
    garland.quadTo(QPointF(53, top + 30), QPointF(xs[1], top));
    garland.quadTo(QPointF(124, top + 44), QPointF(xs[2], top));
    garland.quadTo(QPointF(195, top + 30), QPointF(xs[3], top));
    StrokePath(p, garland, 5, color::LeafDark);
    // There are 13 points, each at a fraction of the garland's length. i = 1, 4, 7 and 10 get an
    // orange ball hanging 7 below. The rest get roses, red when i is odd and white when it is
    // even, so i = 3 is red.
    for (int i = 0; i <= 12; ++i) {
        const QPointF at = garland.pointAtPercent(i / 12.0);
        if (i % 3 == 1)
            FillEllipse(p, at + QPointF(0, 7), 5, 5, QColor(0xe0, 0x7a, 0x2a), 1.2);
        else
            Rose(p, at, 7, i % 2 ? color::Red : color::White, color::Gold);
    }
}

void DrawFiveOfWands(QPainter& p, QSizeF size) {
    Backdrop(p, size, color::Sky, Meadow, 170);
    // This ridge ends at x 252, not at the panel width.
    Fill(p, RidgePath(-4, 252, 170, {{0, 10}, {90, 30}, {170, 8}, {252, 20}}), Meadow.darker(110), 1.5);
    // Each youth swings a staff held in both hands; the staffs clash over the middle.
    const struct {
        QPointF head;
        qreal scale;
        QPointF staff;
        qreal angle;
        QColor robe;
    } youths[] = {{{48, 128}, 0.95, {82, 108}, 42, QColor(0xd8, 0x8a, 0x3a)},
                  {{124, 112}, 0.9, {124, 74}, 78, color::Red},
                  {{200, 128}, 0.95, {166, 108}, -42, QColor(0x6b, 0x8f, 0xbf)},
                  {{76, 214}, 1.1, {112, 176}, 58, color::White},
                  {{174, 214}, 1.1, {140, 176}, -58, QColor(0x7c, 0xa8, 0x3c)}};
    for (const auto& youth : youths) {
        Pose pose = StandingPose(youth.head, youth.scale, youth.robe, false);
        const qreal a = qDegreesToRadians(youth.angle);
        // along is a unit vector with 0° pointing up and angles turning clockwise on screen.
        const QPointF along(std::sin(a), -std::cos(a));
        // One grip is 30 back along the staff and one 4 ahead. For angle 78 and centre (124, 74),
        // along ≈ (0.978, −0.208), which gives grips ≈ (94.7, 80.2) and (127.9, 73.2).
        const QPointF grips[] = {youth.staff - along * 30, youth.staff + along * 4};
        // The left hand takes whichever grip is further left, so the arms do not cross.
        const bool firstLeft = grips[0].x() < grips[1].x();
        pose.handL = firstLeft ? grips[0] : grips[1];
        pose.handR = firstLeft ? grips[1] : grips[0];
        // Each elbow sits midway between the neck and the hand, pushed 10 outward and 8 down, with
        // the push scaled.
        pose.elbowL = (pose.neck + pose.handL) / 2 + QPointF(-10, 8) * youth.scale;
        pose.elbowR = (pose.neck + pose.handR) / 2 + QPointF(10, 8) * youth.scale;
        pose.legs = youth.robe.darker(130);
        pose.footL += QPointF(-6, 0);
        pose.footR += QPointF(6, 0);
        DrawPerson(p, pose);
        DrawStaff(p, youth.staff, 150, youth.angle);
        // The grips are painted over the staff so the hands show in front of it.
        for (const QPointF& grip : grips)
            FillEllipse(p, grip, 3.6 * youth.scale, 3.6 * youth.scale, color::Skin, 1.5);
    }
}

} // namespace cardart
