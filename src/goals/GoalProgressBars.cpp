/*
 * Draws two upright bars side by side: the expected share on the left and the achieved share on
 * the right. Each bar has its rounded figure above it and its caption below it. setBars stores the
 * pair, shows or hides the widget by the pair's shown flag, sets the tooltip and schedules a
 * repaint. paintEvent then draws from the stored pair. sizeHint and paintEvent use the same split:
 * two equal columns, one text line at the top, one at the bottom, and the bar between them.
 */
#include "goals/GoalProgressBars.h"

#include "platform/ReaderName.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumadex {

GoalProgressBars::GoalProgressBars(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("goalProgressBars"));
    SetReaderName(this, QStringLiteral("Goal progress")); // the figures are its tooltip, read as its description
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Hidden until setBars is given a pair whose shown flag is set.
    setVisible(false);
}

void GoalProgressBars::setBars(const GoalBarPair& bars) {
    m_bars = bars;
    setVisible(bars.shown);
    // The expected figure is rounded to two decimals: 42.857 becomes 4285.7, rounds to 4286 and
    // shows as 42.86. The achieved figure is printed as given. A hidden widget gets an empty
    // tooltip.
    setToolTip(
        bars.shown
            ? QStringLiteral("Expected %1%, achieved %2%").arg(std::round(bars.expected * 100) / 100).arg(bars.achieved)
            : QString());
    update();
}

QSize GoalProgressBars::sizeHint() const {
    const QFontMetrics metrics(font());
    // Each column gets the width of "Achieved" plus 8 pixels. The height is eight text lines, so
    // with 16-pixel lines the bar runs from 16 to 110 and is 94 pixels high.
    return {2 * metrics.horizontalAdvance(QStringLiteral("Achieved")) + 16, 8 * metrics.height()};
}

void GoalProgressBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const int columnWidth = width() / 2;
    const int barTop = line;                   // the figure stands above the bar
    const int barBottom = height() - line - 2; // the caption below
    const struct {
        double value;
        QString caption;
        QColor colour;
    } columns[] = {{m_bars.expected, QStringLiteral("Expected"), QColor(0x9a, 0xa5, 0xb1)},
                   {m_bars.achieved, QStringLiteral("Achieved"), palette().color(QPalette::Link)}};
    for (int i = 0; i < 2; ++i) {
        const int left = i * columnWidth;
        const QRect frame(left + columnWidth / 4, barTop, columnWidth / 2, barBottom - barTop);
        // The fill is proportional to the value clamped to 0..100, so a figure over 100 fills the
        // whole bar and a negative one leaves it empty. A 94-pixel frame at 50% fills lround(47.0)
        // = 47 pixels.
        const int filled = int(std::lround(frame.height() * std::clamp(columns[i].value, 0.0, 100.0) / 100.0));
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRect(frame);
        // The fill grows upward from the frame's bottom edge and starts one pixel inside its left
        // outline.
        painter.fillRect(QRect(frame.left() + 1, frame.bottom() - filled + 1, frame.width() - 1, filled),
                         columns[i].colour);
        painter.setPen(palette().color(QPalette::WindowText));
        // The figure uses the unclamped value, so 130 shows as "130%" above a full bar.
        const QString figure = QStringLiteral("%1%").arg(std::lround(columns[i].value));
        painter.drawText(QRect(left, 0, columnWidth, line), Qt::AlignCenter, figure);
        painter.drawText(QRect(left, barBottom + 2, columnWidth, line), Qt::AlignCenter, columns[i].caption);
    }
}

} // namespace lumadex
