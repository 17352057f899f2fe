/*
 * Keeps a chosen day inside its month, and a date inside the span of years the date lists offer.
 */
#include "goals/core/GoalDates.h"

#include <algorithm>

namespace lumadex {

int clampedDay(int day, int month, int year) {
    return std::min(day, QDate(year, month, 1).daysInMonth());
}

QDate clampToPickerRange(const QDate& date) {
    return std::clamp(date, QDate(FirstPickerYear, 1, 1), QDate(LastPickerYear, 12, 31));
}

} // namespace lumadex
