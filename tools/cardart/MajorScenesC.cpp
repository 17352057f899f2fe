// Strength to the Hanged Man.
#include "MajorScenes.h"

#include "SceneKit.h"
#include "SceneProps.h"
#include "Shapes.h"
#include "SuitEmblems.h"

#include <QPainter>

#include <cmath>

namespace cardart {

void DrawStrength(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, YellowSky, QColor(0x9c, 0xc0, 0x6e), 296);
    Fill(p, RidgePath(120, w, 296, {{190, 70}}), QColor(0x8f, 0xa9, 0xc8), 1.5);
    // The figure-eight is centred on w / 2, so it stays centred at any panel width.
    StrokePath(p, LemniscatePath(QPointF(w / 2, 40), 70), 4, color::Gold);
    LionHead(p, QPointF(124, 180), 1.0);
    QPainterPath garland(QPointF(28, 246));
    garland.cubicTo(QPointF(70, 296), QPointF(178, 296), QPointF(220, 246));
    StrokePath(p, garland, 3, color::Leaf);
    // This loop evaluates the same cubic Bezier as the garland, B(t) = u³P0 + 3u²tP1 + 3ut²P2 +
    // t³P3, at seven even steps of t, so each rose sits on the stroke. For example, t = 0.5 gives
    // (124, 283.5), the lowest point of the swag.
    for (int i = 0; i <= 6; ++i) {
        const qreal t = i / 6.0;
        const qreal u = 1 - t;
        const QPointF at = u * u * u * QPointF(28, 246) + 3 * u * u * t * QPointF(70, 296) +
                           3 * u * t * t * QPointF(178, 296) + t * t * t * QPointF(220, 246);
        Rose(p, at, 10, color::Red, color::Gold);
    }
}

void DrawHermit(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    p.fillRect(QRectF(QPointF(0, 0), size), color::Night);
    // The stars are drawn before the mountains, so the ridge paints over any that fall low enough.
    StarrySky(p, size, 22, 250);
    Fill(p, RidgePath(0, w, 360, {{0, 60}, {124, 110}, {w, 50}}), QColor(0xe8, 0xed, 0xf2), 2.0);
    // Two discs make a glow behind the lantern, a wide one and a lighter inner one, both centred
    // at (80, 178).
    FillEllipse(p, QPointF(80, 178), 34, 34, QColor(0xf3, 0xe6, 0xa8, 0xff), 0);
    FillEllipse(p, QPointF(80, 178), 26, 26, QColor(0xf8, 0xee, 0xc0), 0);
    // The staff is stroked before the figure. At y 170 it passes x ≈ 179.6, under the right hand
    // at (178, 170), which paints over it.
    Stroke(p, QPointF(184, 96), QPointF(172, 300), 4, color::Earth);
    Pose hermit = StandingPose(QPointF(144, 112), 1.5, QColor(0x8c, 0x8c, 0x94), true);
    hermit.footL = QPointF(128, 262);
    hermit.footR = QPointF(160, 262);
    hermit.elbowL = QPointF(112, 150);
    hermit.handL = QPointF(90, 146);
    hermit.elbowR = QPointF(168, 160);
    hermit.handR = QPointF(178, 170);
    hermit.hair = QColor(0x6e, 0x6e, 0x78);
    DrawPerson(p, hermit);
    FillPolygon(p, {QPointF(134, 118), QPointF(154, 118), QPointF(144, 140)}, color::White, 1.5);
    // A short gold cord runs from the left hand at (90, 146) down toward the lantern roof, whose
    // peak is at (81, 152).
    Stroke(p, QPointF(88, 150), QPointF(84, 160), 1.5, color::Gold);
    // The lantern body is a hexagon topped by a triangular roof along its edge at y 162. The star
    // is drawn last so it shows on the glass.
    QPainterPath lantern;
    lantern.addPolygon(QPolygonF{QPointF(66, 162), QPointF(96, 162), QPointF(100, 176), QPointF(94, 198),
                                 QPointF(68, 198), QPointF(62, 176)});
    lantern.closeSubpath();
    Fill(p, lantern, QColor(0xf8, 0xe7, 0x9a));
    QPainterPath roof;
    roof.addPolygon(QPolygonF{QPointF(64, 162), QPointF(98, 162), QPointF(81, 152)});
    roof.closeSubpath();
    Fill(p, roof, color::Gold, 1.5);
    Fill(p, StarPath(QPointF(81, 180), 6, 11, 6), color::Gold, 1.2);
}

void DrawWheel(QPainter& p, QSizeF size) {
    DrawCreatureCorners(p, size);
    const QPointF c(124, 184);
    QPainterPath serpent(QPointF(22, 108));
    serpent.cubicTo(QPointF(44, 140), QPointF(8, 170), QPointF(30, 204));
    serpent.cubicTo(QPointF(44, 226), QPointF(20, 246), QPointF(34, 266));
    StrokePath(p, serpent, 4, QColor(0xe6, 0xc3, 0x3c));
    // Nested discs share the centre c: an outer ring of radius 90, an inner band of 66, a hub of
    // 26 and a boss of 8. The spokes run from 26 to 64, between the hub and the inner band, and
    // the letters sit at 78, in the 66-to-90 ring.
    FillEllipse(p, c, 90, 90, QColor(0xe0, 0x90, 0x4a), 2.5);
    FillEllipse(p, c, 66, 66, QColor(0xf3, 0xd3, 0x8a), 2.0);
    for (int i = 0; i < 8; ++i) {
        // The 22.5-degree offset keeps the eight spokes away from the four compass points where
        // the letters and dots sit.
        const qreal a = qDegreesToRadians(i * 45.0 + 22.5);
        Stroke(p, c + QPointF(std::cos(a), std::sin(a)) * 26, c + QPointF(std::cos(a), std::sin(a)) * 64, 3,
               color::Gold);
    }
    FillEllipse(p, c, 26, 26, QColor(0xe0, 0x90, 0x4a), 2.0);
    FillEllipse(p, c, 8, 8, color::Gold, 1.5);
    p.setFont(SerifFont(20));
    p.setPen(color::Ink);
    const char* letters[] = {"T", "A", "R", "O"};
    for (int i = 0; i < 4; ++i) {
        // With y growing downward, the angles -90, 0, 90 and 180 put T at the top, A on the right,
        // R at the bottom and O on the left. Each letter is centred in a 24 by 24 box around its
        // point.
        const qreal a = qDegreesToRadians(-90.0 + i * 90);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 78;
        p.drawText(QRectF(at.x() - 12, at.y() - 12, 24, 24), Qt::AlignCenter, QLatin1String(letters[i]));
    }
    for (int i = 0; i < 4; ++i) {
        // Dots sit on the four diagonals, halfway between the letters.
        const qreal a = qDegreesToRadians(-45.0 + i * 90);
        FillEllipse(p, c + QPointF(std::cos(a), std::sin(a)) * 78, 4, 4, color::White, 1.2);
    }
    // The blue sphinx with its sword, seated on top of the wheel.
    Stroke(p, QPointF(138, 86), QPointF(142, 50), 2.5, color::Steel);
    // At scale 0.75 the figure's feet at y 88 sit just above the wheel's top at 94 (184 - 90). The
    // sword was stroked first, so the right hand at (138, 80) covers its lower end.
    Pose guardian = StandingPose(QPointF(124, 58), 0.75, QColor(0x4a, 0x78, 0xb8), true);
    guardian.footL = QPointF(114, 88);
    guardian.footR = QPointF(134, 88);
    guardian.handR = QPointF(138, 80);
    guardian.hair = QColor(0x4a, 0x78, 0xb8);
    DrawPerson(p, guardian);
}

void DrawJustice(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, YellowSky, QColor(0xb4, 0xae, 0xa6), 306);
    QPainterPath veil;
    // The purple hanging fills the space between the pillars, which are drawn after it and overlap
    // its edges.
    veil.addRect(QRectF(44, 20, w - 88, 286));
    Fill(p, veil, QColor(0x7b, 0x4b, 0x94));
    DrawPillar(p, QRectF(8, 16, 38, 292), QColor(0xa9, 0xa3, 0x9b));
    DrawPillar(p, QRectF(w - 46, 16, 38, 292), QColor(0xa9, 0xa3, 0x9b));
    // The beam runs from (52, 112) to (196, 112) with a pan at each end. The gold boss at the
    // beam's centre is filled last, so it covers the point where the sword crosses the beam.
    Stroke(p, QPointF(52, 112), QPointF(196, 112), 4, color::Gold);
    ScalePan(p, QPointF(52, 112), 96);
    ScalePan(p, QPointF(196, 112), 96);
    DrawSword(p, QPointF(124, 176), 276);
    FillEllipse(p, QPointF(124, 112), 7, 7, color::Gold, 1.8);
}

void DrawHangedMan(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0xcf, 0xd9, 0xe4), QColor(0x8f, 0xb8, 0x6a), 322);
    const QColor wood(0x8a, 0x5e, 0x3a);
    QPainterPath tau;
    tau.addRect(QRectF(14, 26, w - 28, 18));
    tau.addRect(QRectF(18, 44, 16, 290));
    tau.addRect(QRectF(w - 34, 44, 16, 290));
    // The winding rule means simplified() treats any overlap of the three rectangles as inside
    // when it merges them into one outline, so no seams are drawn between crossbar and posts.
    tau.setFillRule(Qt::WindingFill);
    Fill(p, tau.simplified(), wood);
    for (const QPointF& at :
         {QPointF(40, 30), QPointF(92, 28), QPointF(160, 28), QPointF(206, 30), QPointF(26, 120), QPointF(w - 26, 180)})
        Fill(p, LeafPath(at, 18, 6, -60), color::Leaf, 1.2);
    // The halo is drawn before the figure and centred at (124, 272), just below the head at (124,
    // 266), so the head is painted on top of it.
    FillEllipse(p, QPointF(124, 272), 32, 32, color::GoldLight, 1.5);
    Rays(p, QPointF(124, 272), 35, 48, 18, color::Gold, 2.5);
    // The rope hangs from the beam's underside at y 44 down to 64, close to the right foot at y
    // 68.
    Stroke(p, QPointF(124, 44), QPointF(124, 64), 2, QColor(0xd8, 0xc6, 0x9c));
    Pose man;
    // The pose is upside down: the right foot is highest at y 68 and the head lowest at 266. The
    // left foot tucks in at x 127 beside the straight right leg, its knee out at 162, and both
    // hands come back toward the centre line at y 170.
    man.scale = 1.7;
    man.footR = {124, 68};
    man.kneeR = {124, 116};
    man.hip = {124, 164};
    man.footL = {127, 112};
    man.kneeL = {162, 136};
    man.neck = {124, 240};
    man.head = {124, 266};
    man.elbowL = {88, 212};
    man.handL = {114, 170};
    man.elbowR = {160, 212};
    man.handR = {134, 170};
    man.robe = QColor(0x4a, 0x78, 0xb8);
    man.legs = QColor(0xc0, 0x45, 0x3a);
    man.hair = QColor(0xe0, 0xb8, 0x50);
    DrawPerson(p, man);
}

} // namespace cardart
