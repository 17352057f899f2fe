// The Fool to the Empress.
#include "MajorScenes.h"

#include "SceneKit.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"

#include <QPainter>

#include <cmath>

namespace cardart {

void DrawFool(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    // The order sets the layering: sky, sun, mountains, sea band, cliff and grass come first, then
    // the figure and the dog, and each later call paints over the earlier ones.
    p.fillRect(QRectF(QPointF(0, 0), size), YellowSky);
    Rays(p, QPointF(196, 54), 30, 46, 16, color::Gold, 3);
    FillEllipse(p, QPointF(196, 54), 24, 24, QColor(0xff, 0xf4, 0xd0));
    // The ridge spans 0 to w and its last point sits at w, so the peaks reach the right edge at
    // any panel width.
    Fill(p, RidgePath(0, w, 310, {{0, 50}, {36, 116}, {70, 64}, {122, 150}, {168, 80}, {214, 132}, {w, 70}}),
         QColor(0xe6, 0xec, 0xf2), 1.5);
    p.fillRect(QRectF(0, 310, w, 50), QColor(0xbf, 0xcf, 0xe2));
    // The cliff runs from the bottom left up to y 262, along the brink and down to (180, 360); its
    // top curve uses exactly the same control points as the grass below.
    QPainterPath cliff(QPointF(0, 360));
    cliff.lineTo(0, 262);
    cliff.cubicTo(QPointF(60, 252), QPointF(130, 246), QPointF(172, 252));
    cliff.cubicTo(QPointF(190, 258), QPointF(184, 290), QPointF(168, 310));
    cliff.lineTo(180, 360);
    cliff.closeSubpath();
    Fill(p, cliff, QColor(0xa8, 0x7b, 0x52));
    // The grass repeats the cliff-top curve and then returns along a lower curve, so it forms a
    // strip lying on the brink with no gap between the two.
    QPainterPath grass(QPointF(0, 262));
    grass.cubicTo(QPointF(60, 252), QPointF(130, 246), QPointF(172, 252));
    grass.lineTo(168, 260);
    grass.cubicTo(QPointF(120, 256), QPointF(60, 262), QPointF(0, 272));
    grass.closeSubpath();
    Fill(p, grass, color::Leaf, 1.5);
    // The bundle on its stick, carried over the shoulder.
    Stroke(p, QPointF(124, 190), QPointF(64, 128), 3, color::Earth);
    // The stick ends at (64, 128), inside this ellipse centred at (60, 140) with radii 15 and 13,
    // so the bundle hides the stick's tip; the small triangle sits on the bundle's top.
    FillEllipse(p, QPointF(60, 140), 15, 13, QColor(0xb4, 0x4a, 0x3a));
    FillPolygon(p, {QPointF(56, 126), QPointF(64, 126), QPointF(60, 132)}, QColor(0xb4, 0x4a, 0x3a), 1.5);
    // Every joint is set by hand. The left foot is back at (94, 252) and the right foot forward at
    // (140, 250), a mid-stride pose facing the cliff edge near x 170.
    Pose fool;
    fool.scale = 1.3;
    fool.head = {116, 148};
    fool.neck = {114, 168};
    fool.hip = {116, 212};
    fool.kneeL = {104, 232};
    fool.footL = {94, 252};
    fool.kneeR = {130, 230};
    fool.footR = {140, 250};
    fool.elbowL = {104, 194};
    fool.handL = {112, 184};
    fool.elbowR = {132, 196};
    fool.handR = {146, 186};
    fool.robe = QColor(0x3f, 0x6f, 0xa8);
    fool.legs = QColor(0xe6, 0xc3, 0x5c);
    fool.hair = QColor(0xd8, 0xb0, 0x60);
    DrawPerson(p, fool);
    // The rose lands just right of the right hand at (146, 186), and the red leaf at (106, 132)
    // sits beside the head at (116, 148).
    Rose(p, QPointF(150, 180), 7, color::White, color::GoldLight);
    Fill(p, LeafPath(QPointF(106, 132), 30, 6, -150), color::Red, 1.2);
    // The little white dog leaping at his heels.
    Stroke(p, QPointF(62, 240), QPointF(54, 252), 3, color::White);
    Stroke(p, QPointF(80, 236), QPointF(86, 250), 3, color::White);
    Stroke(p, QPointF(56, 230), QPointF(46, 220), 3, color::White);
    // The legs are stroked before the body ellipse so it covers their upper ends; the ear at (82,
    // 217) and the eye at (87, 221) are small offsets from the head centre (84, 222).
    FillEllipse(p, QPointF(68, 232), 15, 8, color::White);
    FillEllipse(p, QPointF(84, 222), 7, 6.5, color::White);
    FillEllipse(p, QPointF(82, 217), 3, 5, color::White, 1.2);
    FillEllipse(p, QPointF(87, 221), 1.4, 1.4, color::Ink, 0);
}

void DrawMagician(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    p.fillRect(QRectF(QPointF(0, 0), size), YellowSky);
    // Seven leaf-and-rose pairs step across the top in 40-unit steps; for i = 2 the leaf base is
    // at x 84 and the rose at x 100.
    for (int i = 0; i < 7; ++i) {
        Fill(p, LeafPath(QPointF(i * 40 + 4, 16), 20, 6, 20), color::Leaf, 1.2);
        Rose(p, QPointF(i * 40 + 20, 10), 10, color::Red, color::Gold);
    }
    // The figure-eight is centred on w / 2, so it stays centred over the panel at any width.
    StrokePath(p, LemniscatePath(QPointF(w / 2, 50), 66), 4, color::Gold);
    Pose mage;
    mage.scale = 1.4;
    mage.head = {124, 104};
    mage.neck = {124, 126};
    mage.hip = {124, 196};
    mage.footL = {110, 262};
    mage.footR = {138, 262};
    mage.elbowL = {98, 110};
    mage.handL = {92, 84};
    mage.elbowR = {154, 160};
    mage.handR = {170, 186};
    mage.robe = color::Red;
    mage.hair = QColor(0x3a, 0x2a, 0x22);
    mage.gown = true;
    // The wand is stroked before the figure and passes through the raised left hand at (92, 84),
    // so the hand paints over the shaft.
    Stroke(p, QPointF(92, 50), QPointF(92, 112), 4, color::White);
    DrawPerson(p, mage);
    // Drawn after the figure, this short skin-coloured stroke continues down from the lowered
    // right hand at (170, 186).
    Stroke(p, QPointF(170, 190), QPointF(174, 204), 2.5, color::Skin);
    // The top is built first but filled after the front. It spans 12 to w - 12, ten units wider on
    // each side than the front, and forms a ledge from y 222 to 234.
    QPainterPath top;
    top.addRect(QRectF(12, 222, w - 24, 12));
    QPainterPath front;
    front.addRect(QRectF(22, 234, w - 44, 70));
    Fill(p, front, QColor(0xa8, 0x70, 0x42));
    Fill(p, top, QColor(0x86, 0x55, 0x30));
    // The four suit emblems are drawn after the table so the table hides none of them.
    DrawCup(p, QPointF(44, 200), 40);
    DrawPentacle(p, QPointF(88, 206), 28);
    DrawSword(p, QPointF(162, 196), 52);
    DrawWand(p, QPointF(208, 196), 50);
    // The flower bed starts at y 304, the bottom of the table front (234 + 70).
    FlowerBed(p, 304, w);
}

void DrawHighPriestess(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    p.fillRect(QRectF(QPointF(0, 0), size), color::Night);
    p.fillRect(QRectF(0, 296, w, 60), QColor(0x45, 0x50, 0x7e));
    QPainterPath veil;
    // The hanging spans x 50 to w - 50. The pillars, drawn after it, have their inner edges at 52
    // and w - 52, so they overlap it by 2 on each side.
    veil.addRect(QRectF(50, 36, w - 100, 262));
    Fill(p, veil, QColor(0x86, 0x56, 0x9c));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            // Alternate rows shift right by 24, half the 48 column step, which staggers the grid.
            // Row 0 starts at x 64 and row 1 at x 88; the rows sit at y 60, 118, 176 and 234.
            const QPointF c(76 + col * 48 + (row % 2) * 24 - 12, 60 + row * 58);
            FillEllipse(p, c, 9, 10, QColor(0xd0, 0x4b, 0x4b), 1.5);
            // The five-point zigzag above each fruit is built from offsets of its centre c, so it
            // follows the stagger.
            FillPolygon(p,
                        {c + QPointF(-4, -9), c + QPointF(-2, -14), c + QPointF(0, -10), c + QPointF(2, -14),
                         c + QPointF(4, -9)},
                        QColor(0xd0, 0x4b, 0x4b), 1.2);
        }
    DrawPillar(p, QRectF(12, 30, 40, 272), QColor(0x33, 0x2f, 0x35));
    DrawPillar(p, QRectF(w - 52, 30, 40, 272), QColor(0xf2, 0xef, 0xe6));
    // Each letter is centred on its pillar in a 40 by 40 box. It is white on the dark pillar and
    // ink on the light one.
    p.setFont(SerifFont(24));
    p.setPen(color::White);
    p.drawText(QRectF(12, 76, 40, 40), Qt::AlignCenter, QStringLiteral("B"));
    p.setPen(color::Ink);
    p.drawText(QRectF(w - 52, 76, 40, 40), Qt::AlignCenter, QStringLiteral("J"));
    Pose priestess;
    priestess.scale = 1.45;
    priestess.head = {124, 122};
    priestess.neck = {124, 144};
    priestess.hip = {124, 214};
    priestess.footL = {112, 300};
    priestess.footR = {136, 300};
    priestess.elbowL = {98, 186};
    priestess.handL = {112, 210};
    priestess.elbowR = {150, 186};
    priestess.handR = {136, 210};
    priestess.robe = QColor(0x4a, 0x78, 0xb8);
    priestess.hair = QColor(0x2f, 0x25, 0x20);
    priestess.gown = true;
    DrawPerson(p, priestess);
    // These are drawn over the robe: a cross centred at (124, 170), then a scroll between the two
    // hands at (112, 210) and (136, 210).
    Stroke(p, QPointF(124, 158), QPointF(124, 186), 3, color::White);
    Stroke(p, QPointF(112, 170), QPointF(136, 170), 3, color::White);
    QPainterPath scroll;
    scroll.addRoundedRect(QRectF(104, 202, 40, 14), 6, 6);
    Fill(p, scroll, color::White, 1.5);
    // The crown is a disc with a crescent on either side; the opposite offsets, -5 and +5, mirror
    // the two crescents about x 124.
    FillEllipse(p, QPointF(124, 96), 7, 7, color::White, 1.5);
    Fill(p, CrescentPath(QPointF(108, 96), 8, QPointF(-5, 0)), color::White, 1.5);
    Fill(p, CrescentPath(QPointF(140, 96), 8, QPointF(5, 0)), color::White, 1.5);
    // A larger crescent lies at the feet, centred at y 314, below the floor band that starts at
    // 296.
    Fill(p, CrescentPath(QPointF(124, 314), 26, QPointF(0, -12)), QColor(0xf3, 0xe6, 0xa8), 1.8);
}

void DrawEmpress(QPainter& p, QSizeF size) {
    Backdrop(p, size, QColor(0xf1, 0xd6, 0x8e), QColor(0xe3, 0xc3, 0x5c), 214);
    // Four trees stand two on each side. Each trunk rises from the horizon at 214 to 186, and the
    // crown ellipse at y 170 with a half-height of 32 covers the trunk's top.
    for (const qreal x : {16.0, 58.0, 192.0, 234.0}) {
        Stroke(p, QPointF(x, 214), QPointF(x, 186), 4, color::Earth);
        FillEllipse(p, QPointF(x, 170), 24, 32, color::LeafDark);
    }
    for (int i = 0; i < 12; ++i) {
        // Twelve stars sit on the upper arc of an ellipse centred at (124, 168) with radii 96 and
        // 118. The angles run from 196 to 344 degrees, and because y grows downward, sin is
        // negative over that range, so every star sits above the centre. For i = 0 the star lands
        // near (32, 136); the arc's highest point, at 270 degrees, would be y 50.
        const qreal a = qDegreesToRadians(196.0 + i * 148.0 / 11);
        Fill(p, StarPath(QPointF(124 + 96 * std::cos(a), 168 + 118 * std::sin(a)), 6, 8, 3.5), color::Gold, 1.2);
    }
    // The heart is four cubics mirrored about x 124. They run from the bottom tip up the left lobe
    // to the dip at (124, 154), then over the right lobe back to the tip.
    QPainterPath heart(QPointF(124, 262));
    heart.cubicTo(QPointF(70, 220), QPointF(56, 170), QPointF(82, 146));
    heart.cubicTo(QPointF(102, 130), QPointF(118, 140), QPointF(124, 154));
    heart.cubicTo(QPointF(130, 140), QPointF(146, 130), QPointF(166, 146));
    heart.cubicTo(QPointF(192, 170), QPointF(178, 220), QPointF(124, 262));
    Fill(p, heart, QColor(0xd7, 0x7f, 0x8a), 2.5);
    // The Venus sign is one path: a circle whose bottom point (124, 196) starts the stem, and a
    // crossbar begun with moveTo. One stroke therefore draws all three parts.
    QPainterPath venus;
    venus.addEllipse(QPointF(124, 180), 16, 16);
    venus.moveTo(124, 196);
    venus.lineTo(124, 230);
    venus.moveTo(110, 214);
    venus.lineTo(138, 214);
    StrokePath(p, venus, 5, color::White);
    for (int i = 0; i < 11; ++i) {
        // Eleven stalks 23.2 apart span x 8 to 240. Their tops lean by -4, 0 or +4 according to i
        // % 3 and alternate between y 262 and 276 according to i % 2, so neighbouring tops differ
        // in height.
        const qreal x = 8 + i * 23.2;
        const QPointF top(x + (i % 3 - 1) * 4, 262 + (i % 2) * 14);
        // save and restore keep this stalk pen from carrying over into the later calls.
        p.save();
        p.setPen(QPen(QColor(0xb8, 0x8a, 0x2a), 2));
        p.drawLine(QPointF(x, 360), top);
        p.restore();
        // Each stalk carries four pairs of grains, with the right grain 4 units higher than the
        // left so they alternate up the stem, plus one grain at the tip.
        for (int g = 0; g < 4; ++g) {
            FillEllipse(p, top + QPointF(-3.5, 8 + g * 8), 3.2, 5, color::Gold, 1.0);
            FillEllipse(p, top + QPointF(3.5, 4 + g * 8), 3.2, 5, color::Gold, 1.0);
        }
        FillEllipse(p, top, 2.5, 4.5, color::Gold, 1.0);
    }
}

} // namespace cardart
