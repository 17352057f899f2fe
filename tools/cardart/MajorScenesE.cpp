// The Star to the World.
#include "MajorScenes.h"

#include "SceneKit.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"

#include <QPainter>

#include <cmath>

namespace cardart {

// Paints back to front, each call covering what earlier ones left: the pool, then the streams,
// then the figure and last the jugs over her hands.
void DrawStar(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, color::Night, QColor(0x6f, 0x9a, 0x5a), 252);
    Fill(p, RidgePath(0, w, 252, {{0, 20}, {60, 40}, {130, 16}, {200, 36}, {w, 18}}), QColor(0x5d, 0x86, 0x4a), 1.5);
    Fill(p, StarPath(QPointF(124, 70), 8, 50, 20), QColor(0xf6, 0xd2, 0x3a), 2.0);
    // Six small stars in mirrored pairs about x = 124, the main star's centre, plus one on that
    // axis below it.
    const QPointF small[] = {{36, 40}, {212, 40}, {30, 120}, {218, 120}, {56, 190}, {192, 190}, {124, 160}};
    for (const QPointF& at : small)
        Fill(p, StarPath(at, 8, 15, 6), color::White, 1.5);
    FillEllipse(p, QPointF(170, 316), 84, 30, color::Water, 2.0);
    Pose maiden;
    maiden.scale = 1.25;
    maiden.head = {112, 214};
    maiden.neck = {114, 232};
    maiden.hip = {118, 274};
    maiden.kneeL = {92, 296};
    maiden.footL = {72, 300};
    maiden.kneeR = {142, 280};
    maiden.footR = {150, 314};
    maiden.elbowL = {92, 256};
    maiden.handL = {76, 266};
    maiden.elbowR = {140, 252};
    maiden.handR = {158, 262};
    maiden.robe = QColor(0x9f, 0xc3, 0xea);
    maiden.hair = QColor(0xd8, 0xb0, 0x60);
    // Both streams are stroked before DrawPerson, so the figure covers where they start; the jugs
    // come after, so they sit over her hands.
    QPainterPath left(QPointF(62, 278));
    left.quadTo(QPointF(52, 290), QPointF(50, 318));
    StrokePath(p, left, 3, color::Water);
    QPainterPath right(QPointF(172, 270));
    right.quadTo(QPointF(182, 284), QPointF(180, 306));
    StrokePath(p, right, 3, color::Water);
    DrawPerson(p, maiden);
    // Tilts of -70 and 70 mirror the two jugs.
    Jug(p, QPointF(70, 270), -70);
    Jug(p, QPointF(164, 266), 70);
}

void DrawMoon(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, color::Night, QColor(0x6f, 0x9a, 0x5a), 236);
    // The disc drawn next shares this centre and covers the inner ends of the rays.
    Rays(p, QPointF(124, 80), 50, 62, 24, QColor(0xf3, 0xe6, 0xa8), 2.5);
    FillEllipse(p, QPointF(124, 80), 46, 46, QColor(0xf3, 0xe6, 0xa8), 2.0);
    Fill(p, CrescentPath(QPointF(124, 80), 38, QPointF(18, -6)), QColor(0xe3, 0xcf, 0x7a), 1.2);
    for (const QPointF& d :
         {QPointF(84, 150), QPointF(124, 160), QPointF(164, 150), QPointF(104, 190), QPointF(144, 192)})
        Yod(p, d, 6, color::GoldLight);
    DrawTurret(p, 14, 50, 160, 236, QColor(0xcd, 0xc4, 0xb6));
    // The second turret's span mirrors the first about the panel's middle: 14..50 and w-50..w-14.
    DrawTurret(p, w - 50, w - 14, 160, 236, QColor(0xcd, 0xc4, 0xb6));
    // A closed road, 30 wide at its foot (112 to 142 at y 300) and narrowing to 4 (124 to 128) at
    // y 238, its two edges curving in opposite senses.
    QPainterPath path(QPointF(112, 300));
    path.cubicTo(QPointF(150, 280), QPointF(96, 262), QPointF(124, 238));
    path.lineTo(128, 238);
    path.cubicTo(QPointF(104, 262), QPointF(170, 280), QPointF(142, 300));
    path.closeSubpath();
    Fill(p, path, QColor(0xe8, 0xd9, 0xb0), 1.5);
    Canine(p, QPointF(54, 282), 1, QColor(0xef, 0xe6, 0xd4));
    Canine(p, QPointF(194, 282), -1, QColor(0x9a, 0x98, 0x9e));
    QPainterPath pool;
    // Painted after the road and the dogs, so it covers all below y 304 across the full width; the
    // crayfish comes after, so it lies on the water.
    pool.addRect(QRectF(0, 304, w, 60));
    Fill(p, pool, color::Water, 2.0);
    Crayfish(p, QPointF(124, 316));
}

void DrawSun(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0xa8, 0xcd, 0xea), QColor(0x8f, 0xb8, 0x6a), 300);
    const QPointF c(124, 112);
    // 24 rays, one every 15 degrees: even ones are straight spikes, odd ones wavy strokes. For i =
    // 0, dir = (1,0) and side = (0,1), its quarter turn, so the spike's base runs from (180,104)
    // to (180,120) with its tip at (224,112).
    for (int i = 0; i < 24; ++i) {
        const qreal a = qDegreesToRadians(i * 15.0);
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF side(-dir.y(), dir.x());
        if (i % 2 == 0) {
            FillPolygon(p, {c + dir * 56 + side * 8, c + dir * 100, c + dir * 56 - side * 8}, color::Gold, 1.5);
        } else {
            QPainterPath wave(c + dir * 58);
            wave.cubicTo(c + dir * 68 + side * 8, c + dir * 76 - side * 8, c + dir * 88);
            StrokePath(p, wave, 3, color::Gold);
        }
    }
    // Radius 56 matches the spikes' base distance, so the disc hides their inner ends; the inner
    // disc has no outline.
    FillEllipse(p, c, 56, 56, QColor(0xf6, 0xd2, 0x3a), 2.2);
    FillEllipse(p, c, 44, 44, QColor(0xf9, 0xdf, 0x5e), 0);
    for (const QPointF& f : {QPointF(34, 226), QPointF(94, 214), QPointF(154, 220), QPointF(214, 228)}) {
        Stroke(p, f, f + QPointF(0, 60), 3, color::Leaf);
        Fill(p, LeafPath(f + QPointF(0, 40), 18, 6, -30), color::Leaf, 1.2);
        // The head is drawn last so it covers the top of the stem.
        Sunflower(p, f, 20);
    }
    QPainterPath wall;
    // Running 2 past each side keeps the outline off the panel. Three rows of 14.7 give 44.1, the
    // wall's 44 height.
    wall.addRect(QRectF(-2, 256, w + 4, 44));
    Fill(p, wall, QColor(0xbd, 0xb2, 0xa4));
    p.setPen(InkPen(1.0));
    for (int row = 0; row < 3; ++row) {
        const qreal y = 256 + row * 14.7;
        p.drawLine(QPointF(0, y), QPointF(w, y));
        // Odd rows start at 16, half a 32-wide brick, so the joints stagger.
        for (qreal x = (row % 2) * 16; x < w; x += 32)
            p.drawLine(QPointF(x, y), QPointF(x, y + 14.7));
    }
    Stroke(p, QPointF(200, 352), QPointF(206, 290), 3, color::Earth);
    QPainterPath banner(QPointF(206, 292));
    banner.cubicTo(QPointF(180, 300), QPointF(170, 320), QPointF(140, 326));
    banner.lineTo(150, 340);
    banner.cubicTo(QPointF(176, 334), QPointF(190, 318), QPointF(204, 318));
    banner.closeSubpath();
    Fill(p, banner, color::Red, 1.8);
}

void DrawJudgement(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0xbc, 0xd6, 0xec), QColor(0x5f, 0x8f, 0xbf), 240);
    // The two ridges stand only at the sides, 0..70 and 178..w, leaving the middle clear for the
    // angel.
    Fill(p, RidgePath(0, 70, 240, {{0, 60}, {30, 96}, {70, 20}}), QColor(0xee, 0xf2, 0xf6), 1.5);
    Fill(p, RidgePath(178, w, 240, {{178, 20}, {220, 100}, {w, 64}}), QColor(0xee, 0xf2, 0xf6), 1.5);
    DrawWings(p, QPointF(124, 100), 86, QColor(0xd8, 0x5a, 0x48), QColor(0xa8, 0x3a, 0x32));
    FillEllipse(p, QPointF(124, 80), 16, 16, QColor(0xe0, 0xb8, 0x50));
    FillEllipse(p, QPointF(124, 83), 12, 13, color::Skin, 0);
    // Drawn after the wings and head so it covers their lower part.
    DrawCloud(p, QRectF(8, 100, w - 16, 46));
    QPainterPath horn(QPointF(136, 122));
    horn.lineTo(64, 184);
    horn.lineTo(48, 194);
    horn.lineTo(60, 178);
    horn.lineTo(132, 118);
    horn.closeSubpath();
    Fill(p, horn, color::Gold, 1.8);
    QPainterPath flag;
    // The flag's centre is (104,183), where the two bars of the cross meet.
    flag.addRect(QRectF(82, 166, 44, 34));
    Fill(p, flag, color::White, 1.8);
    Stroke(p, QPointF(104, 170), QPointF(104, 196), 4, color::Red);
    Stroke(p, QPointF(86, 183), QPointF(122, 183), 4, color::Red);
    // The outer two share a scale and sit at 52 and 196, mirrored about 124; the middle one is
    // smaller and lower.
    RisingFigure(p, QPointF(52, 310), 0.95, QColor(0xd8, 0xb0, 0x60));
    RisingFigure(p, QPointF(124, 322), 0.8, QColor(0x8a, 0x6a, 0x4a));
    RisingFigure(p, QPointF(196, 310), 0.95, QColor(0x5a, 0x3b, 0x28));
}

void DrawWorld(QPainter& p, QSizeF size) {
    DrawCreatureCorners(p, size);
    const QPointF c(124, 180);
    // 36 leaves, one every 10 degrees, round an ellipse about (124,180) with half axes 74 and 118.
    // Colour alternates, and so does an added turn of 60 or 120. For i = 9, a = 90 degrees gives
    // (124,298).
    for (int i = 0; i < 36; ++i) {
        const qreal a = qDegreesToRadians(i * 10.0);
        const QPointF at = c + QPointF(std::cos(a) * 74, std::sin(a) * 118);
        Fill(p, LeafPath(at, 22, 7, i * 10.0 + (i % 2 ? 60 : 120)), i % 2 ? color::Leaf : color::LeafDark, 1.2);
    }
    // 62 and 298 are 180 minus and plus 118, the wreath's top and bottom, so each figure-eight
    // sits on the wreath.
    for (const qreal y : {62.0, 298.0})
        StrokePath(p, LemniscatePath(QPointF(124, y), 40), 3.5, color::Red);
    Pose dancer;
    dancer.scale = 1.25;
    dancer.head = {124, 118};
    dancer.neck = {124, 136};
    dancer.hip = {126, 186};
    dancer.kneeL = {118, 214};
    dancer.footL = {120, 244};
    dancer.kneeR = {146, 206};
    dancer.footR = {128, 222};
    dancer.elbowL = {100, 140};
    dancer.handL = {88, 124};
    dancer.elbowR = {148, 162};
    dancer.handR = {160, 178};
    dancer.robe = QColor(0x8a, 0x5a, 0xb0);
    dancer.legs = color::Skin;
    dancer.hair = QColor(0x5a, 0x3b, 0x28);
    DrawPerson(p, dancer);
    // Each stroke's midpoint falls on a hand: (88,124) is handL and (160,179) is one below handR.
    // Both are drawn after the figure, so they lie over it.
    Stroke(p, QPointF(84, 110), QPointF(92, 138), 2.5, color::White);
    Stroke(p, QPointF(156, 166), QPointF(164, 192), 2.5, color::White);
}

} // namespace cardart
