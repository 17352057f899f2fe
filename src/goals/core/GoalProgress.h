#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace lumadex {

// Whole calendar days from one date to another (later minus earlier; negative when "to" comes first).
qint64 daysBetween(const QDate& from, const QDate& to);

// The share of the goal's days that has passed, in percent: 100 / total * elapsed in double precision, kept in
// single precision, rounded to two decimals with halves away from zero and kept in single precision again.
float expectedPercent(qint64 totalDays, qint64 elapsedDays);

// The shortest decimal text of the value (no trailing zeros, no trailing decimal point) with the locale's
// decimal separator: 30, 42.86, 0.5, 150.
QString shortestDecimal(float value, const QLocale& locale);

// What the goal timer shows for a goal.
struct GoalProgressText {
    QString info;          // how far along the goal should be, and how far the user says it is
    QString daysRemaining; // days left to the ending date; empty when not shown
};

// The progress texts for a goal running from start to end, seen on "today", with the percentage the user
// claims. percentShown is false while the percentage list is not in use (no goal in the editor): then the days
// remaining stay empty.
GoalProgressText goalProgress(const QDate& start, const QDate& end, const QDate& today, int claimedPercent,
                              bool percentShown, const QLocale& locale);

} // namespace lumadex
