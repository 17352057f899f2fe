// Six to Ten of Swords.
#include "SwordsScenes.h"

#include "SceneKit.h"
#include "ScenePlaces.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"
#include "SuitScenes.h"

#include <QPainter>

namespace cardart {

// Only the width of size is read. Every vertical position is a fixed number, and later layers are
// painted over earlier ones, so the call order sets what hides what.
void DrawSixOfSwords(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, color::Sky, color::Water, 120);
    Fill(p, RidgePath(-4, w + 4, 120, {{0, 14}, {60, 24}, {130, 10}, {w, 20}}), color::Leaf, 1.5);
    for (const qreal x : {40.0, 70.0, 190.0})
        Tree(p, QPointF(x, 110), 10, 22);
    // Still water behind the boat, rough water on the side it has left.
    p.save();
    // The save and restore around the ripples keep this pale pen from carrying over to the emblems
    // and figures.
    p.setPen(QPen(color::Water.lighter(130), 2, Qt::SolidLine, Qt::RoundCap));
    // The grid has 6 rows of 3 ripples, spaced 34 apart. Odd rows shift 17 to the right to stagger
    // them, so row 1 with i = 0 starts at (167, 184). Each ripple is two quadratic arcs, one
    // rising and one dipping, 24 wide in all.
    for (int row = 0; row < 6; ++row)
        for (int i = 0; i < 3; ++i) {
            const QPointF at(150 + i * 34 + (row % 2) * 17, 150 + row * 34);
            QPainterPath ripple(at);
            ripple.quadTo(at + QPointF(6, -6), at + QPointF(12, 0));
            ripple.quadTo(at + QPointF(18, 6), at + QPointF(24, 0));
            p.drawPath(ripple);
        }
    p.restore();
    const qreal gunwale = 262;
    // Six blades stand at x 36 to 96, with their anchor 22 above the gunwale at y 240. Their
    // angles run 180 + (i − 2.5) × 3, from 172.5 to 187.5, a fan symmetric about 180. The boat,
    // painted last, covers their lower ends.
    for (int i = 0; i < 6; ++i)
        DrawSuitEmblem(p, Group::Swords, QPointF(36 + i * 12, gunwale - 22), 80, 180 + (i - 2.5) * 3);
    // The passengers sit low in the boat: nothing of them shows below its side.
    p.save();
    // Clipping to gunwale + 10 = 272 cuts off anything the seated poses place below that line. The
    // restore at the end lifts the clip before the ferryman is drawn.
    p.setClipRect(QRectF(0, 0, w, gunwale + 10));
    Pose mother = SeatedPose(QPointF(126, 196), 1.2, -1, QColor(0x6b, 0x8f, 0xbf));
    // The mother's head moves 10 left and 8 down from where SeatedPose put it.
    mother.head += QPointF(-10, 8);
    mother.hood = mother.robe.darker(115);
    DrawPerson(p, mother);
    Pose child = SeatedPose(QPointF(160, 226), 0.75, -1, color::Red);
    DrawPerson(p, child);
    p.restore();
    Pose ferryman = StandingPose(QPointF(206, 168), 1.0, QColor(0x8a, 0x5e, 0x3a), false);
    ferryman.elbowL = QPointF(198, 204);
    ferryman.handL = QPointF(208, 214);
    ferryman.elbowR = QPointF(224, 198);
    ferryman.handR = QPointF(218, 186);
    ferryman.legs = QColor(0x5a, 0x67, 0x75);
    DrawPerson(p, ferryman);
    // The pole goes from (214, 158) down to (238, 346). Both hands are filled again afterwards so
    // they show on top of it.
    Stroke(p, QPointF(214, 158), QPointF(238, 346), 3, color::Earth);
    FillEllipse(p, ferryman.handL, 3.6, 3.6, color::Skin, 1.5);
    FillEllipse(p, ferryman.handR, 3.6, 3.6, color::Skin, 1.5);
    // The boat is drawn last, a 204 by 30 rectangle starting at the gunwale, so it covers the
    // blades and the lower bodies.
    Boat(p, QRectF(26, gunwale, 204, 30), QColor(0x8a, 0x5e, 0x3a));
}

void DrawSevenOfSwords(QPainter& p, QSizeF size) {
    // The same 206 goes to the backdrop and to all three tents.
    Backdrop(p, size, YellowSky, QColor(0xc9, 0xb6, 0x8a), 206);
    Tent(p, QPointF(40, 130), 76, 206, QColor(0xd8, 0x8a, 0x3a));
    Tent(p, QPointF(104, 152), 56, 206, color::Red);
    Tent(p, QPointF(216, 140), 68, 206, QColor(0x6b, 0x8f, 0xbf));
    for (const qreal x : {38.0, 70.0})
        DrawSuitEmblem(p, Group::Swords, QPointF(x, 276), 96, 180);
    // Tiptoeing off with an armful of swords, looking back at the camp.
    Pose thief = StandingPose(QPointF(150, 152), 1.3, QColor(0xc0, 0x45, 0x3a), false);
    // Every limb is placed by hand after StandingPose, and the hip shifts 8 to the right, giving a
    // stride to the left with the legs spread.
    thief.hip += QPointF(8, 0);
    thief.kneeL = QPointF(140, 248);
    thief.footL = QPointF(120, 272);
    thief.kneeR = QPointF(184, 240);
    thief.footR = QPointF(192, 276);
    thief.elbowL = QPointF(138, 214);
    thief.handL = QPointF(156, 222);
    thief.elbowR = QPointF(176, 200);
    thief.handR = QPointF(156, 198);
    thief.head += QPointF(-5, 0);
    thief.legs = QColor(0xe6, 0xc3, 0x5c);
    thief.mood = Mood::Smirk;
    DrawPerson(p, thief);
    // The cap is a dome over the head, 28 wide at its base, with control points 20 above that
    // base. closeSubpath draws the flat bottom edge.
    QPainterPath cap(thief.head + QPointF(-14, -4));
    cap.cubicTo(thief.head + QPointF(-14, -24), thief.head + QPointF(14, -24), thief.head + QPointF(14, -4));
    cap.closeSubpath();
    Fill(p, cap, color::Red.darker(115), 1.5);
    // Five blades step 3 right and 7 down, with angles 76, 81, 86, 91 and 96, so they fan across
    // the body. The hands are filled again after them.
    for (int i = 0; i < 5; ++i)
        HeldEmblem(p, Group::Swords, QPointF(150 + i * 3, 194 + i * 7), 110, 76 + i * 5, 0);
    FillEllipse(p, thief.handL, 4.8, 4.8, color::Skin, 1.5);
    FillEllipse(p, thief.handR, 4.8, 4.8, color::Skin, 1.5);
}

void DrawEightOfSwords(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0xb9, 0xc4, 0xcc), QColor(0x8a, 0x9a, 0x6a), 220);
    // The cliff polygon rises from (140, 222) to (160, 120) and runs out 2 beyond the right edge,
    // so its outline falls outside the panel.
    QPainterPath cliff(QPointF(140, 222));
    cliff.lineTo(160, 120);
    cliff.lineTo(w + 2, 100);
    cliff.lineTo(w + 2, 222);
    cliff.closeSubpath();
    Fill(p, cliff, color::Rock, 1.8);
    Castle(p, QPointF(206, 112), 54, QColor(0xd8, 0xd0, 0xc0));
    for (const QRectF& pool : {QRectF(10, 300, 70, 16), QRectF(150, 320, 90, 18), QRectF(60, 336, 70, 14)}) {
        QPainterPath water;
        water.addEllipse(pool);
        Fill(p, water, color::Water, 1.5);
    }
    // Three blades on the left, four on the right and one smaller blade at (200, 212) make eight.
    for (const qreal x : {24.0, 52.0, 80.0})
        DrawSuitEmblem(p, Group::Swords, QPointF(x, 244), 120, 180);
    for (const qreal x : {164.0, 188.0, 212.0, 236.0})
        DrawSuitEmblem(p, Group::Swords, QPointF(x, 250), 120, 180);
    DrawSuitEmblem(p, Group::Swords, QPointF(200, 212), 90, 180);
    // Bound and blindfolded, she stands among the blades.
    Pose captive = StandingPose(QPointF(124, 142), 1.3, QColor(0xc0, 0x45, 0x3a), true);
    // The arms mirror each other about the neck, ±14 at the elbows and ±10 at the hands, so both
    // hands meet in front of the body.
    captive.elbowL = captive.neck + QPointF(-14, 24);
    captive.handL = captive.neck + QPointF(-10, 44);
    captive.elbowR = captive.neck + QPointF(14, 24);
    captive.handR = captive.neck + QPointF(10, 44);
    DrawPerson(p, captive);
    // The blindfold is a band 4.5 wide across the head, 11 to each side and 2 above its centre.
    Stroke(p, captive.head + QPointF(-11, -2), captive.head + QPointF(11, -2), 4.5, color::White);
    // Four cords lie at neck.y + 14, 28, 42 and 56, each spanning x 100 to 148 about the x of 124
    // given to StandingPose, and each drops 4 across its length.
    for (int i = 0; i < 4; ++i) {
        const qreal y = captive.neck.y() + 14 + i * 14;
        Stroke(p, QPointF(124 - 24, y), QPointF(124 + 24, y + 4), 3, QColor(0xe6, 0xdc, 0xc4));
    }
}

void DrawNineOfSwords(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    // The whole panel is filled dark, with no backdrop.
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0x1f, 0x1c, 0x26));
    // Hilts on alternate sides, so the guards of neighbouring blades do not run together.
    for (int i = 0; i < 9; ++i)
        DrawSuitEmblem(p, Group::Swords, QPointF(124, 30 + i * 21), 114, i % 2 ? -90 : 90);
    // The bed runs 2 past each side edge from y 262. The four panels below it sit at x 14, 72, 130
    // and 188, each 44 by 40.
    QPainterPath bed;
    bed.addRect(QRectF(-2, 262, w + 4, 100));
    Fill(p, bed, QColor(0x8a, 0x5e, 0x3a), 2.0);
    p.save();
    p.setPen(QPen(QColor(0x6a, 0x46, 0x2a), 2));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(14 + i * 58, 300, 44, 40));
    p.restore();
    // Sitting up in bed, face buried in the hands.
    Pose sleeper;
    // The Pose is default-built and every joint is set here. Knees and feet share points, so the
    // legs read as one shape in side view.
    sleeper.scale = 1.4;
    sleeper.head = {98, 190};
    sleeper.neck = {90, 206};
    sleeper.hip = {84, 262};
    sleeper.kneeL = sleeper.kneeR = {140, 256};
    sleeper.footL = sleeper.footR = {196, 266};
    sleeper.elbowL = {102, 236};
    // Both hands are raised to within a few units of the head at (98, 190), putting the face in
    // the hands.
    sleeper.handL = {104, 192};
    sleeper.elbowR = {112, 234};
    sleeper.handR = {110, 198};
    sleeper.robe = color::White;
    sleeper.hair = QColor(0x5a, 0x3b, 0x28);
    DrawPerson(p, sleeper);
    // The quilt over the knees: squares of roses and of stars.
    QPainterPath quilt(QPointF(96, 250));
    // The top edge arches over the knees to (170, 248) and then runs flat to 2 past the right
    // edge. The bottom edge sits at 290.
    quilt.quadTo(QPointF(136, 234), QPointF(170, 248));
    quilt.lineTo(w + 2, 250);
    quilt.lineTo(w + 2, 290);
    quilt.lineTo(88, 290);
    quilt.closeSubpath();
    p.save();
    // The squares are clipped to the quilt, so cells that stick out of the outline are cut off.
    p.setClipPath(quilt);
    // The grid is 10 columns by 2 rows of 20 by 27 cells starting at (86, 236). (i + row) is even
    // for roses, which gives a checkerboard. For example, cell (0, 0) is a rose centred at (96,
    // 249.5) and cell (1, 0) is a star.
    for (int i = 0; i < 10; ++i)
        for (int row = 0; row < 2; ++row) {
            const QRectF square(86 + i * 20, 236 + row * 27, 20, 27);
            const bool rose = (i + row) % 2 == 0;
            p.fillRect(square, rose ? QColor(0xf0, 0xe4, 0xd0) : QColor(0x3f, 0x5e, 0x9e));
            if (rose)
                Rose(p, square.center(), 6, color::Red, color::Gold);
            else
                Fill(p, StarPath(square.center(), 5, 6, 2.6), color::Gold, 1.0);
        }
    p.restore();
    // This runs after the restore, so the outline is not clipped by its own path. A transparent
    // colour keeps the squares visible.
    Fill(p, quilt, Qt::transparent, 2.0);
}

void DrawTenOfSwords(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    // A black sky breaking into a yellow dawn over the water.
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0x1c, 0x1a, 0x22));
    // The four bands go from dark to light.
    const QColor dawn[] = {QColor(0x3a, 0x2e, 0x4a), QColor(0x8a, 0x4a, 0x4a), QColor(0xe0, 0x8a, 0x4a),
                           QColor(0xf1, 0xc8, 0x5a)};
    // Band i starts at y 110 + 28i and is 120 − 28i tall, so the bands start at 110, 138, 166 and
    // 194 and all end at 230. Each one paints over the lower part of the one before, which makes
    // the sky lighten toward the horizon at 230.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(0, 110 + i * 28, w, 120 - i * 28), dawn[i]);
    Fill(p, RidgePath(-4, w + 4, 230, {{0, 12}, {70, 30}, {150, 10}, {w, 24}}), QColor(0x3a, 0x3e, 0x5a), 1.5);
    QPainterPath lake;
    // The lake fills y 230 to 280 and the shore fills 280 to 370, both 2 past the side edges.
    lake.addRect(QRectF(-2, 230, w + 4, 50));
    Fill(p, lake, QColor(0x5a, 0x7a, 0xa8), 1.5);
    QPainterPath shore;
    shore.addRect(QRectF(-2, 280, w + 4, 90));
    Fill(p, shore, QColor(0x9a, 0x8a, 0x70), 1.5);
    // Face down on the shore, a red cloth over him, ten blades in his back.
    Pose fallen;
    // The pose is built by hand lying flat: head at x 28, feet at x 226, with every y between 308
    // and 338.
    fallen.scale = 1.3;
    fallen.head = {28, 308};
    fallen.neck = {48, 308};
    fallen.hip = {132, 310};
    fallen.kneeL = fallen.kneeR = {180, 312};
    fallen.footL = {226, 310};
    fallen.footR = {226, 318};
    fallen.elbowL = {44, 330};
    fallen.handL = {18, 334};
    fallen.elbowR = {60, 330};
    fallen.handR = {36, 338};
    fallen.robe = QColor(0x3a, 0x34, 0x3e);
    fallen.legs = QColor(0x3a, 0x34, 0x3e);
    fallen.fromBehind = true;
    DrawPerson(p, fallen);
    // The cloth spans x 116 to 236 over the hip and legs. It is drawn after the figure so that it
    // covers them.
    QPainterPath cloth(QPointF(124, 298));
    cloth.quadTo(QPointF(170, 292), QPointF(232, 302));
    cloth.lineTo(236, 328);
    cloth.quadTo(QPointF(170, 334), QPointF(116, 326));
    cloth.closeSubpath();
    Fill(p, cloth, color::Red, 1.8);
    // Ten blades stand at x 54 to 162, spaced 12 apart. i % 3 − 1 cycles −1, 0, 1, so their angles
    // cycle 175, 180, 185.
    for (int i = 0; i < 10; ++i)
        DrawSuitEmblem(p, Group::Swords, QPointF(54 + i * 12, 272), 80, 180 + (i % 3 - 1) * 5);
}

} // namespace cardart
