// Six to Ten of Pentacles.
#include "PentaclesScenes.h"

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

// File-local colours for the meadow and for one beggar's clothes.
const QColor Meadow(0x8f, 0xb8, 0x6a);
const QColor Rags(0x9a, 0x8a, 0x70);

// A beggar kneeling, seen from the side, facing `facing`, with one hand held out at `palm`.
void kneeling(QPainter& p, QPointF knee, int facing, QPointF palm, const QColor& robe) {
    // facing is +1 or -1 and flips every x offset, mirroring the figure. For knee (52,326) and
    // facing 1 this gives hip (38,302), neck (44,262) and head (48,246), with both feet at
    // (22,328) behind the knee.
    const qreal f = facing;
    Pose beggar;
    beggar.scale = 1.0;
    beggar.hip = knee + QPointF(-f * 14, -24);
    beggar.neck = beggar.hip + QPointF(f * 6, -40);
    beggar.head = beggar.neck + QPointF(f * 4, -16);
    // Both legs share one knee and one foot, so they read as one in profile.
    beggar.kneeL = beggar.kneeR = knee;
    beggar.footL = beggar.footR = knee + QPointF(-f * 30, 2);
    beggar.elbowL = beggar.neck + QPointF(f * 10, 22);
    beggar.handL = beggar.neck + QPointF(f * 6, 34);
    // The elbow sits at the midpoint of neck and palm, 8 lower: neck (44,262) and palm (76,262)
    // give (60,270).
    beggar.elbowR = (beggar.neck + palm) / 2 + QPointF(0, 8);
    beggar.handR = palm;
    beggar.robe = robe;
    beggar.legs = robe.darker(115);
    beggar.hood = robe.darker(110);
    DrawPerson(p, beggar);
}

} // namespace

void DrawSixOfPentacles(QPainter& p, QSizeF size) {
    Backdrop(p, size, color::Sky, Meadow, 290);
    for (int i = 0; i < 4; ++i)
        DrawPentacle(p, QPointF(44 + i * 53.3, 34), 34);
    Pose merchant = StandingPose(QPointF(124, 114), 1.35, color::Red, true);
    merchant.elbowL = QPointF(96, 150);
    merchant.handL = QPointF(84, 126);
    merchant.elbowR = QPointF(150, 186);
    merchant.handR = QPointF(168, 190);
    merchant.hair = QColor(0x3a, 0x2a, 0x22);
    DrawPerson(p, merchant);
    QPainterPath cap(QPointF(110, 108));
    cap.cubicTo(QPointF(106, 86), QPointF(142, 86), QPointF(138, 108));
    cap.closeSubpath();
    Fill(p, cap, QColor(0x4a, 0x78, 0xb8), 1.5);
    // The scales hang level from his raised hand.
    Stroke(p, merchant.handL, merchant.handL + QPointF(0, 16), 1.5, color::Gold);
    // A beam 68 wide, 16 below the hand, with a pan at each end; for handL (84,126) it spans
    // (50,142) to (118,142).
    Stroke(p, merchant.handL + QPointF(-34, 16), merchant.handL + QPointF(34, 16), 3, color::Gold);
    ScalePan(p, merchant.handL + QPointF(-34, 16), 34);
    ScalePan(p, merchant.handL + QPointF(34, 16), 34);
    // The hand is redrawn over the top end of the cord.
    FillEllipse(p, merchant.handL, 5, 5, color::Skin, 1.5);
    // The right beggar faces left and the left one faces right, both reaching in. The two coins
    // drawn next fall towards the right one's palm at (176,258).
    kneeling(p, QPointF(200, 326), -1, QPointF(176, 258), Rags);
    kneeling(p, QPointF(52, 326), 1, QPointF(76, 262), QColor(0x8a, 0x7a, 0x6e));
    DrawPentacle(p, QPointF(172, 212), 22);
    DrawPentacle(p, QPointF(176, 238), 22);
}

void DrawSevenOfPentacles(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, color::Sky, Meadow, 250);
    Fill(p, RidgePath(-4, w + 4, 250, {{0, 20}, {90, 50}, {180, 16}, {w, 34}}), Meadow.darker(110), 1.5);
    // The bush of coins.
    Stroke(p, QPointF(176, 320), QPointF(176, 270), 6, color::Earth);
    QPainterPath bush;
    // WindingFill counts every overlap as inside, and simplified() merges the circles into one
    // outline, so only the bush's outer edge is inked.
    bush.setFillRule(Qt::WindingFill);
    for (const auto& [x, y, r] : {std::tuple{176.0, 150.0, 46.0},
                                  {140.0, 200.0, 44.0},
                                  {212.0, 200.0, 44.0},
                                  {176.0, 240.0, 46.0},
                                  {176.0, 196.0, 50.0}})
        bush.addEllipse(QPointF(x, y), r, r);
    Fill(p, bush.simplified(), color::LeafDark, 2.0);
    for (const QPointF& leaf : {QPointF(136, 160), QPointF(214, 150), QPointF(206, 252), QPointF(130, 238)})
        Fill(p, LeafPath(leaf, 18, 6, -40), color::Leaf, 1.0);
    // The coins go after the bush and its leaves, so they lie on top.
    for (const QPointF& at : {QPointF(176, 130), QPointF(146, 180), QPointF(206, 180), QPointF(176, 214),
                              QPointF(144, 244), QPointF(208, 244)})
        DrawPentacle(p, at, 32);
    Pose farmer = StandingPose(QPointF(66, 156), 1.3, QColor(0xd8, 0x8a, 0x3a), false);
    farmer.head += QPointF(6, 4);
    farmer.elbowL = QPointF(70, 210);
    farmer.handL = QPointF(88, 206);
    farmer.elbowR = QPointF(90, 214);
    farmer.handR = QPointF(92, 212);
    farmer.legs = QColor(0x4a, 0x78, 0xb8);
    // The hoe planted before him, both hands resting on its handle.
    Stroke(p, QPointF(100, 306), QPointF(90, 196), 3.5, color::Earth);
    // The hoe blade sits at the handle's foot (y 300..312). The figure is drawn after, so its
    // hands at (88,206) and (92,212), near the handle's top at (90,196), sit over the handle.
    FillPolygon(p, {QPointF(94, 300), QPointF(116, 302), QPointF(114, 312), QPointF(96, 310)}, color::Steel, 1.5);
    DrawPerson(p, farmer);
    DrawPentacle(p, QPointF(48, 306), 32);
}

void DrawEightOfPentacles(QPainter& p, QSizeF size) {
    Backdrop(p, size, color::Sky, Meadow, 230);
    DistantTown(p, 8, 96, 230, QColor(0xd8, 0xd0, 0xc0));
    // A pole at x 124 from y 330 to 56; the six coins drawn next, 38 apart from y 74 to 264, hang
    // on it.
    Stroke(p, QPointF(124, 330), QPointF(124, 56), 7, color::Earth);
    for (int i = 0; i < 6; ++i)
        DrawPentacle(p, QPointF(124, 74 + i * 38), 32);
    Bench(p, QRectF(146, 250, 100, 10), 330, color::Earth);
    // -1 turns the seated smith to face left, towards the bench.
    Pose smith = SeatedPose(QPointF(206, 164), 1.35, -1, QColor(0x6b, 0x8f, 0xbf));
    smith.elbowR = QPointF(232, 168);
    smith.handR = QPointF(222, 140);
    smith.elbowL = QPointF(188, 222);
    smith.handL = QPointF(174, 236);
    smith.legs = QColor(0xc0, 0x45, 0x3a);
    DrawPerson(p, smith);
    // His hammer raised over the coin he is working on the bench.
    Stroke(p, smith.handR, smith.handR + QPointF(-14, -14), 3, color::Earth);
    // The hammer head, one corner per offset: for handR (222,140) the corners are (202,114),
    // (214,122), (206,132) and (194,124).
    FillPolygon(p,
                {smith.handR + QPointF(-20, -26), smith.handR + QPointF(-8, -18), smith.handR + QPointF(-16, -8),
                 smith.handR + QPointF(-28, -16)},
                color::Steel, 1.5);
    // Each hand follows what it holds, so it paints over it: the right hand over the hammer, and
    // the left hand at (174,236) over the coin at (168,236).
    FillEllipse(p, smith.handR, 4.4, 4.4, color::Skin, 1.5);
    DrawPentacle(p, QPointF(168, 236), 28);
    FillEllipse(p, smith.handL, 4.4, 4.4, color::Skin, 1.5);
    DrawPentacle(p, QPointF(60, 318), 30);
}

void DrawNineOfPentacles(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, YellowSky, Meadow, 262);
    // The house goes before the ridge so the ridge covers its foot.
    House(p, QRectF(176, 176, 56, 40), QColor(0xd8, 0xd0, 0xc0), color::Red);
    Fill(p, RidgePath(-4, w + 4, 262, {{0, 30}, {80, 20}, {170, 40}, {w, 26}}), Meadow.darker(108), 1.5);
    // Vines on either side, grapes and coins among the leaves.
    for (const qreal x : {30.0, 220.0}) {
        Stroke(p, QPointF(x, 340), QPointF(x, 110), 4, color::Earth);
        // Seven leaves 30 apart from y 124, turned alternately -30 and 210.
        for (int i = 0; i < 7; ++i)
            Fill(p, LeafPath(QPointF(x, 124 + i * 30), 22, 9, i % 2 ? -30 : 210), color::Leaf, 1.2);
        // Three bunches per vine at y 150, 214 and 278, alternately 10 right and 10 left of the
        // stem. Within a bunch, g % 3 - 1 gives -1, 0, 1, -1, 0, times 4 across, and g / 3 gives
        // rows 0 and 6 down: three grapes over two.
        for (int i = 0; i < 3; ++i)
            for (int g = 0; g < 5; ++g)
                FillEllipse(p, QPointF(x + (i % 2 ? 10 : -10) + (g % 3 - 1) * 4, 150 + i * 64 + (g / 3) * 6), 3.2, 3.2,
                            QColor(0x7a, 0x4a, 0x9a), 1.0);
    }
    // Nine coins: four up the left vine, three up the right, and two lower down at x 74 and 176.
    const QPointF coins[] = {{30, 120},  {30, 176},  {30, 232},  {30, 288}, {74, 312},
                             {220, 140}, {220, 204}, {220, 268}, {176, 312}};
    for (const QPointF& at : coins)
        DrawPentacle(p, at, 34);
    Pose lady = StandingPose(QPointF(116, 116), 1.35, QColor(0xe8, 0xb0, 0x3a), true);
    lady.elbowR = QPointF(150, 160);
    lady.handR = QPointF(160, 140);
    lady.elbowL = QPointF(96, 172);
    lady.handL = QPointF(100, 186);
    lady.hair = QColor(0xd8, 0xb0, 0x60);
    DrawPerson(p, lady);
    for (const QPointF& at : {QPointF(110, 196), QPointF(128, 214), QPointF(104, 230), QPointF(134, 236)})
        Rose(p, at, 6, color::Red, color::Gold);
    QPainterPath hat;
    hat.addEllipse(QPointF(116, 100), 20, 6);
    Fill(p, hat, color::Red, 1.5);
    // A white glove ellipse at the hand, then the falcon perched 3 above it.
    FillEllipse(p, lady.handR, 5, 5, color::White, 1.5);
    HoodedFalcon(p, lady.handR + QPointF(0, -3), 34, 1, color::Red);
}

void DrawTenOfPentacles(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    const QColor stone(0xc8, 0xc0, 0xb2);
    Backdrop(p, size, color::Sky, QColor(0xc9, 0xb6, 0x8a), 240);
    // The turret, the house and the family are painted before the arch, so the arch frames them as
    // lying beyond it.
    DrawTurret(p, 150, 190, 120, 240, QColor(0xd8, 0xd0, 0xc0));
    House(p, QRectF(80, 200, 50, 40), QColor(0xd8, 0xd0, 0xc0), color::Red);
    // The family in the courtyard beyond the arch.
    Pose husband = StandingPose(QPointF(120, 190), 0.8, QColor(0x4a, 0x78, 0xb8), false);
    husband.elbowR = husband.neck + QPointF(16, 18);
    husband.handR = husband.neck + QPointF(24, 30);
    DrawPerson(p, husband);
    Pose wife = StandingPose(QPointF(156, 192), 0.8, QColor(0xe8, 0x7a, 0x6a), true);
    wife.fromBehind = true;
    wife.hair = QColor(0xd8, 0xb0, 0x60);
    DrawPerson(p, wife);
    Pose child = StandingPose(QPointF(178, 228), 0.5, color::White, false);
    DrawPerson(p, child);
    // The arch, coins set along it and on its pillars.
    QPainterPath arch(QPointF(6, 362));
    arch.lineTo(6, 110);
    // The outer arc's box spans y 16 to 204, centred on 110; it starts at the left (180) and
    // sweeps -180 over the top to the right. The inner arc (box 44..176) runs back from right to
    // left. So the band is 28 wide, with pillars at 6..34 and w-34..w-6.
    arch.arcTo(QRectF(6, 16, w - 12, 188), 180, -180);
    arch.lineTo(w - 6, 362);
    arch.lineTo(w - 34, 362);
    arch.lineTo(w - 34, 110);
    arch.arcTo(QRectF(34, 44, w - 68, 132), 0, 180);
    arch.lineTo(34, 362);
    arch.closeSubpath();
    Fill(p, arch, stone, 2.0);
    for (int i = 0; i < 5; ++i) {
        // Five coins at 160, 125, 90, 55 and 20 degrees on an ellipse about (124,110) with half
        // axes 109 and 80. At 90 degrees the coin sits at (124,30), midway between the outer apex
        // at 16 and the inner apex at 44.
        const qreal a = qDegreesToRadians(160.0 - i * 35.0);
        DrawPentacle(p, QPointF(124 + std::cos(a) * 109, 110 - std::sin(a) * 80), 24);
    }
    // x 20 and w - 20 are the centres of the two pillars.
    for (const QPointF& at : {QPointF(20, 150), QPointF(20, 196), QPointF(w - 20, 150), QPointF(w - 20, 196)})
        DrawPentacle(p, at, 22);
    // The old man sits by the arch in a cloak of grapes, a hand on his dog's head.
    Pose elder = SeatedPose(QPointF(60, 226), 1.1, 1, QColor(0x8a, 0x5a, 0xb0));
    elder.hair = QColor(0xe8, 0xe4, 0xdc);
    elder.elbowR = QPointF(84, 274);
    elder.handR = QPointF(100, 284);
    elder.gown = true;
    // Both feet at one point, under the gown.
    elder.footL = elder.footR = QPointF(84, 320);
    DrawPerson(p, elder);
    // Four gold dots on the cloak, painted after the figure so they show on it.
    for (const QPointF& at : {QPointF(52, 260), QPointF(62, 280), QPointF(50, 298), QPointF(66, 304)})
        FillEllipse(p, at, 3.5, 3.5, color::Gold, 1.0);
    // A closed curve from beside the chin that dips 24 below the head point, filled in the hair's
    // colour.
    QPainterPath beard(elder.head + QPointF(-6, 4));
    beard.quadTo(elder.head + QPointF(0, 24), elder.head + QPointF(10, 4));
    beard.closeSubpath();
    Fill(p, beard, elder.hair, 1.2);
    // The first dog is drawn before the elder's hand, so the hand lies on its head.
    SittingDog(p, QPointF(116, 330), 1.1, -1, color::White);
    FillEllipse(p, elder.handR, 4, 4, color::Skin, 1.5);
    SittingDog(p, QPointF(176, 336), 1.0, -1, QColor(0x9a, 0x98, 0x9e));
    DrawPentacle(p, QPointF(214, 330), 26);
}

} // namespace cardart
