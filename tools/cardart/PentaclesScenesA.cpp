// Ace to Five of Pentacles.
#include "PentaclesScenes.h"

#include "SceneKit.h"
#include "ScenePlaces.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"
#include "SuitScenes.h"

#include <QPainter>

namespace cardart {

namespace {

// File-local colours: the ace's grass and the four's seat.
const QColor Meadow(0x8f, 0xb8, 0x6a);
const QColor Stone(0xbd, 0xb6, 0xae);

// A coin lying flat, seen from a little above.
void flatCoin(QPainter& p, QPointF centre, qreal height) {
    // Translating before scaling squashes the coin about its own centre to 0.4 of its height.
    // restore undoes both, so later drawing is unaffected.
    p.save();
    p.translate(centre);
    p.scale(1, 0.4);
    DrawPentacle(p, QPointF(0, 0), height);
    p.restore();
}

} // namespace

void DrawAceOfPentacles(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, color::Sky, Meadow, 236);
    Fill(p, RidgePath(90, 210, 236, {{110, 40}, {150, 76}, {190, 30}}), QColor(0xe6, 0xec, 0xf2), 1.5);
    // A hedge with an arch in it; the path runs through to the mountains.
    QPainterPath hedge;
    // A band from y 232 to 282, 2 past each side.
    hedge.addRect(QRectF(-2, 232, w + 4, 50));
    // The doorway has straight sides at x 128 and 168 up to y 246. An arc then runs from left to
    // right over the top (start 180, sweep -180) and peaks at y 226.
    QPainterPath opening(QPointF(128, 284));
    opening.lineTo(128, 246);
    opening.arcTo(QRectF(128, 226, 40, 40), 180, -180);
    opening.lineTo(168, 284);
    opening.closeSubpath();
    QPainterPath arch;
    // A tall rounded block, 116..180 by 200..284, raising the hedge into an arch around the
    // doorway.
    arch.addRoundedRect(QRectF(116, 200, 64, 84), 32, 32);
    // Union first, then the doorway cut out, so the opening goes through both the band and the
    // raised arch.
    Fill(p, hedge.united(arch).subtracted(opening), color::LeafDark, 1.8);
    for (const QPointF& rose : {QPointF(124, 214), QPointF(148, 204), QPointF(172, 214), QPointF(30, 248)})
        Rose(p, rose, 7, color::Red, color::Gold);
    // The path starts between the doorway posts (130 to 166) and widens to 96..196 at the bottom.
    FillPolygon(p, {QPointF(130, 284), QPointF(166, 284), QPointF(196, 362), QPointF(96, 362)},
                QColor(0xe6, 0xd6, 0xae), 1.5);
    // Three flowers, each with a stem from y 350 to 310, a leaf at 334 and a white star with a
    // gold centre at 304.
    for (const qreal x : {24.0, 60.0, 214.0}) {
        Stroke(p, QPointF(x, 350), QPointF(x, 310), 2, color::Leaf);
        Fill(p, LeafPath(QPointF(x, 334), 16, 5, -40), color::Leaf, 1.0);
        Fill(p, StarPath(QPointF(x, 304), 6, 10, 4), color::White, 1.2);
        FillEllipse(p, QPointF(x, 304), 2.5, 2.5, color::Gold, 0);
    }
    const QPointF coin(124, 104);
    // A pale disc painted before the coin, as a glow behind it.
    FillEllipse(p, coin, 70, 70, color::GoldLight.lighter(115), 0);
    DrawPentacle(p, coin, 116);
    // The hand is aimed 58 below the coin's centre, at (124,162).
    HandFromCloud(p, QRectF(-26, 150, 96, 44), coin + QPointF(0, 58), 0.95);
}

void DrawTwoOfPentacles(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    // No Backdrop here; the sea and the ground are painted over this plain sky.
    p.fillRect(QRectF(QPointF(0, 0), size), color::Sky);
    // Tall waves, each rising to a crest that curls over, a ship riding two of them.
    QPainterPath sea(QPointF(-2, 260));
    // The outline climbs the left edge to y 196, then draws three waves, each 84 wide.
    sea.lineTo(-2, 196);
    for (int i = 0; i < 3; ++i) {
        // Wave i starts at x = i*84 - 2 and peaks at x + 60. So the crests are at 58, 142 and 226,
        // and the waves end at 82, 166 and 250.
        const qreal x = i * 84 - 2;
        sea.quadTo(QPointF(x + 40, 196), QPointF(x + 60, 130));
        sea.quadTo(QPointF(x + 70, 150), QPointF(x + 84, 196));
    }
    sea.lineTo(w + 2, 260);
    sea.closeSubpath();
    Fill(p, sea, color::Water, 1.8);
    for (int i = 0; i < 3; ++i) {
        // i*84 + 58 is the crest found above, so each foam curl rises from 26 below its wave's
        // peak and curls over it.
        const QPointF crest(i * 84 + 58, 130);
        QPainterPath foam(crest + QPointF(-18, 26));
        foam.quadTo(crest + QPointF(-6, 4), crest + QPointF(4, 2));
        foam.quadTo(crest + QPointF(10, 8), crest + QPointF(4, 12));
        StrokePath(p, foam, 3, color::White);
    }
    Ship(p, QPointF(36, 168), 40, color::White);
    Ship(p, QPointF(212, 172), 34, color::White);
    // Covers the sea's bottom edge at 260, so the line at 258 is the shore.
    p.fillRect(QRectF(0, 258, w, 110), QColor(0xd7, 0xe2, 0xb8));
    p.setPen(InkPen(1.5));
    p.drawLine(QPointF(0, 258), QPointF(w, 258));
    Pose dancer = StandingPose(QPointF(124, 150), 1.3, color::Red, false);
    dancer.kneeR = QPointF(146, 236);
    dancer.footR = QPointF(140, 262);
    dancer.kneeL = QPointF(112, 250);
    dancer.footL = QPointF(110, 280);
    dancer.elbowL = QPointF(98, 206);
    dancer.handL = QPointF(84, 196);
    dancer.elbowR = QPointF(150, 206);
    dancer.handR = QPointF(166, 188);
    dancer.legs = QColor(0xe6, 0xc3, 0x5c);
    DrawPerson(p, dancer);
    QPainterPath hat;
    // A crown 24 wide centred on 124, its brim ellipse at its foot, y 134.
    hat.addRect(QRectF(112, 96, 24, 38));
    Fill(p, hat, color::Red.darker(120), 1.5);
    FillEllipse(p, QPointF(124, 134), 20, 4, color::Red.darker(120), 1.5);
    // The two coins in the loops of a ribbon turned like the sign of the infinite.
    StrokePath(p, LemniscatePath(QPointF(124, 176), 150), 3.5, color::Leaf);
    // The coins stand 44 either side of 124, in the ribbon's two loops.
    DrawPentacle(p, QPointF(80, 176), 42);
    DrawPentacle(p, QPointF(168, 176), 42);
    // The hands are redrawn after the coins so they grip over them.
    FillEllipse(p, dancer.handL, 4.5, 4.5, color::Skin, 1.5);
    FillEllipse(p, dancer.handR, 4.5, 4.5, color::Skin, 1.5);
}

void DrawThreeOfPentacles(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0xd8, 0xd2, 0xc8), QColor(0x9c, 0x92, 0x88), 300);
    p.save();
    // Mortar lines every 24 from y 24 to 288; save and restore keep this pen from carrying on.
    p.setPen(QPen(QColor(0xb8, 0xb0, 0xa4), 1.2));
    for (qreal y = 24; y < 300; y += 24)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    p.restore();
    // A pointed arch being carved, three coins set in its head.
    QPainterPath arch(QPointF(40, 300));
    // The band is 24 thick. Outer sides at 40 and 208 rise to a point at y 20, inner sides at 64
    // and 184 to y 50, all closed as one shape.
    arch.lineTo(40, 150);
    arch.quadTo(QPointF(42, 60), QPointF(124, 20));
    arch.quadTo(QPointF(206, 60), QPointF(208, 150));
    arch.lineTo(208, 300);
    arch.lineTo(184, 300);
    arch.lineTo(184, 156);
    arch.quadTo(QPointF(182, 80), QPointF(124, 50));
    arch.quadTo(QPointF(66, 80), QPointF(64, 156));
    arch.lineTo(64, 300);
    arch.closeSubpath();
    Fill(p, arch, QColor(0xc8, 0xc0, 0xb2), 2.0);
    // A dark interior inside the inner sides (66 to 182), starting at y 100. Above that, the
    // arch's head keeps the backdrop, where the three coins go.
    p.fillRect(QRectF(66, 100, 116, 200), QColor(0x5a, 0x52, 0x58));
    DrawPentacle(p, QPointF(124, 78), 28);
    DrawPentacle(p, QPointF(104, 112), 28);
    DrawPentacle(p, QPointF(144, 112), 28);
    Bench(p, QRectF(150, 240, 86, 10), 330, color::Earth);
    Pose mason = StandingPose(QPointF(196, 144), 1.0, QColor(0x6b, 0x8f, 0xbf), false);
    mason.elbowL = QPointF(176, 160);
    mason.handL = QPointF(168, 148);
    mason.legs = QColor(0x8a, 0x5e, 0x3a);
    DrawPerson(p, mason);
    // A chisel: a handle running up-left from 6 below the hand, with a blade beyond it. For handL
    // (168,148) the handle runs (166,154) to (154,142), and the blade corners are (150,134),
    // (160,138) and (154,146).
    Stroke(p, mason.handL + QPointF(-2, 6), mason.handL + QPointF(-14, -6), 3, color::Earth);
    FillPolygon(p, {mason.handL + QPointF(-18, -14), mason.handL + QPointF(-8, -10), mason.handL + QPointF(-14, -2)},
                color::Steel, 1.2);
    Pose monk = StandingPose(QPointF(48, 196), 1.05, QColor(0x8a, 0x5e, 0x3a), true);
    // The hood takes the robe's colour, so they read as one garment.
    monk.hood = monk.robe;
    monk.elbowR = monk.neck + QPointF(16, 22);
    monk.handR = monk.neck + QPointF(22, 32);
    DrawPerson(p, monk);
    Pose patron = StandingPose(QPointF(104, 196), 1.05, QColor(0xe0, 0x7a, 0x2a), true);
    patron.hair = QColor(0x3a, 0x2a, 0x22);
    patron.elbowL = patron.neck + QPointF(-14, 22);
    patron.handL = patron.neck + QPointF(0, 36);
    patron.elbowR = patron.neck + QPointF(16, 22);
    patron.handR = patron.neck + QPointF(30, 30);
    DrawPerson(p, patron);
    // The drawings: a sheet held open with an arch sketched on it.
    const QRectF sheet(patron.handL.x() - 2, patron.handL.y() - 26, 36, 28);
    QPainterPath paper;
    paper.addRect(sheet);
    Fill(p, paper, color::White, 1.5);
    p.save();
    p.setPen(QPen(color::Night, 1.2));
    // Qt angles are in sixteenths of a degree, so 0 to 180*16 draws the top half of an ellipse: an
    // arch sketched on the sheet.
    p.drawArc(sheet.adjusted(8, 6, -8, 14), 0, 180 * 16);
    p.drawLine(sheet.topLeft() + QPointF(6, 22), sheet.topRight() + QPointF(-6, 22));
    p.restore();
    FillEllipse(p, patron.handL, 3.8, 3.8, color::Skin, 1.5);
    FillEllipse(p, patron.handR, 3.8, 3.8, color::Skin, 1.5);
}

void DrawFourOfPentacles(QPainter& p, QSizeF size) {
    Backdrop(p, size, color::Sky, QColor(0xb4, 0xae, 0xa6), 212);
    for (int i = 0; i < 6; ++i) {
        // Six houses 44 apart from x = -6. Odd ones start 12 lower and are 12 shorter, so every
        // base meets at y 212, the value passed to Backdrop. Roofs are brown where i is 0 or 3 and
        // red otherwise.
        const qreal x = -6 + i * 44;
        House(p, QRectF(x, 168 + (i % 2) * 12, 34, 44 - (i % 2) * 12), QColor(0xd8, 0xd0, 0xc0),
              i % 3 ? color::Red : QColor(0x8a, 0x5e, 0x3a));
    }
    QPainterPath seat;
    // Seat block 70..178 by 200..312, painted before the figure.
    seat.addRect(QRectF(70, 200, 108, 112));
    Fill(p, seat, Stone.darker(110), 1.8);
    Pose miser;
    miser.scale = 1.4;
    miser.head = {124, 142};
    miser.neck = {124, 164};
    miser.hip = {124, 232};
    miser.kneeL = {104, 248};
    miser.footL = {102, 306};
    miser.kneeR = {144, 248};
    miser.footR = {146, 306};
    miser.elbowL = {92, 202};
    miser.handL = {106, 196};
    miser.elbowR = {156, 202};
    miser.handR = {142, 196};
    miser.robe = color::Red;
    miser.legs = QColor(0x4a, 0x78, 0xb8);
    // The coins under the feet go before the figure, so its legs cover them.
    flatCoin(p, QPointF(100, 312), 40);
    flatCoin(p, QPointF(148, 312), 40);
    DrawPerson(p, miser);
    // After the figure come the held coin, then the hands over it, then the crown and the coin
    // above it, and last the shoes.
    DrawPentacle(p, QPointF(124, 192), 44);
    FillEllipse(p, miser.handL, 5, 5, color::Skin, 1.5);
    FillEllipse(p, miser.handR, 5, 5, color::Skin, 1.5);
    Crown(p, QPointF(124, 122), 34, 0);
    DrawPentacle(p, QPointF(124, 88), 38);
    FillEllipse(p, miser.footL, 6, 4, color::Ink.lighter(150), 1.2);
    FillEllipse(p, miser.footR, 6, 4, color::Ink.lighter(150), 1.2);
}

void DrawFiveOfPentacles(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0x2d, 0x35, 0x5e), color::White, 256);
    QPainterPath wall;
    // x runs from 128 to w + 2 (128 + w - 126) and the top is -2, so the wall runs off the right
    // and top edges.
    wall.addRect(QRectF(128, -2, w - 126, 258));
    Fill(p, wall, QColor(0x55, 0x50, 0x5a), 1.8);
    const QRectF window(144, 26, 90, 160);
    GlassWindow(p, window,
                {QColor(0xf3, 0xd3, 0x7a), QColor(0xe8, 0xa0, 0x50), QColor(0xe8, 0xa0, 0x50), QColor(0xf3, 0xd3, 0x7a),
                 QColor(0xf3, 0xd3, 0x7a), QColor(0xe8, 0xa0, 0x50)});
    for (const QPointF& at :
         {QPointF(170, 64), QPointF(208, 64), QPointF(189, 104), QPointF(170, 146), QPointF(208, 146)})
        DrawPentacle(p, at, 30);
    // Snow comes after the window and wall so its flakes fall over them.
    Snow(p, QRectF(0, 0, w, 250), 46);
    // A woman wrapped in a shawl leads; a man on crutches, bandaged, limps after her.
    Pose woman = StandingPose(QPointF(160, 214), 1.0, QColor(0x8a, 0x7a, 0x6e), true);
    woman.head += QPointF(4, 4);
    woman.hood = QColor(0x6b, 0x45, 0x2e);
    // Both hands come back across the neck, crossed, holding the shawl.
    woman.elbowL = woman.neck + QPointF(-4, 20);
    woman.handL = woman.neck + QPointF(8, 22);
    woman.elbowR = woman.neck + QPointF(10, 22);
    woman.handR = woman.neck + QPointF(-4, 26);
    DrawPerson(p, woman);
    Pose lame = StandingPose(QPointF(76, 200), 1.15, QColor(0x8c, 0x8c, 0x94), false);
    lame.head += QPointF(6, 6);
    lame.legs = QColor(0x9a, 0x98, 0x9e);
    lame.elbowL = QPointF(54, 240);
    lame.handL = QPointF(52, 258);
    lame.elbowR = QPointF(100, 240);
    lame.handR = QPointF(102, 258);
    lame.kneeR = QPointF(90, 284);
    lame.footR = QPointF(96, 296);
    // For side -1 and 1, a crutch starts 18 out from the neck and splays 8 further out, down to 4
    // below the foot, with a 10-wide crosspiece at the top. The crutches are drawn before the
    // figure, so its body covers their tops.
    for (const int side : {-1, 1}) {
        const QPointF pit = lame.neck + QPointF(side * 18, 12);
        Stroke(p, pit, QPointF(pit.x() + side * 8, lame.footL.y() + 4), 3, color::Earth);
        Stroke(p, pit + QPointF(-side * 4, 0), pit + QPointF(side * 6, 0), 3, color::Earth);
    }
    DrawPerson(p, lame);
    // A bandage across the head, drawn last, its right end 4 higher than its left.
    Stroke(p, lame.head + QPointF(-11, -6), lame.head + QPointF(11, -10), 3.5, color::White);
}

} // namespace cardart
