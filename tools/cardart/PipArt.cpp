/*
 * Draws the pips of a numbered card into a panel whose top left is the origin. DrawPips picks one
 * route. A count of 1 goes to drawAce for any suit, wands and swords go to drawRows, and the Ten
 * of Cups gets its own scene. Everything else goes to the fixed points of roundLayout, given as
 * fractions of an inner area inset 16 px at the sides and 14 px at top and bottom. Within each
 * route, later shapes paint over earlier ones.
 */
#include "PipArt.h"

#include "Shapes.h"
#include "Style.h"
#include "SuitEmblems.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace cardart {

namespace {

struct Layout {
    std::vector<QPointF> places; // in the unit square of the inner area
    qreal height;                // of each emblem, as a share of the inner area's height
};

// Cups and pentacles sit in the patterns of playing cards; the Ten follows the Tree of Life.
Layout roundLayout(int count) {
    // Counts 2 to 9 have their own case, and any other count falls to the ten-place default. The
    // pentacles' paths in DrawPips index into that default by position, so its order matters.
    switch (count) {
    case 2:
        return {{{.5, .24}, {.5, .76}}, .34};
    case 3:
        return {{{.5, .22}, {.25, .74}, {.75, .74}}, .32};
    case 4:
        return {{{.26, .26}, {.74, .26}, {.26, .74}, {.74, .74}}, .31};
    case 5:
        return {{{.22, .18}, {.78, .18}, {.5, .5}, {.22, .82}, {.78, .82}}, .27};
    case 6:
        return {{{.27, .16}, {.73, .16}, {.27, .5}, {.73, .5}, {.27, .84}, {.73, .84}}, .25};
    case 7:
        return {{{.28, .16}, {.72, .16}, {.17, .5}, {.5, .5}, {.83, .5}, {.28, .84}, {.72, .84}}, .23};
    case 8:
        return {{{.27, .12}, {.73, .12}, {.27, .37}, {.73, .37}, {.27, .63}, {.73, .63}, {.27, .88}, {.73, .88}}, .2};
    case 9:
        return {{{.17, .16}, {.5, .16}, {.83, .16}, {.17, .5}, {.5, .5}, {.83, .5}, {.17, .84}, {.5, .84}, {.83, .84}},
                .21};
    default:
        return {{{.5, .07},
                 {.18, .2},
                 {.82, .2},
                 {.18, .44},
                 {.82, .44},
                 {.5, .5},
                 {.18, .68},
                 {.82, .68},
                 {.5, .76},
                 {.5, .93}},
                .16};
    }
}

// Wands and swords stand side by side in one or two rows, each row spread a little like a bundle.
std::vector<int> rowsFor(int count) {
    // Entry i holds row sizes that add up to i. The clamp keeps the index inside the 11 entries,
    // so for example a count of 12 draws as two rows of 5.
    static const std::array<std::vector<int>, 11> rows = {
        std::vector<int>{}, {1}, {2}, {3}, {2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 5}};
    return rows[size_t(qBound(0, count, 10))];
}

void drawRows(QPainter& p, Group suit, int count, const QRectF& area) {
    const std::vector<int> rows = rowsFor(count);
    const int widest = *std::max_element(rows.begin(), rows.end());
    // The spacing leaves 0.3 of a slot for the tilted outer emblems. For example, a width of 200
    // with a widest row of 4 gives 200 / 4.3 ≈ 46.5 between centres.
    const qreal gapX = area.width() / (widest + 0.3); // room for the outer leaves
    const qreal rowHeight = area.height() / rows.size();
    const qreal height = qMin(rowHeight * 0.96, gapX * 0.94 / EmblemAspect(suit));
    for (size_t r = 0; r < rows.size(); ++r) {
        const int n = rows[r];
        const qreal y = area.top() + rowHeight * (r + 0.5);
        for (int i = 0; i < n; ++i) {
            const qreal offset = i - (n - 1) / 2.0;
            // The turn is about the emblem's foot, so a row fans out from its base. For n = 3 the
            // offsets are -1, 0, 1, which tilt the emblems by -5°, 0° and 5°. Drawing at (0,
            // -height/2) keeps each emblem's centre on the row's middle line.
            const QPointF foot(area.center().x() + offset * gapX, y + height / 2);
            p.save();
            p.translate(foot);
            p.rotate(offset * 5.0);
            DrawSuitEmblem(p, suit, QPointF(0, -height / 2), height);
            p.restore();
        }
    }
}

// The Ten of Cups: the cups stand along a rainbow over a home in green hills.
void drawTenOfCups(QPainter& p, QSizeF size) {
    // The vertical positions are fixed numbers that ignore size.height(); only the horizontal
    // placement follows the width.
    const qreal w = size.width();
    const QPointF centre(w / 2, 244);
    const QColor bands[] = {QColor(0xd8, 0x5a, 0x48), QColor(0xeb, 0x9a, 0x3c), QColor(0xf1, 0xd3, 0x5a),
                            QColor(0x7c, 0xb0, 0x5a), QColor(0x5f, 0x8f, 0xcf), QColor(0x8a, 0x5a, 0xb0)};
    p.save();
    // The six radii run from 90 down to 60 in steps of 6, and the 6.5-wide pens overlap so no gap
    // shows between colours. The arc covers the upper half, measured in Qt's sixteenths of a
    // degree.
    for (int i = 0; i < 6; ++i) {
        const qreal r = 90 - i * 6;
        p.setPen(QPen(bands[i], 6.5, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    p.restore();
    QPainterPath hills(QPointF(0, 360));
    hills.lineTo(0, 262);
    hills.cubicTo(QPointF(60, 246), QPointF(120, 266), QPointF(170, 254));
    hills.cubicTo(QPointF(200, 248), QPointF(230, 250), QPointF(w, 256));
    hills.lineTo(w, 360);
    hills.closeSubpath();
    Fill(p, hills, QColor(0x8f, 0xb8, 0x6a), 1.5);
    FillPolygon(p, {QPointF(172, 316), QPointF(172, 296), QPointF(186, 284), QPointF(200, 296), QPointF(200, 316)},
                color::White, 1.5);
    FillPolygon(p, {QPointF(168, 298), QPointF(186, 280), QPointF(204, 298)}, color::Red, 1.5);
    Stroke(p, QPointF(56, 318), QPointF(56, 300), 4, color::Earth);
    FillEllipse(p, QPointF(56, 288), 15, 17, color::Leaf);
    // The cups follow an upper half-ellipse 106 wide and 148 high, from 170° down to 10° in steps
    // of 160/9 ≈ 17.8°. Sin is negated because y grows downward. The cups are drawn last so they
    // cover the rainbow and the hills.
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(170.0 - i * 160.0 / 9);
        DrawCup(p, centre + QPointF(106 * std::cos(a), -148 * std::sin(a)), 44);
    }
}

void drawAce(QPainter& p, Group suit, QSizeF size) {
    const QPointF centre(size.width() / 2, size.height() * 0.5);
    const Palette palette = PaletteFor(suit);
    FillEllipse(p, centre, 96, 96, color::GoldLight.lighter(115), 0);
    Rays(p, centre, 100, 118, 32, color::Gold, 3.0);
    FillEllipse(p, centre, 82, 82, palette.panel, 0);
    // Pentacles get 150, cups 190 and any other suit 300.
    const qreal height = suit == Group::Pentacles ? 150 : suit == Group::Cups ? 190 : 300;
    DrawSuitEmblem(p, suit, centre, height);
}

} // namespace

void DrawPips(QPainter& p, Group suit, int count, QSizeF size) {
    if (count == 1)
        return drawAce(p, suit, size);
    const QRectF area(16, 14, size.width() - 32, size.height() - 28);
    if (suit == Group::Wands || suit == Group::Swords)
        return drawRows(p, suit, count, area);
    if (suit == Group::Cups && count == 10)
        return drawTenOfCups(p, size);
    const Layout layout = roundLayout(count);
    auto place = [&](size_t i) {
        return QPointF(area.left() + layout.places[i].x() * area.width(),
                       area.top() + layout.places[i].y() * area.height());
    };
    // The path lines are drawn before the coins so that each coin hides the line ends at its
    // place.
    if (count == 10) {
        // The ten coins hang on the paths of the Tree of Life.
        static const int paths[][2] = {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 4}, {3, 4}, {1, 5}, {2, 5}, {3, 5},
                                       {4, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 7}, {6, 8}, {7, 8}, {8, 9}, {0, 5}};
        p.save();
        p.setPen(QPen(PaletteFor(suit).panelDeep.darker(112), 3, Qt::SolidLine, Qt::RoundCap));
        for (const auto& [a, b] : paths)
            p.drawLine(place(size_t(a)), place(size_t(b)));
        p.restore();
    }
    // For example, a count of 4 on an area 300 high gives 0.31 × 300 = 93, or 80 for pentacles
    // after the 0.86 reduction.
    qreal height = layout.height * area.height();
    if (suit == Group::Pentacles)
        height *= 0.86;
    for (size_t i = 0; i < layout.places.size(); ++i)
        DrawSuitEmblem(p, suit, place(i), height);
}

} // namespace cardart
