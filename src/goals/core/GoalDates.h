#pragma once

#include <QDate>

namespace lumadex {

// The years the goal date lists offer.
inline constexpr int FirstPickerYear = 1980;
inline constexpr int LastPickerYear = 2099;

// The day that remains when a day is kept within its month: 31 April gives 30, 30 February 2007 gives 28.
int clampedDay(int day, int month, int year);

// The nearest date the lists can show: dates before 1980 become 1 January 1980, dates after 2099 become
// 31 December 2099.
QDate clampToPickerRange(const QDate& date);

} // namespace lumadex
