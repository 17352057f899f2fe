// Six to Ten of Cups.
#include "CupsScenes.h"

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

// A cup planted with white flowers, its foot on `foot`.
void flowerCup(QPainter& p, QPointF foot, qreal height) {
    const QPointF rim = foot - QPointF(0, height * 0.94);
    for (const qreal x : {-0.22, 0.0, 0.22}) {
        const QPointF bloom = rim + QPointF(x * height, -height * (x == 0 ? 0.26 : 0.16));
        // Each stem starts at half its bloom's sideways offset, so the three fan out from inside
        // the rim.
        Stroke(p, rim + QPointF(x * height * 0.5, 2), bloom, 1.5, color::Leaf);
        Fill(p, StarPath(bloom, 5, height * 0.13, height * 0.06), color::White, 1.0);
        FillEllipse(p, bloom, height * 0.03, height * 0.03, color::Gold, 0);
    }
    // The cup is drawn last so it covers the bottoms of the stems.
    StandingCup(p, foot, height);
}

} // namespace

void DrawSixOfCups(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    const QColor stone(0xd8, 0xd0, 0xc0);
    // Sky above sand-coloured ground, horizon at y = 236, the foot of the hall and turret.
    Backdrop(p, size, YellowSky, QColor(0xc9, 0xb6, 0x8a), 236);
    QPainterPath hall;
    hall.addRect(QRectF(-2, 96, 112, 140));
    Fill(p, hall, stone, 1.5);
    DrawTurret(p, 164, 206, 70, 236, stone);
    // The red roof is filled after the turret, so it lies over anything the turret draws in that
    // region.
    FillPolygon(p, {QPointF(-2, 96), QPointF(56, 60), QPointF(112, 96)}, color::Red, 1.5);
    QPainterPath door;
    door.addRoundedRect(QRectF(62, 180, 28, 56), 12, 12);
    Fill(p, door, color::Ink.lighter(140), 1.2);
    p.save();
    p.setPen(QPen(QColor(0xb0, 0x9c, 0x74), 1.2));
    // Paving lines every 18 from y = 252 to 342, six in all, clipped to the panel's width.
    for (qreal y = 252; y < 360; y += 18)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    p.restore();
    // The guard walks off toward the door, his spear on his shoulder.
    Pose guard = StandingPose(QPointF(40, 176), 0.6, QColor(0x5a, 0x67, 0x75), false);
    guard.fromBehind = true;
    guard.kneeL = guard.hip + QPointF(-6, 12);
    guard.footL = guard.hip + QPointF(-8, 24);
    guard.handR = guard.neck + QPointF(12, 8);
    DrawPerson(p, guard);
    Stroke(p, QPointF(50, 140), QPointF(48, 214), 1.5, color::Earth);
    Fill(p, StarPath(QPointF(50, 138), 4, 5, 1.5), color::Steel, 1.0);
    // The cup's foot rests on the top edge of the stone block (y = 296). The block is filled after
    // the cup, so anything of the cup below that line is hidden.
    flowerCup(p, QPointF(34, 296), 36);
    QPainterPath block;
    block.addRect(QRectF(12, 296, 44, 46));
    Fill(p, block, stone.darker(108), 1.5);
    Pose boy = StandingPose(QPointF(96, 186), 1.05, QColor(0xc0, 0x45, 0x3a), false);
    boy.head += QPointF(6, 4);
    boy.elbowR = QPointF(126, 228);
    boy.handR = QPointF(138, 238);
    boy.legs = QColor(0x4a, 0x78, 0xb8);
    DrawPerson(p, boy);
    Pose girl = StandingPose(QPointF(184, 214), 0.85, QColor(0xf0, 0xd0, 0x80), true);
    girl.elbowL = QPointF(166, 246);
    girl.handL = QPointF(154, 238);
    girl.hood = color::Red;
    DrawPerson(p, girl);
    // The boy's cup stands 0.3 × 34 = 10.2 below his right hand. The hand is then painted again so
    // it shows in front of the cup.
    flowerCup(p, boy.handR + QPointF(0, 0.3 * 34), 34);
    FillEllipse(p, boy.handR, 3.8, 3.8, color::Skin, 1.5);
    // Four more flower cups line the foreground at y = 346.
    for (const qreal x : {84.0, 130.0, 176.0, 220.0})
        flowerCup(p, QPointF(x, 346), 30);
}

void DrawSevenOfCups(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    // A dusky blue sky instead of a Backdrop, with two cloud bands for the two rows of cups to
    // stand on.
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0x5c, 0x6c, 0x96));
    DrawCloud(p, QRectF(-10, 78, w + 20, 46));
    DrawCloud(p, QRectF(64, 186, w - 50, 46));
    const qreal cup = 42;
    const QPointF top[] = {{34, 96}, {94, 92}, {154, 92}, {214, 96}};
    const QPointF low[] = {{100, 204}, {160, 200}, {220, 204}};
    for (const QPointF& at : top)
        StandingCup(p, at, cup);
    for (const QPointF& at : low)
        StandingCup(p, at, cup);
    // What rises out of each cup: a head, a veiled figure glowing, a snake, a castle, jewels, a wreath, a dragon.
    auto above = [&](QPointF foot) { return foot - QPointF(0, cup + 12); };
    const QPointF head = above(top[0]);
    // The hair disc is 2 larger and set 3 higher than the face disc drawn over it, so it shows as
    // a rim on top.
    FillEllipse(p, head + QPointF(0, -2), 12, 12, QColor(0x6a, 0x48, 0x2e));
    FillEllipse(p, head + QPointF(0, 1), 10, 10.5, color::Skin, 0);
    const QPointF ghost = above(top[1]);
    // The glow's radius of 22 is where its 12 rays begin.
    FillEllipse(p, ghost, 22, 22, color::GoldLight, 0);
    Rays(p, ghost, 22, 30, 12, color::Gold, 2);
    QPainterPath veil(ghost + QPointF(-14, 16));
    veil.lineTo(ghost + QPointF(-10, -6));
    veil.quadTo(ghost + QPointF(-10, -22), ghost + QPointF(0, -22));
    veil.quadTo(ghost + QPointF(10, -22), ghost + QPointF(10, -6));
    veil.lineTo(ghost + QPointF(14, 16));
    veil.closeSubpath();
    Fill(p, veil, color::White, 1.5);
    // A pale face inside the veil's hood.
    FillEllipse(p, ghost + QPointF(0, -9), 5, 6.5, QColor(0xe6, 0xe0, 0xd4), 0);
    Snake(p, QRectF(above(top[2]) + QPointF(-10, -20), QSizeF(20, 34)), QColor(0x7c, 0xa8, 0x3c));
    DrawTurret(p, above(top[3]).x() - 12, above(top[3]).x() + 12, above(top[3]).y() - 14, above(top[3]).y() + 12,
               QColor(0xd8, 0xd0, 0xc0));
    const QPointF gems = above(low[0]) + QPointF(0, 6);
    Fill(p, StarPath(gems + QPointF(-8, 2), 4, 8, 4), QColor(0x5f, 0x8f, 0xcf), 1.2);
    FillPolygon(p,
                {gems + QPointF(2, -12), gems + QPointF(10, -4), gems + QPointF(6, 6), gems + QPointF(-2, 6),
                 gems + QPointF(-4, -4)},
                color::Red, 1.2);
    FillEllipse(p, gems + QPointF(10, 6), 4, 4, color::White, 1.2);
    Wreath(p, above(low[1]) + QPointF(0, 2), 12);
    Dragon(p, above(low[2]) + QPointF(-4, 6), 36);
    // Hair and skin are set to the robe's colour, so the dreamer reads as a dark silhouette seen
    // from behind. His right arm is raised toward the cups.
    Pose dreamer = StandingPose(QPointF(46, 258), 1.5, QColor(0x2b, 0x23, 0x30), true);
    dreamer.hair = dreamer.robe;
    dreamer.skin = dreamer.robe;
    dreamer.fromBehind = true;
    dreamer.elbowR = dreamer.neck + QPointF(30, -4);
    dreamer.handR = dreamer.neck + QPointF(44, -24);
    DrawPerson(p, dreamer);
}

void DrawEightOfCups(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    // A night sky over dark ground, horizon at y = 236, with stars, a crescent and a rocky ridge
    // standing on that line.
    Backdrop(p, size, color::Night, QColor(0x6e, 0x64, 0x5c), 236);
    StarrySky(p, size, 12, 150);
    Fill(p, CrescentPath(QPointF(190, 58), 24, QPointF(10, -6)), QColor(0xf3, 0xe6, 0xa8), 1.8);
    Fill(p, RidgePath(-4, w + 4, 236, {{0, 40}, {50, 116}, {100, 60}, {156, 136}, {206, 72}, {w, 104}}), color::Rock,
         1.8);
    // The path climbs from the cups toward the ridge, and the traveller stands on it.
    QPainterPath track(QPointF(96, 300));
    track.cubicTo(QPointF(150, 280), QPointF(140, 250), QPointF(186, 232));
    StrokePath(p, track, 8, QColor(0x9a, 0x8e, 0x80));
    // The water band begins at y = 312, just below the cups' feet at 310.
    WaterBand(p, size, 312, QColor(0x4a, 0x6a, 0x9a));
    // A small hooded traveller from behind, the right hand lowered to hold the staff stroked next.
    Pose traveller = StandingPose(QPointF(178, 178), 0.85, QColor(0xb8, 0x3a, 0x2e), true);
    traveller.fromBehind = true;
    traveller.hood = traveller.robe;
    traveller.handR = traveller.neck + QPointF(18, 28);
    DrawPerson(p, traveller);
    Stroke(p, QPointF(198, 168), QPointF(192, 262), 2.5, color::Earth);
    // Five cups in a row and three stacked on them, a gap where one is missing.
    for (int i = 0; i < 5; ++i)
        StandingCup(p, QPointF(22 + i * 24, 310), 30);
    for (const qreal x : {34.0, 58.0, 106.0})
        StandingCup(p, QPointF(x, 282), 30);
}

void DrawNineOfCups(QPainter& p, QSizeF size) {
    const QColor cloth(0x3f, 0x74, 0xbd);
    Backdrop(p, size, YellowSky, QColor(0xc9, 0xb6, 0x8a), 300);
    const QPointF centre(124, 300);
    const qreal radius = 118;
    // A half disc of radius 118 centred on (124, 300). It spans x = 6 to 242 and rises to y = 182.
    QPainterPath drape(centre + QPointF(-radius, 0));
    drape.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 180, -180);
    drape.closeSubpath();
    Fill(p, drape, cloth, 2.0);
    p.save();
    // The clip keeps the fold lines inside the half disc. Without it the lines, drawn from y =
    // 170, would stick out above the arc.
    p.setClipPath(drape);
    p.setPen(QPen(cloth.darker(120), 2));
    // Seven folds at 6 + i × 29.5, from x = 35.5 to 212.5.
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(centre.x() - radius + i * radius / 4, 170),
                   QPointF(centre.x() - radius + i * radius / 4, 300));
    p.restore();
    // Nine cups at angles 162° down to 18° in 18° steps, set on the drape's arc. The sine is
    // negated because y grows downward. The fifth, at 90°, stands on the top of the arc at (124,
    // 182).
    for (int i = 0; i < 9; ++i) {
        const qreal a = qDegreesToRadians(162.0 - i * 18.0);
        StandingCup(p, centre + QPointF(std::cos(a), -std::sin(a)) * radius, 30);
    }
    Bench(p, QRectF(70, 262, 108, 10), 318, color::Earth);
    // The host sits on the bench with knees spread and arms folded, each hand ending past the
    // other elbow.
    Pose host;
    host.scale = 1.5;
    host.head = {124, 180};
    host.neck = {124, 204};
    host.hip = {124, 262};
    host.kneeL = {104, 276};
    host.footL = {100, 320};
    host.kneeR = {144, 276};
    host.footR = {148, 320};
    host.elbowL = {98, 238};
    host.handL = {140, 232};
    host.elbowR = {150, 238};
    host.handR = {108, 232};
    host.robe = color::White;
    host.legs = color::Red;
    host.mood = Mood::Smile;
    DrawPerson(p, host);
    // A red cap over the head's top, drawn after the figure so it lies on the hair.
    QPainterPath cap(QPointF(108, 170));
    cap.cubicTo(QPointF(106, 150), QPointF(142, 150), QPointF(140, 170));
    cap.closeSubpath();
    Fill(p, cap, color::Red, 1.5);
}

void DrawTenOfCups(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    const QColor meadow(0x8f, 0xb8, 0x6a);
    p.fillRect(QRectF(QPointF(0, 0), size), color::Sky);
    // The rainbow and the cup arch share this centre.
    const QPointF centre(w / 2, 236);
    Rainbow(p, centre, 96, 6.5);
    QPainterPath hills(QPointF(0, 360));
    hills.lineTo(0, 254);
    hills.cubicTo(QPointF(60, 238), QPointF(120, 258), QPointF(170, 246));
    hills.cubicTo(QPointF(200, 240), QPointF(230, 242), QPointF(w, 248));
    hills.lineTo(w, 360);
    hills.closeSubpath();
    Fill(p, hills, meadow, 1.5);
    House(p, QRectF(200, 226, 26, 18), color::White, color::Red);
    QPainterPath river(QPointF(150, 254));
    river.cubicTo(QPointF(200, 272), QPointF(120, 296), QPointF(240, 360));
    StrokePath(p, river, 9, color::Water);
    // Ten cups on an ellipse 106 wide and 148 high in radius. The angles run from 170° to 10° in
    // steps of 160 / 9. The first lands at about (w / 2 - 104.4, 210.3).
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(170.0 - i * 160.0 / 9);
        DrawCup(p, centre + QPointF(106 * std::cos(a), -148 * std::sin(a)), 40);
    }
    // The couple from behind, an arm round each other and the other raised to the rainbow.
    Pose man = StandingPose(QPointF(74, 244), 0.95, QColor(0x4a, 0x78, 0xb8), false);
    man.fromBehind = true;
    man.legs = QColor(0xc0, 0x45, 0x3a);
    man.elbowL = man.neck + QPointF(-18, -6);
    man.handL = man.neck + QPointF(-24, -34);
    man.elbowR = man.neck + QPointF(14, 22);
    man.handR = man.neck + QPointF(26, 26);
    DrawPerson(p, man);
    Pose woman = StandingPose(QPointF(104, 248), 0.92, QColor(0xe8, 0x7a, 0x6a), true);
    woman.fromBehind = true;
    woman.hair = QColor(0xd8, 0xb0, 0x60);
    woman.elbowR = woman.neck + QPointF(18, -6);
    woman.handR = woman.neck + QPointF(24, -34);
    woman.elbowL = woman.neck + QPointF(-14, 22);
    woman.handL = woman.neck + QPointF(-24, 24);
    DrawPerson(p, woman);
    // The children dance hand in hand.
    for (const int side : {-1, 1}) {
        // One child on each side of x = 176. The one on the right is drawn as a girl.
        Pose child = StandingPose(QPointF(176 + side * 16, 284), 0.6, side < 0 ? color::White : color::Gold, side > 0);
        // fromBehind is set explicitly, so the children face the viewer.
        child.fromBehind = false;
        (side < 0 ? child.handR : child.handL) = QPointF(176, 310);
        (side < 0 ? child.elbowR : child.elbowL) = child.neck + QPointF(-side * -8, 12);
        (side < 0 ? child.handL : child.handR) = child.neck + QPointF(side * 16, -12);
        (side < 0 ? child.kneeL : child.kneeR) = child.hip + QPointF(side * 12, 8);
        (side < 0 ? child.footL : child.footR) = child.hip + QPointF(side * 20, 16);
        // Each child's inner hand is set to (176, 310), so the two hands meet. The outer hand is
        // raised and the outer leg kicks out away from the centre.
        DrawPerson(p, child);
    }
}

} // namespace cardart
