/*
 * Provides shared scene pieces drawn directly in the caller's coordinates: a sky-and-ground
 * backdrop, a turret, a figure-of-eight path, a pillar, wings, a goblet and a cloud. They are
 * filled and outlined through the Shapes helpers. Each call paints over whatever is already there.
 * Only DrawGoblet moves the transform, and it restores it before returning.
 */
#include "SceneKit.h"

#include "Shapes.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <vector>

namespace cardart {

namespace {

QPointF unitVector(QPointF v) {
    const qreal length = std::hypot(v.x(), v.y());
    // A zero vector has no direction, so it falls back to (0, 1) rather than dividing by zero.
    return length > 0 ? v / length : QPointF(0, 1);
}

} // namespace

void Backdrop(QPainter& p, QSizeF size, const QColor& sky, const QColor& ground, qreal horizon) {
    p.fillRect(QRectF(0, 0, size.width(), horizon), sky);
    p.fillRect(QRectF(0, horizon, size.width(), size.height() - horizon), ground);
    p.setPen(InkPen(1.5));
    p.drawLine(QPointF(0, horizon), QPointF(size.width(), horizon));
}

void DrawTurret(QPainter& p, qreal left, qreal right, qreal top, qreal base, const QColor& stone) {
    const qreal w = right - left;
    QPainterPath body;
    body.addRect(QRectF(left, top, w, base - top));
    Fill(p, body, stone);
    QPainterPath battlements;
    const int merlons = 3;
    // Three merlons and two gaps split the width into five equal steps. For example, w = 50 gives
    // a step of 10 and merlons at left + 0, 20 and 40. Each merlon reaches 1 px into the body so
    // no seam shows.
    const qreal step = w / (merlons * 2 - 1);
    for (int i = 0; i < merlons; ++i)
        battlements.addRect(QRectF(left + i * 2 * step, top - step * 0.9, step, step * 0.9 + 1));
    Fill(p, battlements, stone);
    QPainterPath window;
    window.addRoundedRect(QRectF(left + w * 0.38, top + (base - top) * 0.18, w * 0.24, w * 0.34), w * 0.12, w * 0.12);
    Fill(p, window, color::Ink.lighter(140), 1.2);
    QPainterPath door;
    door.addRoundedRect(QRectF(left + w * 0.32, base - w * 0.5, w * 0.36, w * 0.5 + 2), w * 0.18, w * 0.18);
    Fill(p, door, color::Ink.lighter(140), 1.2);
}

QPainterPath LemniscatePath(QPointF centre, qreal width) {
    const qreal a = width / 2;
    QPainterPath path;
    for (int i = 0; i <= 96; ++i) {
        // This samples the lemniscate of Bernoulli, x = a cos t / (1 + sin² t) and y = a sin t cos
        // t / (1 + sin² t). x spans ±a, so width is measured tip to tip. The 97th point, at t =
        // 2π, lands back on the first and closes the loop.
        const qreal t = i * 2 * M_PI / 96;
        const qreal d = 1 + std::sin(t) * std::sin(t);
        const QPointF point = centre + QPointF(a * std::cos(t) / d, a * std::sin(t) * std::cos(t) / d);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

void DrawPillar(QPainter& p, const QRectF& r, const QColor& stone) {
    // The caps are 0.45 of the width tall, and the shaft is inset 12% per side between them. For
    // example, a width of 20 gives 9 px caps and a 15.2 px shaft.
    const qreal cap = r.width() * 0.45;
    QPainterPath shaft;
    shaft.addRect(r.adjusted(r.width() * 0.12, cap, -r.width() * 0.12, -cap));
    Fill(p, shaft, stone);
    QPainterPath ends;
    ends.addRect(QRectF(r.left(), r.top(), r.width(), cap));
    ends.addRect(QRectF(r.left(), r.bottom() - cap, r.width(), cap));
    Fill(p, ends, stone.darker(115));
}

void DrawWings(QPainter& p, QPointF c, qreal span, const QColor& feathers, const QColor& tips) {
    for (const int side : {-1, 1}) {
        auto at = [&](qreal x, qreal y) { return c + QPointF(side * x * span, y * span); };
        const QPointF tip = at(1.0, -0.85);
        const QPointF base = at(0.12, 0.5);
        QPainterPath wing(at(0.05, -0.05));
        wing.cubicTo(at(0.3, -0.6), at(0.7, -0.95), tip);
        // The trailing edge in five scalloped flight feathers, from the tip back to the body.
        QPointF previous = tip;
        std::vector<QPointF> joints;
        // The trailing edge samples a cubic Bézier from the tip to the wing's base at t = 0.2
        // through 1.0. It joins the samples with curves bowed out by 0.09 span along the edge's
        // normal. That normal is flipped where needed so it points away from c.
        for (int i = 1; i <= 5; ++i) {
            const qreal t = i / 5.0, u = 1 - t;
            const QPointF next =
                u * u * u * tip + 3 * u * u * t * at(0.9, 0.05) + 3 * u * t * t * at(0.45, 0.45) + t * t * t * base;
            const QPointF d = next - previous;
            QPointF out = unitVector(QPointF(-d.y(), d.x()));
            const QPointF middle = (previous + next) / 2;
            if (QPointF::dotProduct(out, middle - c) < 0)
                out = -out;
            wing.quadTo(middle + out * span * 0.09, next);
            joints.push_back(next);
            previous = next;
        }
        wing.closeSubpath();
        Fill(p, wing, feathers);
        p.save();
        p.setPen(QPen(tips, 1.5, Qt::SolidLine, Qt::RoundCap));
        // Feather lines run from every joint except the last, which is the base, 45% of the way
        // toward c.
        for (size_t i = 0; i + 1 < joints.size(); ++i)
            p.drawLine(joints[i], c + (joints[i] - c) * 0.55);
        p.restore();
        QPainterPath coverts(at(0.05, -0.05));
        coverts.cubicTo(at(0.3, -0.6), at(0.6, -0.88), at(0.8, -0.82));
        coverts.cubicTo(at(0.6, -0.5), at(0.35, -0.15), at(0.12, 0.2));
        coverts.closeSubpath();
        Fill(p, coverts, tips, 1.5);
    }
}

void DrawGoblet(QPainter& p, QPointF c, qreal h, qreal angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    // The shapes use a 100-unit scale, and c is the goblet's middle: the rim sits at −50 and the
    // foot at +50, times h/100.
    const qreal s = h / 100.0;
    QPainterPath cup(QPointF(-30 * s, -50 * s));
    cup.lineTo(30 * s, -50 * s);
    cup.cubicTo(QPointF(30 * s, -10 * s), QPointF(12 * s, 0), QPointF(6 * s, 4 * s));
    cup.lineTo(5 * s, 36 * s);
    cup.quadTo(QPointF(24 * s, 42 * s), QPointF(24 * s, 50 * s));
    cup.lineTo(-24 * s, 50 * s);
    cup.quadTo(QPointF(-24 * s, 42 * s), QPointF(-5 * s, 36 * s));
    cup.lineTo(-6 * s, 4 * s);
    cup.cubicTo(QPointF(-12 * s, 0), QPointF(-30 * s, -10 * s), QPointF(-30 * s, -50 * s));
    cup.closeSubpath();
    Fill(p, cup, color::Gold, 1.8);
    FillEllipse(p, QPointF(0, -50 * s), 30 * s, 6 * s, color::GoldLight, 1.5);
    p.restore();
}

void DrawCloud(QPainter& p, const QRectF& bounds, const QColor& fill) {
    Fill(p, CloudPath(bounds), fill, 1.5);
}

} // namespace cardart
