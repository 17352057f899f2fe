// Ace to Five of Swords.
#include "SwordsScenes.h"

#include "SceneKit.h"
#include "ScenePlaces.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"
#include "SuitScenes.h"

#include <QPainter>

namespace cardart {

namespace {

const QColor StormSky(0x9a, 0xa6, 0xb4);
const QColor Bare(0x8a, 0x7f, 0x76);

} // namespace

void DrawAceOfSwords(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    p.fillRect(QRectF(QPointF(0, 0), size), color::Sky);
    // Peaks are given as (x, height above the base at 360), and the range starts and ends 4 px
    // beyond the panel so its closing edges fall outside the picture.
    Fill(p, RidgePath(-4, w + 4, 360, {{0, 60}, {40, 120}, {90, 70}, {150, 140}, {200, 80}, {w, 110}}), Bare, 2.0);
    // Six drops of gold fall in pairs on either side of the blade.
    for (const QPointF& drop :
         {QPointF(40, 60), QPointF(208, 50), QPointF(30, 150), QPointF(216, 160), QPointF(58, 210), QPointF(196, 230)})
        Yod(p, drop, 7, color::Gold);
    const QPointF hand(124, 248);
    // The centre is placed 0.34 × 226 ≈ 76.8 above the hand, the same grip HeldEmblem uses for
    // swords. That puts the point near y 58, just above the crown at 62.
    DrawSword(p, hand - QPointF(0, 0.34 * 226), 226);
    // The crown at the point, an olive branch hanging from one side and a palm from the other.
    const QPointF crown(124, 62);
    QPainterPath olive(crown + QPointF(-20, 4));
    olive.cubicTo(crown + QPointF(-40, 20), crown + QPointF(-44, 50), crown + QPointF(-36, 80));
    StrokePath(p, olive, 2, color::Earth);
    for (int i = 1; i <= 5; ++i)
        Fill(p, LeafPath(olive.pointAtPercent(i / 5.5), 12, 3.5, i % 2 ? 160 : 60), color::LeafDark, 1.0);
    QPainterPath palm(crown + QPointF(20, 4));
    palm.cubicTo(crown + QPointF(40, 20), crown + QPointF(46, 50), crown + QPointF(40, 82));
    StrokePath(p, palm, 2, color::Leaf);
    for (int i = 1; i <= 7; ++i)
        Fill(p, LeafPath(palm.pointAtPercent(i / 7.5), 16, 2.5, i % 2 ? 30 : 130), color::Leaf, 1.0);
    // The crown is drawn after both branches, so it covers the tops of their stems.
    Crown(p, crown, 56, 0);
    // The hand and cloud are painted last, over the sword's grip.
    HandFromCloud(p, QRectF(-24, 226, 100, 46), hand, 1.0);
}

void DrawTwoOfSwords(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, color::Night, QColor(0x4a, 0x6a, 0x9a), 190);
    Fill(p, CrescentPath(QPointF(210, 40), 18, QPointF(-8, -4)), QColor(0xf3, 0xe6, 0xa8), 1.5);
    // Each rock is a ridge with two peaks inside its rectangle, with heights measured up from the
    // rectangle's bottom.
    for (const QRectF& rock : {QRectF(20, 212, 36, 14), QRectF(190, 222, 46, 16)})
        Fill(p, RidgePath(rock.left(), rock.right(), rock.bottom(), {{rock.left() + 8, 14}, {rock.right() - 10, 10}}),
             Bare, 1.5);
    // A grey ground band starts at y 270, and an ink line marks its edge.
    p.fillRect(QRectF(0, 270, w, 90), QColor(0xb4, 0xae, 0xa6));
    p.setPen(InkPen(1.5));
    p.drawLine(QPointF(0, 270), QPointF(w, 270));
    QPainterPath bench;
    bench.addRect(QRectF(80, 236, 88, 70));
    Fill(p, bench, QColor(0xd8, 0xd0, 0xc0), 1.8);
    Pose seer;
    seer.scale = 1.3;
    seer.head = {124, 140};
    seer.neck = {124, 160};
    seer.hip = {124, 232};
    seer.kneeL = {110, 250};
    seer.footL = {108, 306};
    seer.kneeR = {138, 250};
    seer.footR = {140, 306};
    // Arms crossed over the chest, each hand on the grip of the sword resting on the other shoulder.
    seer.elbowL = {100, 200};
    seer.handL = {134, 186};
    seer.elbowR = {148, 200};
    seer.handR = {114, 186};
    seer.robe = color::White;
    seer.gown = true;
    seer.hair = QColor(0x5a, 0x3b, 0x28);
    DrawPerson(p, seer);
    // A white band 22 wide crosses the head 2 px above its centre, drawn over the face.
    Stroke(p, seer.head + QPointF(-11, -2), seer.head + QPointF(11, -2), 4.5, color::White);
    // The two swords are turned 34° either way from upright, with their grips in the crossed
    // hands.
    HeldEmblem(p, Group::Swords, seer.handR, 176, -34, 4.5);
    HeldEmblem(p, Group::Swords, seer.handL, 176, 34, 4.5);
}

void DrawThreeOfSwords(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    p.fillRect(QRectF(QPointF(0, 0), size), StormSky);
    DrawCloud(p, QRectF(-20, 20, 150, 50), QColor(0x6e, 0x76, 0x84));
    DrawCloud(p, QRectF(120, 40, 150, 46), QColor(0x7e, 0x86, 0x94));
    DrawCloud(p, QRectF(-10, 270, 120, 44), QColor(0x7e, 0x86, 0x94));
    DrawCloud(p, QRectF(140, 290, 130, 44), QColor(0x6e, 0x76, 0x84));
    Rain(p, QRectF(0, 60, w, 290), QColor(0xe6, 0xec, 0xf1));
    // Each blade enters the heart in front and comes out behind it.
    const QPointF heart(124, 196);
    const struct {
        QPointF centre;
        qreal angle;
    } blades[] = {{{124, 184}, 180}, {{112, 186}, 150}, {{136, 186}, 210}};
    // The split falls 20 px above the heart's centre. Blade parts below it are painted before the
    // heart, which covers them, and parts above it are painted after, over the heart.
    const QRectF above(0, 0, w, heart.y() - 20), below(0, heart.y() - 20, w, 400);
    p.save();
    // save and restore bracket each clip, so the second clip replaces the first instead of
    // intersecting with it.
    p.setClipRect(below);
    for (const auto& blade : blades)
        DrawSuitEmblem(p, Group::Swords, blade.centre, 200, blade.angle);
    p.restore();
    Heart(p, heart, 150, QColor(0xd0, 0x3a, 0x3a));
    p.save();
    p.setClipRect(above);
    for (const auto& blade : blades)
        DrawSuitEmblem(p, Group::Swords, blade.centre, 200, blade.angle);
    p.restore();
}

void DrawFourOfSwords(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    const QColor stone(0xc8, 0xc0, 0xb2);
    Backdrop(p, size, QColor(0xd8, 0xd2, 0xc8), QColor(0x9c, 0x92, 0x88), 300);
    p.save();
    p.setPen(QPen(QColor(0xb8, 0xb0, 0xa4), 1.2));
    // Mortar lines run every 24 px, from 24 down to 288.
    for (qreal y = 24; y < 300; y += 24)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    p.restore();
    GlassWindow(p, QRectF(18, 24, 64, 118),
                {QColor(0x5f, 0x8f, 0xcf), color::Red, color::Gold, QColor(0x5f, 0x8f, 0xcf), color::Leaf,
                 QColor(0x8a, 0x5a, 0xb0)});
    for (const qreal x : {132.0, 170.0, 208.0})
        DrawSuitEmblem(p, Group::Swords, QPointF(x, 108), 150, 180);
    QPainterPath tomb;
    tomb.addRect(QRectF(18, 246, 212, 80));
    Fill(p, tomb, stone, 2.0);
    QPainterPath lid;
    lid.addRect(QRectF(12, 238, 224, 12));
    // The lid overlaps the tomb's top by 4 px, is 6 px wider on each side and is drawn after it,
    // so its lower edge covers the tomb's top line.
    Fill(p, lid, stone.darker(108), 1.8);
    // Turned by -90, the sword lies on its side along the tomb's front with its point to the left.
    DrawSuitEmblem(p, Group::Swords, QPointF(124, 288), 150, -90);
    // The knight's stone likeness lies on the lid, hands joined in prayer.
    Pose knight;
    knight.scale = 1.05;
    knight.head = {42, 226};
    knight.neck = {58, 228};
    knight.hip = {132, 230};
    // Both knees, and feet only 4 px apart, keep the legs together as the figure lies along y 226
    // to 232.
    knight.kneeL = knight.kneeR = {170, 230};
    knight.footL = {206, 228};
    knight.footR = {206, 232};
    knight.elbowL = {82, 232};
    knight.handL = {86, 212};
    knight.elbowR = {94, 234};
    knight.handR = {88, 212};
    knight.robe = color::Steel;
    knight.legs = color::Steel;
    knight.hair = color::Steel.darker(115);
    knight.skin = QColor(0xd8, 0xd4, 0xcc);
    DrawPerson(p, knight);
}

void DrawFiveOfSwords(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, StormSky, QColor(0x9a, 0xa6, 0x7a), 210);
    // Ragged clouds: a rounded top, a bottom torn into points by the wind.
    for (const QRectF& cloud : {QRectF(-10, 20, 110, 30), QRectF(110, 44, 130, 26), QRectF(50, 96, 100, 22)}) {
        QPainterPath torn(cloud.bottomLeft());
        torn.cubicTo(cloud.topLeft() + QPointF(cloud.width() * 0.2, 0),
                     cloud.topRight() - QPointF(cloud.width() * 0.3, 0),
                     cloud.bottomRight() - QPointF(0, cloud.height() * 0.3));
        // There is one tooth for every 14 px of width; a cloud 110 wide gets 7.
        const int teeth = int(cloud.width() / 14);
        for (int i = 1; i <= teeth; ++i)
            torn.lineTo(cloud.right() - i * cloud.width() / teeth + (i % 2 ? cloud.width() / teeth / 2 : 0),
                        cloud.bottom() - (i % 2 ? 0 : cloud.height() * 0.35));
        torn.closeSubpath();
        Fill(p, torn, QColor(0xe6, 0xec, 0xf1), 1.2);
    }
    QPainterPath sea(QPointF(110, 210));
    sea.lineTo(w + 2, 210);
    sea.lineTo(w + 2, 250);
    // The shoreline curves from the right edge at y 250 back to x 110 on the horizon.
    sea.cubicTo(QPointF(200, 244), QPointF(150, 224), QPointF(110, 210));
    Fill(p, sea, QColor(0x4a, 0x6a, 0x9a), 1.5);
    for (const QPointF& crest : {QPointF(150, 218), QPointF(190, 226), QPointF(222, 218), QPointF(214, 238)})
        Fill(p, CrescentPath(crest, 5, QPointF(0, 3)), color::White, 1.0);
    // The two beaten ones walk off toward the shore, heads low.
    for (const auto& [x, robe] : {std::pair{166.0, QColor(0x8a, 0x5e, 0x3a)}, {200.0, QColor(0x4a, 0x78, 0xb8)}}) {
        // The figures are drawn at 0.5 scale, seen from behind, with their heads moved 3 px lower.
        Pose loser = StandingPose(QPointF(x, 200), 0.5, robe, false);
        loser.fromBehind = true;
        loser.head += QPointF(0, 3);
        DrawPerson(p, loser);
    }
    // The dropped swords lie almost flat, turned 84° and 100°.
    DrawSuitEmblem(p, Group::Swords, QPointF(142, 318), 90, 84);
    DrawSuitEmblem(p, Group::Swords, QPointF(196, 300), 90, 100);
    Pose victor = StandingPose(QPointF(80, 136), 1.35, QColor(0xd8, 0x8a, 0x3a), false);
    victor.legs = QColor(0x7c, 0xa8, 0x3c);
    victor.mood = Mood::Smirk;
    victor.elbowL = QPointF(54, 204);
    victor.handL = QPointF(46, 186);
    victor.elbowR = QPointF(110, 196);
    victor.handR = QPointF(116, 220);
    DrawPerson(p, victor);
    // The left hand carries two swords: the first is drawn without a hand (radius 0), and the
    // second, shifted by (3, 2), draws the hand over both grips.
    HeldEmblem(p, Group::Swords, victor.handL, 110, -28, 0);
    HeldEmblem(p, Group::Swords, victor.handL + QPointF(3, 2), 110, -12, 5);
    // At 180° the right hand's sword hangs point down.
    HeldEmblem(p, Group::Swords, victor.handR, 110, 180, 5);
}

} // namespace cardart
