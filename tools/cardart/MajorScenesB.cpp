// The Lovers to the Wheel of Fortune.
#include "MajorScenes.h"

#include "SceneKit.h"
#include "Shapes.h"

#include <QPainter>

#include <cmath>

namespace cardart {

namespace {

Pose standing(QPointF head, qreal scale, const QColor& robe, bool gown) {
    Pose pose;
    pose.scale = scale;
    pose.head = head;
    pose.neck = head + QPointF(0, 16 * scale);
    pose.hip = head + QPointF(0, 54 * scale);
    pose.kneeL = head + QPointF(-5 * scale, 74 * scale);
    pose.footL = head + QPointF(-7 * scale, 94 * scale);
    pose.kneeR = head + QPointF(5 * scale, 74 * scale);
    pose.footR = head + QPointF(7 * scale, 94 * scale);
    pose.elbowL = head + QPointF(-16 * scale, 36 * scale);
    pose.handL = head + QPointF(-18 * scale, 52 * scale);
    pose.elbowR = head + QPointF(16 * scale, 36 * scale);
    pose.handR = head + QPointF(18 * scale, 52 * scale);
    pose.robe = robe;
    pose.gown = gown;
    return pose;
}

void sprinkleStars(QPainter& p, QSizeF size, int count, qreal bottom) {
    for (int i = 0; i < count; ++i) {
        // A fixed scatter (golden-angle steps), the same on every run.
        const qreal x = std::fmod(i * 0.618034 * size.width() + 13, size.width());
        const qreal y = 8 + std::fmod(i * 0.381966 * bottom * 1.7, bottom - 16);
        FillEllipse(p, QPointF(x, y), 1.6, 1.6, color::White, 0);
    }
}

// A sphinx lying before the chariot, seen from the front: black on the left, white on the right.
void sphinx(QPainter& p, QPointF base, bool dark) {
    const QColor coat = dark ? QColor(0x35, 0x30, 0x3a) : QColor(0xf4, 0xf0, 0xe6);
    const QColor stripe = dark ? QColor(0x8a, 0x84, 0x90) : QColor(0xb8, 0xb0, 0xa4);
    QPainterPath body;
    body.addRoundedRect(QRectF(base.x() - 44, base.y() - 36, 88, 34), 16, 16);
    Fill(p, body, coat);
    for (const int side : {-1, 1}) {
        QPainterPath paw;
        paw.addRoundedRect(QRectF(base.x() + side * 13 - 7, base.y() - 14, 14, 14), 6, 6);
        Fill(p, paw, coat, 1.8);
    }
    const QPointF head = base + QPointF(0, -52);
    QPainterPath nemes(head + QPointF(-14, -12));
    nemes.cubicTo(head + QPointF(-10, -24), head + QPointF(10, -24), head + QPointF(14, -12));
    nemes.lineTo(head + QPointF(24, 26));
    nemes.lineTo(head + QPointF(-24, 26));
    nemes.closeSubpath();
    Fill(p, nemes, coat);
    p.save();
    p.setClipPath(nemes);
    p.setPen(QPen(stripe, 2.5));
    for (int i = 0; i < 6; ++i)
        p.drawLine(head + QPointF(-30, -14 + i * 7), head + QPointF(30, -14 + i * 7));
    p.restore();
    p.setPen(InkPen(2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nemes);
    FillEllipse(p, head + QPointF(0, 2), 9.5, 12, dark ? QColor(0x8a, 0x66, 0x4e) : color::Skin, 1.5);
    FillEllipse(p, head + QPointF(-4, 0), 1.5, 1.5, color::Ink, 0);
    FillEllipse(p, head + QPointF(4, 0), 1.5, 1.5, color::Ink, 0);
}

} // namespace

void DrawLovers(QPainter& p, QSizeF size) {
    Backdrop(p, size, QColor(0xbc, 0xd6, 0xec), QColor(0x8f, 0xb8, 0x6a), 280);
    Fill(p, RidgePath(88, 160, 280, {{124, 120}}), QColor(0xa8, 0xa0, 0x8c), 1.5);
    Rays(p, QPointF(124, 40), 30, 44, 20, color::Gold, 3);
    FillEllipse(p, QPointF(124, 40), 26, 26, color::Gold);
    DrawWings(p, QPointF(124, 118), 96, QColor(0xb0, 0x52, 0x6e), QColor(0x7e, 0x3a, 0x78));
    Pose angel = standing(QPointF(124, 96), 1.1, QColor(0x8a, 0x5a, 0xb0), true);
    angel.elbowL = QPointF(100, 124);
    angel.handL = QPointF(84, 134);
    angel.elbowR = QPointF(148, 124);
    angel.handR = QPointF(164, 134);
    angel.hair = QColor(0xc8, 0x4a, 0x2a);
    DrawPerson(p, angel);
    DrawCloud(p, QRectF(36, 148, 176, 40));
    Stroke(p, QPointF(30, 282), QPointF(30, 214), 6, color::Earth);
    FillEllipse(p, QPointF(30, 200), 28, 34, color::Leaf);
    for (const QPointF& fruit : {QPointF(20, 190), QPointF(38, 206), QPointF(26, 218), QPointF(42, 184)})
        FillEllipse(p, fruit, 4, 4, color::Red, 1.2);
    QPainterPath serpent(QPointF(22, 276));
    serpent.cubicTo(QPointF(44, 262), QPointF(16, 246), QPointF(38, 232));
    StrokePath(p, serpent, 3, QColor(0x7c, 0xa8, 0x3c));
    Stroke(p, QPointF(218, 282), QPointF(218, 214), 6, color::Earth);
    for (int i = 0; i < 7; ++i)
        Fill(p, LeafPath(QPointF(218, 214), 38, 9, -150 + i * 20), QColor(0xe8, 0x7a, 0x2a), 1.3);
    Pose woman = standing(QPointF(76, 204), 1.2, QColor(0xe8, 0xb4, 0xb4), true);
    woman.handR = QPointF(96, 250);
    woman.elbowR = QPointF(92, 232);
    woman.hair = QColor(0xd8, 0xb0, 0x60);
    DrawPerson(p, woman);
    Pose man = standing(QPointF(172, 204), 1.2, QColor(0x6b, 0x8f, 0xbf), false);
    man.handL = QPointF(152, 250);
    man.elbowL = QPointF(156, 232);
    DrawPerson(p, man);
}

void DrawChariot(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0xf4, 0xdc, 0x8a), QColor(0xc9, 0xb6, 0x8a), 200);
    for (int i = 0; i < 7; ++i) {
        QPainterPath house;
        const qreal x = i * 36 - 4, height = 24 + (i * 37 % 5) * 8;
        house.addRect(QRectF(x, 200 - height, 30, height));
        Fill(p, house, QColor(0xa8, 0xb4, 0xc4), 1.5);
    }
    Stroke(p, QPointF(54, 86), QPointF(54, 210), 3, color::Gold);
    Stroke(p, QPointF(w - 54, 86), QPointF(w - 54, 210), 3, color::Gold);
    QPainterPath canopy;
    canopy.addRect(QRectF(40, 58, w - 80, 30));
    Fill(p, canopy, color::Night);
    for (int i = 0; i < 7; ++i)
        Fill(p, StarPath(QPointF(56 + i * 22.6, 73), 6, 6, 2.5), color::White, 0);
    Pose driver = standing(QPointF(124, 124), 1.3, QColor(0xb9, 0xc3, 0xcc), false);
    driver.elbowL = QPointF(100, 166);
    driver.handL = QPointF(94, 190);
    driver.elbowR = QPointF(148, 166);
    driver.handR = QPointF(154, 190);
    driver.hair = QColor(0xd8, 0xb0, 0x60);
    DrawPerson(p, driver);
    Fill(p, StarPath(QPointF(124, 100), 8, 12, 5), color::Gold, 1.5);
    Stroke(p, QPointF(154, 196), QPointF(166, 132), 3, color::White);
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
    for (const int side : {-1, 1})
        sphinx(p, QPointF(124 + side * 60, 338), side < 0);
}

void DrawStrength(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    Backdrop(p, size, QColor(0xf4, 0xdc, 0x8a), QColor(0x9c, 0xc0, 0x6e), 296);
    Fill(p, RidgePath(120, w, 296, {{190, 70}}), QColor(0x8f, 0xa9, 0xc8), 1.5);
    StrokePath(p, LemniscatePath(QPointF(w / 2, 40), 70), 4, color::Gold);
    const QPointF c(124, 180);
    Fill(p, StarPath(c, 20, 96, 74), QColor(0xc4, 0x6e, 0x22), 2.0);
    Fill(p, StarPath(c + QPointF(0, 2), 18, 80, 62), QColor(0xe0, 0x94, 0x3c), 1.5);
    FillEllipse(p, c + QPointF(-38, -42), 13, 13, QColor(0xf0, 0xc0, 0x70));
    FillEllipse(p, c + QPointF(38, -42), 13, 13, QColor(0xf0, 0xc0, 0x70));
    FillEllipse(p, c + QPointF(0, 6), 50, 54, QColor(0xf0, 0xc0, 0x70));
    for (const int side : {-1, 1}) {
        FillEllipse(p, c + QPointF(side * 19, -10), 7, 5, color::White, 1.5);
        FillEllipse(p, c + QPointF(side * 19, -10), 3.5, 4, QColor(0x5a, 0x3a, 0x1a), 0);
        FillEllipse(p, c + QPointF(side * 11, 34), 13, 11, QColor(0xf8, 0xe2, 0xb6), 1.5);
    }
    FillPolygon(p, {c + QPointF(-11, 16), c + QPointF(11, 16), c + QPointF(0, 28)}, QColor(0x6a, 0x3a, 0x2a), 1.5);
    Stroke(p, c + QPointF(0, 28), c + QPointF(0, 36), 0.5, color::Ink);
    QPainterPath garland(QPointF(28, 246));
    garland.cubicTo(QPointF(70, 296), QPointF(178, 296), QPointF(220, 246));
    StrokePath(p, garland, 3, color::Leaf);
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
    sprinkleStars(p, size, 22, 250);
    Fill(p, RidgePath(0, w, 360, {{0, 60}, {124, 110}, {w, 50}}), QColor(0xe8, 0xed, 0xf2), 2.0);
    FillEllipse(p, QPointF(80, 178), 34, 34, QColor(0xf3, 0xe6, 0xa8, 0xff), 0);
    FillEllipse(p, QPointF(80, 178), 26, 26, QColor(0xf8, 0xee, 0xc0), 0);
    Stroke(p, QPointF(184, 96), QPointF(172, 300), 4, color::Earth);
    Pose hermit = standing(QPointF(144, 112), 1.5, QColor(0x8c, 0x8c, 0x94), true);
    hermit.footL = QPointF(128, 262);
    hermit.footR = QPointF(160, 262);
    hermit.elbowL = QPointF(112, 150);
    hermit.handL = QPointF(90, 146);
    hermit.elbowR = QPointF(168, 160);
    hermit.handR = QPointF(178, 170);
    hermit.hair = QColor(0x6e, 0x6e, 0x78);
    DrawPerson(p, hermit);
    FillPolygon(p, {QPointF(134, 118), QPointF(154, 118), QPointF(144, 140)}, color::White, 1.5);
    Stroke(p, QPointF(88, 150), QPointF(84, 160), 1.5, color::Gold);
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
    const qreal w = size.width();
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0x8f, 0xb5, 0xdc));
    DrawCreature(p, QPointF(34, 34), 0);
    DrawCreature(p, QPointF(w - 34, 34), 1);
    DrawCreature(p, QPointF(34, 326), 2);
    DrawCreature(p, QPointF(w - 34, 326), 3);
    const QPointF c(124, 184);
    QPainterPath serpent(QPointF(22, 108));
    serpent.cubicTo(QPointF(44, 140), QPointF(8, 170), QPointF(30, 204));
    serpent.cubicTo(QPointF(44, 226), QPointF(20, 246), QPointF(34, 266));
    StrokePath(p, serpent, 4, QColor(0xe6, 0xc3, 0x3c));
    FillEllipse(p, c, 90, 90, QColor(0xe0, 0x90, 0x4a), 2.5);
    FillEllipse(p, c, 66, 66, QColor(0xf3, 0xd3, 0x8a), 2.0);
    for (int i = 0; i < 8; ++i) {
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
        const qreal a = qDegreesToRadians(-90.0 + i * 90);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 78;
        p.drawText(QRectF(at.x() - 12, at.y() - 12, 24, 24), Qt::AlignCenter, QLatin1String(letters[i]));
    }
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(-45.0 + i * 90);
        FillEllipse(p, c + QPointF(std::cos(a), std::sin(a)) * 78, 4, 4, color::White, 1.2);
    }
    // The blue sphinx with its sword, seated on top of the wheel.
    Stroke(p, QPointF(138, 86), QPointF(142, 50), 2.5, color::Steel);
    Pose guardian = standing(QPointF(124, 58), 0.75, QColor(0x4a, 0x78, 0xb8), true);
    guardian.footL = QPointF(114, 88);
    guardian.footR = QPointF(134, 88);
    guardian.handR = QPointF(138, 80);
    guardian.hair = QColor(0x4a, 0x78, 0xb8);
    DrawPerson(p, guardian);
}

} // namespace cardart
