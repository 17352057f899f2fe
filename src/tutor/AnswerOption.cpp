/*
 * Draws a radio button whose caption wraps: the indicator sits at the top left and the text fills
 * the rest of the width, top-aligned. heightForWidth measures the wrapped text at the width left
 * after the indicator and gap, and caches the result; sizeHint then reports the minimum height set
 * from it. Painting draws the indicator, the text and the focus frame itself, so they land where
 * the measuring expects.
 */
#include "tutor/AnswerOption.h"

#include <QHash>
#include <QPainter>
#include <QStyleOptionButton>

namespace lumadex {

namespace {
// Pixels between the indicator and the caption; it is part of indicatorSpace, so measuring and
// painting use the same value.
constexpr int Gap = 8;
}

AnswerOption::AnswerOption(QWidget* parent)
    : QRadioButton(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

int AnswerOption::indicatorSpace() const {
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) + Gap;
}

int AnswerOption::heightForWidth(int width) const {
    // Laying out a long meaning is the slow part of a question, and a test shows each meaning many times.
    static QHash<QString, int> measured;
    const QString key = font().key() + QLatin1Char('|') + QString::number(width) + QLatin1Char('|') + text();
    const auto known = measured.constFind(key);
    if (known != measured.constEnd())
        return known.value();
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - indicatorSpace()), 100000), Qt::TextWordWrap, text());
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    // At least as tall as the indicator; the 2 extra pixels leave room for the 1-pixel top offset
    // used in paintEvent and one pixel below.
    const int height = qMax(bounds.height(), indicator) + 2;
    // The whole cache is emptied once it passes 4096 entries, which bounds its memory; later calls
    // measure again.
    if (measured.size() > 4096)
        measured.clear();
    measured.insert(key, height);
    return height;
}

// The page sets the height the caption needs at the option's width as its minimum height.
QSize AnswerOption::sizeHint() const {
    // 400 wide by default; the height falls back to one line of text while no minimum height is
    // set.
    return {400, qMax(minimumHeight(), fontMetrics().height())};
}

QSize AnswerOption::minimumSizeHint() const {
    return {160, fontMetrics().height()};
}

void AnswerOption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    QStyleOptionButton indicator = option;
    indicator.rect = QRect(0, 1 + (fontMetrics().height() - indicatorHeight) / 2, indicatorWidth, indicatorHeight);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    const QRect textArea = rect().adjusted(indicatorSpace(), 1, 0, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame follows the wrapped text rather than the whole option, widened by 2 pixels on
        // each side and 1 below.
        focus.rect = fontMetrics().boundingRect(textArea, Qt::TextWordWrap, text()).adjusted(-2, 0, 2, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace lumadex
