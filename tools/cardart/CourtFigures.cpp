/*
 * Draws the court figures around one anchor point. For a bust that point is the head's centre, and
 * every part is an offset from it. DrawBust paints in layers. The Queen's long hair goes first so
 * it lies behind everything, then the robe and neck, the head and the face. Last comes the rank's
 * dress: the Page's for Page, the Queen's for Queen, and the King's for any other rank.
 * DrawKnightHorse instead maps a fixed design box onto the canvas through a scaling helper, and
 * paints mane, head, caparison, bridle, eye and plume in that order.
 */
#include "CourtFigures.h"

#include "CardList.h"
#include "Shapes.h"

#include <QPainter>

namespace cardart {

namespace {

// One hair colour shared by the long hair of the Queen, the Page's hair and the Queen's parted
// hair.
const QColor Hair(0x5a, 0x3b, 0x28);

QPainterPath headPath(QPointF c) {
    QPainterPath path;
    // An ellipse 52 wide and 62 tall centred on c. The other helpers' offsets assume these
    // proportions.
    path.addEllipse(c, 26, 31);
    return path;
}

// Eyes sit 9.5 to either side and rosy cheeks 15 to either side. A smiling mouth bends its control
// point to 24 below c instead of 22.
void face(QPainter& p, QPointF c, bool smile) {
    FillEllipse(p, c + QPointF(-9.5, 1), 2.4, 3.0, color::Ink, 0);
    FillEllipse(p, c + QPointF(9.5, 1), 2.4, 3.0, color::Ink, 0);
    FillEllipse(p, c + QPointF(-15, 13), 5, 3, QColor(0xe9, 0xa9, 0x9a), 0);
    FillEllipse(p, c + QPointF(15, 13), 5, 3, QColor(0xe9, 0xa9, 0x9a), 0);
    // The pen and brush are set only between save and restore, so the helpers called after this
    // one keep the painter's own state.
    p.save();
    p.setPen(InkPen(1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose(c + QPointF(0, 4));
    nose.quadTo(c + QPointF(-3, 11), c + QPointF(1, 13));
    p.drawPath(nose);
    QPainterPath mouth(c + QPointF(-6, 20));
    mouth.quadTo(c + QPointF(0, smile ? 24 : 22), c + QPointF(6, 20));
    p.drawPath(mouth);
    p.restore();
}

void shoulders(QPainter& p, QPointF c, const Palette& palette) {
    QPainterPath robe(c + QPointF(-88, 168));
    robe.cubicTo(c + QPointF(-88, 86), c + QPointF(-62, 62), c + QPointF(-18, 54));
    robe.lineTo(c + QPointF(18, 54));
    robe.cubicTo(c + QPointF(62, 62), c + QPointF(88, 86), c + QPointF(88, 168));
    robe.closeSubpath();
    Fill(p, robe, palette.accent);
    QPainterPath neck;
    neck.addRect(QRectF(c + QPointF(-11, 18), QSizeF(22, 40)));
    Fill(p, neck, color::Skin);
}

// Layer order matters here: white collar, hair, feather, cap, then gold band. The cap covers the
// feather's base, and the band covers the cap's lower rim.
void pageDress(QPainter& p, QPointF c, const Palette& palette) {
    FillPolygon(p,
                {c + QPointF(-30, 54), c + QPointF(0, 92), c + QPointF(30, 54), c + QPointF(16, 50), c + QPointF(0, 70),
                 c + QPointF(-16, 50)},
                color::White, 1.5);
    QPainterPath hair(c + QPointF(-27, 6));
    hair.cubicTo(c + QPointF(-30, -30), c + QPointF(30, -30), c + QPointF(27, 6));
    hair.cubicTo(c + QPointF(20, -14), c + QPointF(-20, -14), c + QPointF(-27, 6));
    Fill(p, hair, Hair, 1.5);
    Fill(p, LeafPath(c + QPointF(14, -32), 58, 9, -62), color::Red, 1.5);
    QPainterPath cap;
    cap.addEllipse(c + QPointF(4, -27), 36, 12);
    Fill(p, cap, palette.accentDark);
    QPainterPath band;
    band.addRoundedRect(QRectF(c + QPointF(-26, -25), QSizeF(54, 7)), 3, 3);
    Fill(p, band, color::Gold, 1.5);
}

// The parted hair meets in a point 22 above c. The gold circlet band runs from 30 to 40 above c.
void queenDress(QPainter& p, QPointF c) {
    QPainterPath hair(c + QPointF(-27, 0));
    hair.cubicTo(c + QPointF(-30, -38), c + QPointF(30, -38), c + QPointF(27, 0));
    hair.cubicTo(c + QPointF(14, -18), c + QPointF(2, -20), c + QPointF(0, -22));
    hair.cubicTo(c + QPointF(-2, -20), c + QPointF(-14, -18), c + QPointF(-27, 0));
    Fill(p, hair, Hair, 1.5);
    QPainterPath necklace(c + QPointF(-18, 56));
    necklace.quadTo(c + QPointF(0, 76), c + QPointF(18, 56));
    p.save();
    p.setPen(QPen(color::Gold, 3.0, Qt::DotLine, Qt::RoundCap));
    p.drawPath(necklace);
    p.restore();
    FillPolygon(p, {c + QPointF(-27, -30), c + QPointF(27, -30), c + QPointF(25, -40), c + QPointF(-25, -40)},
                color::Gold, 1.5);
    // Five points spaced 11 apart. The bool i == 0 adds 6 to the middle one only. Its tip reaches
    // 60 above c, and its pearl sits 2 higher, at 62.
    for (int i = -2; i <= 2; ++i) {
        const QPointF base = c + QPointF(i * 11.0, -40);
        FillPolygon(p, {base + QPointF(-5, 0), base + QPointF(0, -14 - (i == 0) * 6), base + QPointF(5, 0)},
                    color::Gold, 1.5);
        FillEllipse(p, base + QPointF(0, -16 - (i == 0) * 6), 3.2, 3.2, color::White, 1.2);
    }
}

// Layered over the robe: ermine collar, beard, red cap, gold band, three crown points each topped
// by a cross, then three jewels on the band.
void kingDress(QPainter& p, QPointF c) {
    // Ermine collar over the robe.
    QPainterPath collar(c + QPointF(-66, 72));
    collar.cubicTo(c + QPointF(-40, 50), c + QPointF(40, 50), c + QPointF(66, 72));
    collar.cubicTo(c + QPointF(40, 86), c + QPointF(-40, 86), c + QPointF(-66, 72));
    Fill(p, collar, color::White, 1.5);
    for (const qreal x : {-44.0, -22.0, 0.0, 22.0, 44.0})
        FillEllipse(p, c + QPointF(x, 72 + qAbs(x) * 0.05), 2, 3.5, color::Ink, 0);
    QPainterPath beard(c + QPointF(-26, 4));
    beard.cubicTo(c + QPointF(-26, 44), c + QPointF(-10, 56), c + QPointF(0, 58));
    beard.cubicTo(c + QPointF(10, 56), c + QPointF(26, 44), c + QPointF(26, 4));
    beard.cubicTo(c + QPointF(20, 18), c + QPointF(10, 16), c + QPointF(0, 17));
    beard.cubicTo(c + QPointF(-10, 16), c + QPointF(-20, 18), c + QPointF(-26, 4));
    Fill(p, beard, QColor(0x7a, 0x6a, 0x5e), 1.5);
    QPainterPath cap;
    cap.addEllipse(c + QPointF(0, -44), 22, 16);
    Fill(p, cap, color::Red, 1.5);
    FillPolygon(p, {c + QPointF(-29, -26), c + QPointF(29, -26), c + QPointF(28, -38), c + QPointF(-28, -38)},
                color::Gold, 1.5);
    for (const qreal x : {-22.0, 0.0, 22.0}) {
        // The middle point rises to 66 above c and the two outer ones to 56.
        const QPointF top = c + QPointF(x, x == 0 ? -66 : -56);
        FillPolygon(p, {c + QPointF(x - 7, -38), top, c + QPointF(x + 7, -38)}, color::Gold, 1.5);
        // A twelve-corner cross centred on the point's tip. Its stem is 3 wide from 9 above to 1
        // below the tip, and its bar is 10 wide from 6 to 3 above.
        FillPolygon(p,
                    {top + QPointF(-1.5, -9), top + QPointF(1.5, -9), top + QPointF(1.5, -6), top + QPointF(5, -6),
                     top + QPointF(5, -3), top + QPointF(1.5, -3), top + QPointF(1.5, 1), top + QPointF(-1.5, 1),
                     top + QPointF(-1.5, -3), top + QPointF(-5, -3), top + QPointF(-5, -6), top + QPointF(-1.5, -6)},
                    color::Gold, 1.0);
    }
    FillEllipse(p, c + QPointF(0, -32), 3.5, 3.5, color::Red, 1.0);
    FillEllipse(p, c + QPointF(-15, -32), 3, 3, QColor(0x3f, 0x74, 0xbd), 1.0);
    FillEllipse(p, c + QPointF(15, -32), 3, 3, QColor(0x3f, 0x74, 0xbd), 1.0);
}

} // namespace

void DrawBust(QPainter& p, QPointF c, int rank, const Palette& palette) {
    // The Queen's long hair is drawn before the shoulders and head so both cover it, leaving only
    // the sides that fall past the face visible.
    if (rank == Queen) {
        QPainterPath hair(c + QPointF(-30, -10));
        hair.cubicTo(c + QPointF(-44, 40), c + QPointF(-44, 80), c + QPointF(-36, 96));
        hair.lineTo(c + QPointF(36, 96));
        hair.cubicTo(c + QPointF(44, 80), c + QPointF(44, 40), c + QPointF(30, -10));
        hair.closeSubpath();
        Fill(p, hair, Hair, 1.5);
    }
    shoulders(p, c, palette);
    Fill(p, headPath(c), color::Skin);
    // Only the King is drawn without a smile.
    face(p, c, rank != King);
    if (rank == Page)
        pageDress(p, c, palette);
    else if (rank == Queen)
        queenDress(p, c);
    else
        kingDress(p, c);
}

// The mane is filled before the head so the head covers its inner edge. The caparison, hem and
// bridle then lie over the neck.
void DrawKnightHorse(QPainter& p, QPointF top, const Palette& palette) {
    // Designed in a box 160 wide and 230 tall, the ear tip at (96, 0); the horse faces left.
    auto at = [top](qreal x, qreal y) { return top + QPointF(x - 96, y) * 1.08; };
    QPainterPath mane(at(100, 22));
    mane.cubicTo(at(140, 40), at(166, 110), at(172, 230));
    mane.lineTo(at(148, 230));
    mane.cubicTo(at(146, 130), at(130, 70), at(94, 36));
    mane.closeSubpath();
    Fill(p, mane, palette.accentDark);
    QPainterPath head(at(96, 0));
    head.lineTo(at(108, 28));
    head.cubicTo(at(136, 60), at(154, 140), at(160, 230));
    head.lineTo(at(46, 230));
    head.cubicTo(at(52, 190), at(70, 160), at(74, 132));
    head.cubicTo(at(60, 124), at(40, 124), at(22, 124));
    head.cubicTo(at(6, 124), at(0, 106), at(6, 94));
    head.cubicTo(at(16, 72), at(40, 44), at(66, 28));
    head.lineTo(at(82, 8));
    head.lineTo(at(88, 24));
    head.closeSubpath();
    Fill(p, head, QColor(0xf3, 0xec, 0xe0));
    // The caparison over the neck, in the suit's colour with a gold hem.
    QPainterPath drape(at(62, 174));
    drape.cubicTo(at(90, 160), at(130, 158), at(156, 170));
    drape.lineTo(at(160, 230));
    drape.lineTo(at(46, 230));
    drape.closeSubpath();
    Fill(p, drape, palette.accent);
    p.save();
    p.setPen(QPen(color::Gold, 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath hem(at(60, 182));
    hem.cubicTo(at(90, 168), at(130, 166), at(156, 178));
    p.drawPath(hem);
    // The bridle: browband, cheek strap and noseband.
    p.setPen(QPen(color::Ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath bridle(at(92, 30));
    bridle.lineTo(at(70, 52));
    bridle.lineTo(at(58, 104));
    bridle.lineTo(at(30, 104));
    bridle.moveTo(at(58, 104));
    bridle.lineTo(at(60, 122));
    p.drawPath(bridle);
    p.restore();
    FillEllipse(p, at(58, 104), 3.5, 3.5, color::Gold, 1.2);
    FillEllipse(p, at(60, 58), 6, 5, color::White, 1.5);
    // The pupil sits 1 unit toward the muzzle from the centre of the white eye drawn just before
    // it.
    FillEllipse(p, at(59, 58), 3, 3.2, color::Ink, 0);
    FillEllipse(p, at(14, 102), 3.5, 2.5, color::Ink, 0);
    p.save();
    p.setPen(InkPen(1.5));
    p.drawLine(at(8, 116), at(22, 116));
    p.restore();
    // The red plume is drawn first so the narrower white plume lies over it.
    Fill(p, LeafPath(at(100, 20), 50, 10, -120), color::Red, 1.5);
    Fill(p, LeafPath(at(102, 22), 42, 8, -95), color::White, 1.5);
}

} // namespace cardart
