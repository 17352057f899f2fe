// The Emperor to the Chariot.
#include "MajorScenes.h"

#include "SceneKit.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"

#include <QPainter>

#include <cmath>

namespace cardart {

void DrawEmperor(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0xee, 0x9e, 0x5e), QColor(0x8a, 0x52, 0x38), 250);
    Fill(p, RidgePath(0, w, 250, {{0, 70}, {30, 130}, {66, 80}, {110, 150}, {150, 96}, {196, 140}, {w, 90}}),
         QColor(0xb0, 0x5a, 0x3e), 1.5);
    const QColor stone(0xbd, 0xb6, 0xae);
    QPainterPath back;
    // The throne back spans 58 to w - 58, and the two small ram heads below sit on its top corners
    // at (58, 74) and (w - 58, 74).
    back.addRect(QRectF(58, 70, w - 116, 190));
    Fill(p, back, stone);
    QPainterPath seat;
    // The seat and step are two touching rectangles that simplified() merges into one outline, so
    // no seam is drawn between them. The line at y 266 then marks the step edge on its own.
    // darker(108) divides the stone's value by 1.08.
    seat.addRect(QRectF(40, 236, w - 80, 30));
    seat.addRect(QRectF(50, 266, w - 100, 64));
    Fill(p, seat.simplified(), stone.darker(108));
    p.setPen(InkPen(1.5));
    p.drawLine(QPointF(50, 266), QPointF(w - 50, 266));
    RamHead(p, QPointF(58, 74), 34);
    RamHead(p, QPointF(w - 58, 74), 34);
    RamHead(p, QPointF(124, 150), 84);
    // The gold orb on the left is a disc with a small cross on top, made from one vertical and one
    // horizontal stroke.
    FillEllipse(p, QPointF(72, 222), 14, 14, color::Gold);
    Stroke(p, QPointF(72, 208), QPointF(72, 196), 2.5, color::Gold);
    Stroke(p, QPointF(66, 201), QPointF(78, 201), 2.5, color::Gold);
    // The ankh is one stroked path. The oval's bottom at y 191 (178 + 13) starts the stem, which
    // runs down to 330, and a crossbar at y 196 is added with moveTo.
    QPainterPath ankh;
    ankh.addEllipse(QPointF(184, 178), 9, 13);
    ankh.moveTo(184, 191);
    ankh.lineTo(184, 330);
    ankh.moveTo(168, 196);
    ankh.lineTo(200, 196);
    StrokePath(p, ankh, 5, color::Gold);
}

void DrawHierophant(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0xd8, 0xd2, 0xc8), QColor(0x9c, 0x38, 0x30), 290);
    DrawPillar(p, QRectF(10, 20, 34, 272), QColor(0xa9, 0xa3, 0x9b));
    DrawPillar(p, QRectF(w - 44, 20, 34, 272), QColor(0xa9, 0xa3, 0x9b));
    // The tiara is a dome from (80, 170) up to its apex at (124, 36) and down to (168, 170),
    // mirrored about x 124.
    QPainterPath tiara(QPointF(80, 170));
    tiara.cubicTo(QPointF(78, 90), QPointF(104, 40), QPointF(124, 36));
    tiara.cubicTo(QPointF(144, 40), QPointF(170, 90), QPointF(168, 170));
    tiara.closeSubpath();
    Fill(p, tiara, QColor(0xf3, 0xea, 0xd0), 2.2);
    // Each row gives a band's y and half-width. The bands narrow upward with the dome, at widths
    // of 84, 76 and 60.
    const qreal bands[3][2] = {{160, 42}, {124, 38}, {88, 30}};
    for (const auto& [y, half] : bands) {
        QPainterPath band;
        band.addRect(QRectF(124 - half, y, half * 2, 10));
        Fill(p, band, color::Gold, 1.5);
        // Five small stars sit on each band at steps of 0.4 half-widths; for the bottom band
        // (half-width 42) they fall at x 90.4, 107.2, 124, 140.8 and 157.6.
        for (int i = -2; i <= 2; ++i)
            Fill(p, StarPath(QPointF(124 + i * half * 0.4, y - 1), 3, 6, 2.5), color::Gold, 1.0);
    }
    // The cross on top starts at the tiara's apex, (124, 36).
    Stroke(p, QPointF(124, 36), QPointF(124, 14), 3, color::Gold);
    Stroke(p, QPointF(116, 22), QPointF(132, 22), 3, color::Gold);
    // Both keys start from the same point at opposite angles of -36 and 36, so they cross; the
    // silver key is drawn second and lies over the gold one.
    CrossedKey(p, QPointF(124, 248), 150, -36, color::Gold);
    CrossedKey(p, QPointF(124, 248), 150, 36, QColor(0xd0, 0xd5, 0xdb));
}

void DrawLovers(QPainter& p, QSizeF size) {
    Backdrop(p, size, QColor(0xbc, 0xd6, 0xec), QColor(0x8f, 0xb8, 0x6a), 280);
    Fill(p, RidgePath(88, 160, 280, {{124, 120}}), QColor(0xa8, 0xa0, 0x8c), 1.5);
    Rays(p, QPointF(124, 40), 30, 44, 20, color::Gold, 3);
    FillEllipse(p, QPointF(124, 40), 26, 26, color::Gold);
    // The wings go first, then the angel over them, then the cloud across y 148 to 188 in front of
    // both.
    DrawWings(p, QPointF(124, 118), 96, QColor(0xb0, 0x52, 0x6e), QColor(0x7e, 0x3a, 0x78));
    Pose angel = StandingPose(QPointF(124, 96), 1.1, QColor(0x8a, 0x5a, 0xb0), true);
    // StandingPose supplies the default limbs. The arms are then overwritten to spread level to
    // both sides, mirrored about x 124.
    angel.elbowL = QPointF(100, 124);
    angel.handL = QPointF(84, 134);
    angel.elbowR = QPointF(148, 124);
    angel.handR = QPointF(164, 134);
    angel.hair = QColor(0xc8, 0x4a, 0x2a);
    DrawPerson(p, angel);
    DrawCloud(p, QRectF(36, 148, 176, 40));
    // The left tree has a trunk, a leafy crown, four fruits, and a serpent curling up the trunk
    // from (22, 276) to (38, 232).
    Stroke(p, QPointF(30, 282), QPointF(30, 214), 6, color::Earth);
    FillEllipse(p, QPointF(30, 200), 28, 34, color::Leaf);
    for (const QPointF& fruit : {QPointF(20, 190), QPointF(38, 206), QPointF(26, 218), QPointF(42, 184)})
        FillEllipse(p, fruit, 4, 4, color::Red, 1.2);
    QPainterPath serpent(QPointF(22, 276));
    serpent.cubicTo(QPointF(44, 262), QPointF(16, 246), QPointF(38, 232));
    StrokePath(p, serpent, 3, QColor(0x7c, 0xa8, 0x3c));
    Stroke(p, QPointF(218, 282), QPointF(218, 214), 6, color::Earth);
    // Seven leaves fan out from one base at (218, 214), at angles from -150 to -30 in 20-degree
    // steps.
    for (int i = 0; i < 7; ++i)
        Fill(p, LeafPath(QPointF(218, 214), 38, 9, -150 + i * 20), QColor(0xe8, 0x7a, 0x2a), 1.3);
    // Each figure's inner hand is moved toward the centre: to x 96 for the woman at 76 and to x
    // 152 for the man at 172. The trees are drawn before the figures, so the figures stand in
    // front.
    Pose woman = StandingPose(QPointF(76, 204), 1.2, QColor(0xe8, 0xb4, 0xb4), true);
    woman.handR = QPointF(96, 250);
    woman.elbowR = QPointF(92, 232);
    woman.hair = QColor(0xd8, 0xb0, 0x60);
    DrawPerson(p, woman);
    Pose man = StandingPose(QPointF(172, 204), 1.2, QColor(0x6b, 0x8f, 0xbf), false);
    man.handL = QPointF(152, 250);
    man.elbowL = QPointF(156, 232);
    DrawPerson(p, man);
}

void DrawChariot(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, YellowSky, QColor(0xc9, 0xb6, 0x8a), 200);
    for (int i = 0; i < 7; ++i) {
        QPainterPath house;
        // The building heights come from (i * 37) % 5, a fixed pattern, so the skyline is the same
        // each time. For i = 0 to 6 it gives heights of 24, 40, 56, 32, 48, 24 and 40.
        const qreal x = i * 36 - 4, height = 24 + (i * 37 % 5) * 8;
        house.addRect(QRectF(x, 200 - height, 30, height));
        Fill(p, house, QColor(0xa8, 0xb4, 0xc4), 1.5);
    }
    // The canopy poles at 54 and w - 54 run down to y 210, where the rim and box drawn later cover
    // their ends.
    Stroke(p, QPointF(54, 86), QPointF(54, 210), 3, color::Gold);
    Stroke(p, QPointF(w - 54, 86), QPointF(w - 54, 210), 3, color::Gold);
    QPainterPath canopy;
    canopy.addRect(QRectF(40, 58, w - 80, 30));
    Fill(p, canopy, color::Night);
    // Seven stars sit 22.6 apart, from x 56 to about 192. They lie inside the canopy's span of 40
    // to w - 40, at its mid-height of 73.
    for (int i = 0; i < 7; ++i)
        Fill(p, StarPath(QPointF(56 + i * 22.6, 73), 6, 6, 2.5), color::White, 0);
    // The driver is drawn before the rim and box, which paint over everything of the figure below
    // y 190.
    Pose driver = StandingPose(QPointF(124, 124), 1.3, QColor(0xb9, 0xc3, 0xcc), false);
    driver.elbowL = QPointF(100, 166);
    driver.handL = QPointF(94, 190);
    driver.elbowR = QPointF(148, 166);
    driver.handR = QPointF(154, 190);
    driver.hair = QColor(0xd8, 0xb0, 0x60);
    DrawPerson(p, driver);
    Fill(p, StarPath(QPointF(124, 100), 8, 12, 5), color::Gold, 1.5);
    Stroke(p, QPointF(154, 196), QPointF(166, 132), 3, color::White);
    // The wheels at 38 and w - 38 go before the box. Its sides at 40 and w - 40 then cover each
    // wheel's inner part.
    for (const qreal x : {38.0, w - 38.0}) {
        FillEllipse(p, QPointF(x, 262), 28, 28, QColor(0x8a, 0x6a, 0x4a));
        FillEllipse(p, QPointF(x, 262), 18, 18, QColor(0xc8, 0xa8, 0x7a), 1.5);
        FillEllipse(p, QPointF(x, 262), 5, 5, color::Gold, 1.5);
    }
    QPainterPath box;
    box.addRect(QRectF(40, 196, w - 80, 82));
    Fill(p, box, QColor(0xc8, 0xc2, 0xb8));
    QPainterPath rim;
    rim.addRect(QRectF(36, 190, w - 72, 10));
    Fill(p, rim, color::Gold, 1.8);
    DrawWings(p, QPointF(124, 232), 40, QColor(0x4a, 0x78, 0xb8), QColor(0x2f, 0x5d, 0x9e));
    FillEllipse(p, QPointF(124, 228), 10, 10, color::Red);
    // side < 0 tells Sphinx which one of the pair it draws: the left one at x 64 or the right one
    // at x 184.
    for (const int side : {-1, 1})
        Sphinx(p, QPointF(124 + side * 60, 338), side < 0);
}

} // namespace cardart
