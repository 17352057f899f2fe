// Creatures and people of particular scenes.
#include "SceneProps.h"

#include "SceneKit.h"
#include "Shapes.h"

#include <QPainter>

#include <cmath>

namespace cardart {

void RamHead(QPainter& p, QPointF c, qreal s) {
    // All offsets are fractions of s. Each horn is a spiral sampled at 41 points over t from 0 to
    // 1.75π, its radius shrinking linearly from 0.42 s to 0.42 s × (1 − 1.75/2.4) ≈ 0.11 s. The +π
    // start puts the first point on the face side of the hub, for example at 0.52 s − 0.42 s =
    // 0.10 s for the right horn, and side mirrors it for the left. The horns come before the face
    // so the face covers their roots.
    for (const int side : {-1, 1}) {
        QPainterPath horn;
        const QPointF hub = c + QPointF(side * 0.52 * s, -0.05 * s);
        for (int i = 0; i <= 40; ++i) {
            const qreal t = i / 40.0 * 1.75 * M_PI;
            const qreal r = 0.42 * s * (1 - t / (2.4 * M_PI));
            const QPointF point = hub + QPointF(side * r * std::cos(t + M_PI), r * std::sin(t + M_PI));
            if (i == 0)
                horn.moveTo(point);
            else
                horn.lineTo(point);
        }
        StrokePath(p, horn, 0.16 * s, QColor(0xd8, 0xc6, 0x9c));
    }
    QPainterPath face(c + QPointF(-0.34 * s, -0.4 * s));
    face.lineTo(c + QPointF(0.34 * s, -0.4 * s));
    face.cubicTo(c + QPointF(0.32 * s, 0.1 * s), c + QPointF(0.18 * s, 0.62 * s), c + QPointF(0, 0.62 * s));
    face.cubicTo(c + QPointF(-0.18 * s, 0.62 * s), c + QPointF(-0.32 * s, 0.1 * s), c + QPointF(-0.34 * s, -0.4 * s));
    Fill(p, face, QColor(0xf0, 0xea, 0xde), 1.8);
    FillEllipse(p, c + QPointF(-0.16 * s, -0.08 * s), 0.05 * s, 0.06 * s, color::Ink, 0);
    FillEllipse(p, c + QPointF(0.16 * s, -0.08 * s), 0.05 * s, 0.06 * s, color::Ink, 0);
    FillEllipse(p, c + QPointF(-0.07 * s, 0.48 * s), 0.035 * s, 0.05 * s, color::Ink, 0);
    FillEllipse(p, c + QPointF(0.07 * s, 0.48 * s), 0.035 * s, 0.05 * s, color::Ink, 0);
}

void LionHead(QPainter& p, QPointF c, qreal s) {
    // Offsets are in units multiplied by s, and w thins the outlines for small heads. For example,
    // s = 0.25 gives w = 0.5, so the mane's outline is 1.0. From s = 0.5 up, the outlines keep
    // their full width.
    const qreal w = qMin(1.0, s * 2);
    Fill(p, StarPath(c, 20, 96 * s, 74 * s), QColor(0xc4, 0x6e, 0x22), 2.0 * w);
    Fill(p, StarPath(c + QPointF(0, 2) * s, 18, 80 * s, 62 * s), QColor(0xe0, 0x94, 0x3c), 1.5 * w);
    FillEllipse(p, c + QPointF(-38, -42) * s, 13 * s, 13 * s, QColor(0xf0, 0xc0, 0x70), 2.0 * w);
    FillEllipse(p, c + QPointF(38, -42) * s, 13 * s, 13 * s, QColor(0xf0, 0xc0, 0x70), 2.0 * w);
    FillEllipse(p, c + QPointF(0, 6) * s, 50 * s, 54 * s, QColor(0xf0, 0xc0, 0x70), 2.0 * w);
    // Each side gets an eye white, an iris over it and a muzzle pad.
    for (const int side : {-1, 1}) {
        FillEllipse(p, c + QPointF(side * 19, -10) * s, 7 * s, 5 * s, color::White, 1.5 * w);
        FillEllipse(p, c + QPointF(side * 19, -10) * s, 3.5 * s, 4 * s, QColor(0x5a, 0x3a, 0x1a), 0);
        FillEllipse(p, c + QPointF(side * 11, 34) * s, 13 * s, 11 * s, QColor(0xf8, 0xe2, 0xb6), 1.5 * w);
    }
    FillPolygon(p, {c + QPointF(-11, 16) * s, c + QPointF(11, 16) * s, c + QPointF(0, 28) * s},
                QColor(0x6a, 0x3a, 0x2a), 1.5 * w);
    Stroke(p, c + QPointF(0, 28) * s, c + QPointF(0, 36) * s, 0.5 * w, color::Ink);
}

void Sphinx(QPainter& p, QPointF base, bool dark) {
    // The sphinx has a fixed size. base is the bottom centre of its body, and dark picks a dark
    // coat with lighter stripes instead of the pale pair.
    const QColor coat = dark ? QColor(0x35, 0x30, 0x3a) : QColor(0xf4, 0xf0, 0xe6);
    const QColor stripe = dark ? QColor(0x8a, 0x84, 0x90) : QColor(0xb8, 0xb0, 0xa4);
    QPainterPath body;
    body.addRoundedRect(QRectF(base.x() - 44, base.y() - 36, 88, 34), 16, 16);
    Fill(p, body, coat);
    for (const int side : {-1, 1}) {
        QPainterPath paw;
        // The paws sit 13 px to each side of centre and rest on the base line, drawn over the
        // body.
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
    // The clip limits the 60-wide stripe lines to the headdress, and save and restore lift the
    // clip and pen afterwards. The outline is then drawn over the stripe ends with no brush, so
    // the stripes stay visible.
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

void Canine(QPainter& p, QPointF seat, int facing, const QColor& coat) {
    // The figure has a fixed size and is mirrored by the sign of facing. Tail, haunch and body
    // come first, then the foreleg and the head over them.
    const qreal f = facing;
    QPainterPath tail(seat + QPointF(-f * 14, 4));
    tail.quadTo(seat + QPointF(-f * 30, 6), seat + QPointF(-f * 30, -8));
    StrokePath(p, tail, 4, coat);
    FillEllipse(p, seat, 18, 13, coat);
    QPainterPath body(seat + QPointF(-f * 12, -4));
    body.cubicTo(seat + QPointF(-f * 8, -26), seat + QPointF(-f * 2, -38), seat + QPointF(f * 2, -44));
    body.lineTo(seat + QPointF(f * 14, -36));
    body.cubicTo(seat + QPointF(f * 16, -20), seat + QPointF(f * 18, -4), seat + QPointF(f * 16, 12));
    body.lineTo(seat + QPointF(f * 4, 12));
    body.closeSubpath();
    Fill(p, body, coat);
    Stroke(p, seat + QPointF(f * 8, -6), seat + QPointF(f * 8, 12), 3, coat);
    // The head thrown back, the muzzle pointing at the sky.
    const QPointF head = seat + QPointF(f * 8, -46);
    FillPolygon(p, {head + QPointF(-f * 8, 0), head + QPointF(-f * 10, -16), head + QPointF(-f * 1, -6)}, coat, 1.5);
    // Head and muzzle form one polygon pointing up and forward. The second dot marks its tip near
    // (12, −20).
    FillPolygon(p,
                {head + QPointF(-f * 9, 2), head + QPointF(-f * 4, -8), head + QPointF(f * 10, -22),
                 head + QPointF(f * 14, -18), head + QPointF(f * 8, 0), head + QPointF(f * 2, 6)},
                coat, 1.5);
    FillEllipse(p, head + QPointF(f * 1, -5), 1.6, 1.6, color::Ink, 0);
    FillEllipse(p, head + QPointF(f * 12, -20), 2, 2, color::Ink, 0);
}

void Crayfish(QPainter& p, QPointF c) {
    const QColor shell(0xc0, 0x52, 0x3e);
    // The arms and claws are painted first and the body last. That way the body covers the arm
    // roots and the top of the first of three tail segments, whose widths shrink from 8 to 6.5 to
    // 5 going down.
    for (const int side : {-1, 1}) {
        Stroke(p, c + QPointF(side * 5, -10), c + QPointF(side * 14, -24), 2.5, shell);
        FillEllipse(p, c + QPointF(side * 15, -30), 6, 9, shell, 1.5);
    }
    for (int i = 0; i < 3; ++i)
        FillEllipse(p, c + QPointF(0, 6 + i * 8), 8 - i * 1.5, 5, shell, 1.5);
    FillEllipse(p, c + QPointF(0, -4), 8, 11, shell, 1.8);
}

void RisingFigure(QPainter& p, QPointF c, qreal scale, const QColor& hair) {
    Pose risen;
    risen.scale = scale;
    risen.head = c + QPointF(0, -56 * scale);
    risen.neck = c + QPointF(0, -42 * scale);
    risen.hip = c + QPointF(0, -6 * scale);
    // Knees and feet all collapse onto c, so the pose shows no legs. The hands sit above the head
    // at −74 × scale, which raises the arms.
    risen.kneeL = risen.kneeR = c;
    risen.footL = risen.footR = c;
    risen.elbowL = c + QPointF(-18 * scale, -56 * scale);
    risen.handL = c + QPointF(-14 * scale, -74 * scale);
    risen.elbowR = c + QPointF(18 * scale, -56 * scale);
    risen.handR = c + QPointF(14 * scale, -74 * scale);
    risen.robe = QColor(0xd6, 0xd8, 0xdc);
    risen.hair = hair;
    DrawPerson(p, risen);
    QPainterPath box;
    // The box is painted after the figure, so it covers everything from just above c downward and
    // the person seems to rise out of it.
    box.addPolygon(QPolygonF{c + QPointF(-30 * scale, -2), c + QPointF(30 * scale, -2),
                             c + QPointF(24 * scale, 16 * scale), c + QPointF(-24 * scale, 16 * scale)});
    box.closeSubpath();
    Fill(p, box, QColor(0x8a, 0x76, 0x66));
}

void DrawCreature(QPainter& p, QPointF c, int kind) {
    // The cloud is drawn first, with DrawCloud's default fill, so each head sits in front of it.
    DrawCloud(p, QRectF(c.x() - 30, c.y() - 4, 60, 26));
    switch (kind) {
    case 0: // the angel
        FillEllipse(p, c + QPointF(0, -6), 13, 13, color::GoldLight);
        FillEllipse(p, c + QPointF(0, -4), 9, 10, color::Skin, 0);
        break;
    case 1: // the eagle
        FillEllipse(p, c + QPointF(0, -6), 11, 12, QColor(0x7a, 0x52, 0x32));
        FillPolygon(p, {c + QPointF(6, -8), c + QPointF(18, -2), c + QPointF(6, 0)}, color::Gold, 1.2);
        FillEllipse(p, c + QPointF(3, -10), 1.8, 1.8, color::Ink, 0);
        break;
    case 2: // the bull
        Stroke(p, c + QPointF(-8, -12), c + QPointF(-16, -22), 3, color::White);
        Stroke(p, c + QPointF(8, -12), c + QPointF(16, -22), 3, color::White);
        FillEllipse(p, c + QPointF(0, -6), 11, 12, QColor(0x8a, 0x5a, 0x3a));
        FillEllipse(p, c + QPointF(0, 0), 7, 5, QColor(0xc8, 0x9a, 0x7a), 1.2);
        break;
    default: // the lion
        Fill(p, StarPath(c + QPointF(0, -6), 12, 15, 11), QColor(0xd9, 0x82, 0x2b), 1.5);
        FillEllipse(p, c + QPointF(0, -5), 9, 9, QColor(0xf0, 0xc0, 0x70), 1.2);
        break;
    }
}

void DrawCreatureCorners(QPainter& p, QSizeF size) {
    const qreal w = size.width();
    // The sky fills the whole panel first. The creatures sit 34 px in from the sides, but the
    // bottom pair uses a fixed y of 326, which is 34 from the bottom only for a panel 360 high.
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0x8f, 0xb5, 0xdc));
    DrawCreature(p, QPointF(34, 34), 0);
    DrawCreature(p, QPointF(w - 34, 34), 1);
    DrawCreature(p, QPointF(34, 326), 2);
    DrawCreature(p, QPointF(w - 34, 326), 3);
}

} // namespace cardart
