// Ace to Five of Cups.
#include "CupsScenes.h"

#include "SceneKit.h"
#include "ScenePlaces.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"
#include "SuitScenes.h"

#include <QPainter>

namespace cardart {

// The order of steps sets the layering: sky, glow, rays, pond, lotuses, cup, streams, hand, then
// the dove and its wafer.
void DrawAceOfCups(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), color::Sky);
    const QPointF cup(124, 146);
    FillEllipse(p, cup, 84, 84, color::GoldLight.lighter(115), 0);
    // The rays are drawn from 88 to 102 around the cup's centre, just outside the glow's radius of
    // 84.
    Rays(p, cup, 88, 102, 28, color::Gold, 2.5);
    WaterBand(p, size, 298, color::Water);
    for (const QPointF& at : {QPointF(34, 316), QPointF(92, 338), QPointF(166, 322), QPointF(216, 342)})
        Lotus(p, at, 22);
    DrawCup(p, cup, 120);
    // Four streams spill over the rim into the pond.
    for (const int side : {-1, 1}) {
        QPainterPath outer(cup + QPointF(side * 40, -54));
        outer.cubicTo(cup + QPointF(side * 58, -52), cup + QPointF(side * 74, 0), cup + QPointF(side * 76, 158));
        StrokePath(p, outer, 3.5, color::Water);
        QPainterPath inner(cup + QPointF(side * 36, -50));
        inner.cubicTo(cup + QPointF(side * 52, -40), cup + QPointF(side * 56, 40), cup + QPointF(side * 54, 158));
        StrokePath(p, inner, 3, color::Water);
    }
    // The cloud hand comes after the streams, so it lies over them where they cross.
    HandFromCloud(p, QRectF(-24, 176, 100, 46), cup + QPointF(0, 18), 0.9);
    FlyingBird(p, QPointF(124, 30), 58, 90, color::White);
    // The white disc carries a small cross of two 10-long strokes, both centred on (124, 70).
    FillEllipse(p, QPointF(124, 70), 8, 8, color::White, 1.5);
    p.save();
    p.setPen(InkPen(1.2));
    p.drawLine(QPointF(124, 65), QPointF(124, 75));
    p.drawLine(QPointF(119, 70), QPointF(129, 70));
    p.restore();
}

void DrawTwoOfCups(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    const QColor meadow(0x8f, 0xb8, 0x6a);
    // Sky above a meadow whose horizon is at y = 258, then a darker ridge along it.
    Backdrop(p, size, color::Sky, meadow, 258);
    Fill(p, RidgePath(110, w, 258, {{150, 26}, {206, 40}, {w, 24}}), meadow.darker(108), 1.5);
    House(p, QRectF(212, 222, 20, 14), color::White, color::Red);
    DrawWings(p, QPointF(124, 74), 44, QColor(0xd8, 0x5a, 0x48), QColor(0xa8, 0x3a, 0x32));
    Caduceus(p, QPointF(124, 96), QPointF(124, 196));
    LionHead(p, QPointF(124, 66), 0.24);
    // The woman's right arm and the man's left arm reach toward the middle. Their hand points,
    // (108, 214) and (140, 212), are repeated in the two HeldEmblem calls below. Changing one
    // without the other parts the cup from the hand.
    Pose woman = StandingPose(QPointF(68, 160), 1.3, QColor(0x9f, 0xc3, 0xea), true);
    woman.elbowR = QPointF(96, 200);
    woman.handR = QPointF(108, 214);
    woman.hair = QColor(0xd8, 0xb0, 0x60);
    DrawPerson(p, woman);
    Pose man = StandingPose(QPointF(180, 158), 1.3, QColor(0xd8, 0x8a, 0x3a), false);
    man.elbowL = QPointF(152, 198);
    man.handL = QPointF(140, 212);
    man.legs = QColor(0x6b, 0x8f, 0xbf);
    DrawPerson(p, man);
    // The two cups tilt toward each other, by 8 and -8.
    HeldEmblem(p, Group::Cups, QPointF(108, 214), 40, 8, 4.7);
    HeldEmblem(p, Group::Cups, QPointF(140, 212), 40, -8, 4.7);
}

void DrawThreeOfCups(QPainter& p, QSizeF size) {
    Backdrop(p, size, color::Sky, QColor(0x8f, 0xb8, 0x6a), 246);
    Harvest(p, 6, 242, 346);
    const QColor gowns[] = {color::White, QColor(0xc8, 0x5a, 0x48), QColor(0xe8, 0xb0, 0x3a)};
    const qreal xs[] = {58, 124, 190};
    for (int i = 0; i < 3; ++i) {
        // The middle dancer stands higher (y 134 instead of 148), is seen from behind and has fair
        // hair. The outer two are dark-haired.
        Pose dancer = StandingPose(QPointF(xs[i], i == 1 ? 134 : 148), 1.2, gowns[i], true);
        // out is -1 for the left dancer and +1 for the other two. For the middle one it only
        // matters through the tilt below, where it is cancelled.
        const qreal out = i == 0 ? -1 : 1; // the side away from the middle
        dancer.hair = i == 1 ? QColor(0xd8, 0xb0, 0x60) : QColor(0x6a, 0x48, 0x2e);
        dancer.fromBehind = i == 1;
        if (i == 1) {
            dancer.elbowL = dancer.neck + QPointF(-14, -6);
            dancer.handL = dancer.neck + QPointF(-6, -44);
            dancer.elbowR = dancer.neck + QPointF(20, 20);
            dancer.handR = dancer.neck + QPointF(34, 34);
        } else {
            // The raised arm on the side of the middle dancer, the other reaching out to the next one.
            QPointF& elbowUp = i == 0 ? dancer.elbowR : dancer.elbowL;
            QPointF& handUp = i == 0 ? dancer.handR : dancer.handL;
            // For the left dancer (out = -1) this sets elbowR to neck + (20, -8) and handR to neck
            // + (30, -38). The right dancer mirrors these on its left arm.
            elbowUp = dancer.neck + QPointF(-out * 20, -8);
            handUp = dancer.neck + QPointF(-out * 30, -38);
        }
        DrawPerson(p, dancer);
        for (int f = -1; f <= 1; ++f)
            Rose(p, dancer.head + QPointF(f * 8, -10 + qAbs(f) * 3), 5, f ? color::Red : color::White, color::Gold);
        const QPointF hand = i == 0 ? dancer.handR : dancer.handL;
        // The cup goes in the raised hand: handR for the left dancer and handL otherwise, which
        // for the middle dancer is her lifted left hand. The tilt works out to 14 for the left
        // dancer, -14 for the right one and 0 for the middle one, since (i != 1) is false there.
        HeldEmblem(p, Group::Cups, hand, 38, out * -14 * (i != 1), 4.4);
    }
}

void DrawFourOfCups(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    const QColor meadow(0x8f, 0xb8, 0x6a);
    // The backdrop's horizon at y = 206 matches the base of the darker ridge drawn over it.
    Backdrop(p, size, color::Sky, meadow, 206);
    Fill(p, RidgePath(0, w, 206, {{0, 18}, {80, 44}, {160, 22}, {w, 36}}), meadow.darker(108), 1.5);
    Tree(p, QPointF(44, 262), 150, 116);
    // The seated man is built point by point. His legs cross: the left knee is out at 58 while the
    // left foot is at 96, and the right mirrors this.
    Pose man;
    man.scale = 1.2;
    man.head = {86, 176};
    man.neck = {86, 196};
    man.hip = {86, 244};
    man.kneeL = {58, 256};
    man.footL = {96, 268};
    man.kneeR = {114, 256};
    man.footR = {76, 268};
    // Arms folded across the chest.
    man.elbowL = {68, 226};
    man.handL = {100, 218};
    man.elbowR = {104, 226};
    man.handR = {72, 218};
    man.robe = QColor(0x4a, 0x78, 0xb8);
    man.legs = QColor(0xc0, 0x45, 0x3a);
    DrawPerson(p, man);
    for (const qreal x : {138.0, 176.0, 214.0})
        StandingCup(p, QPointF(x, 300), 42);
    const QPointF offered(180, 128);
    // The offered cup is drawn 0.18 × 42 = 7.56 above the point where the cloud hand reaches.
    DrawCup(p, offered - QPointF(0, 0.18 * 42), 42);
    HandFromCloud(p, QRectF(198, 92, 70, 40), offered, 0.8);
}

void DrawFiveOfCups(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    const QColor ground(0x86, 0x8e, 0x6a);
    Backdrop(p, size, QColor(0xb9, 0xc4, 0xcc), QColor(0x9a, 0xa6, 0x7a), 208);
    House(p, QRectF(210, 194, 24, 16), color::White, color::Red);
    // The river comes from the far right and winds out of the picture on the left, behind the mourner.
    QPainterPath river(QPointF(176, 208));
    river.lineTo(196, 208);
    river.cubicTo(QPointF(200, 236), QPointF(120, 240), QPointF(-2, 262));
    river.lineTo(-2, 230);
    river.cubicTo(QPointF(100, 222), QPointF(170, 226), QPointF(176, 208));
    p.fillRect(QRectF(0, 222, w, 140), ground);
    Fill(p, river, color::Water, 1.5);
    Bridge(p, QPointF(160, 222), 56, 16, QColor(0xb4, 0xae, 0xa6));
    for (const qreal x : {22.0, 50.0})
        StandingCup(p, QPointF(x, 316), 34);
    // A hooded figure in a long dark gown, head bowed forward of the neck, both hands brought
    // together at the waist.
    Pose mourner;
    mourner.scale = 1.45;
    mourner.head = {120, 148};
    mourner.neck = {106, 168};
    mourner.hip = {98, 230};
    mourner.footL = {92, 334};
    mourner.footR = {108, 334};
    mourner.elbowL = {112, 206};
    mourner.handL = {122, 214};
    mourner.elbowR = {106, 208};
    mourner.handR = {118, 220};
    mourner.robe = QColor(0x2e, 0x2a, 0x34);
    mourner.hood = mourner.robe;
    mourner.gown = true;
    DrawPerson(p, mourner);
    // Three cups lie spilled at his feet, red and green running out of them.
    const struct {
        QPointF at;
        qreal angle;
        QColor spill;
    } spilled[] = {{{148, 318}, 100, color::Red}, {{200, 298}, 82, color::Leaf}, {{206, 330}, 96, color::Red}};
    for (const auto& cup : spilled) {
        FillEllipse(p, cup.at + QPointF(26, 12), 16, 5, cup.spill, 1.2);
        DrawSuitEmblem(p, Group::Cups, cup.at, 36, cup.angle);
    }
}

} // namespace cardart
