/*
 * Works out a goal's progress figures from its dates and turns them into the goal timer's texts.
 */
#include "goals/core/GoalProgress.h"

#include <charconv>
#include <cmath>

namespace lumadex {

qint64 daysBetween(const QDate& from, const QDate& to) {
    return from.daysTo(to);
}

float expectedPercent(qint64 totalDays, qint64 elapsedDays) {
    // For example, 7 days in all with 3 gone: 100 / 7 * 3 = 42.857142..., which is 42.857143 as a
    // float; times 100 that rounds to 4286, giving 42.86.
    const double exact = 100.0 / double(totalDays) * double(elapsedDays);
    const float single = float(exact);
    return float(std::round(double(single) * 100.0) / 100.0);
}

QString shortestDecimal(float value, const QLocale& locale) {
    char buffer[64];
    // With the fixed format and no precision, to_chars writes the fewest digits that read back as
    // the same float, so no trailing zeros appear.
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

GoalProgressText goalProgress(const QDate& start, const QDate& end, const QDate& today, int claimedPercent,
                              bool percentShown, const QLocale& locale) {
    GoalProgressText result;
    const qint64 total = daysBetween(start, end);
    const qint64 elapsed = daysBetween(start, today);
    // Checked before the total, so a start in the future gets this notice even when the dates are
    // out of order.
    if (elapsed < 0) {
        result.info = QStringLiteral("Your goal starting date has been set for the future");
        return result;
    }
    if (total <= 0)
        return result;
    if (percentShown)
        result.daysRemaining = QString::number(daysBetween(today, end));
    result.info =
        QStringLiteral("You should have achieved ") + shortestDecimal(expectedPercent(total, elapsed), locale) +
        QStringLiteral("%. You have actually achieved ") + QString::number(claimedPercent) + QStringLiteral("%");
    return result;
}

} // namespace lumadex
