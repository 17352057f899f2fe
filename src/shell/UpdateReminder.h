#pragma once

#include <QDate>

namespace lumadex {

// The setting that holds the day the user was last asked about updates.
inline constexpr const char* ReminderDateKey = "ReminderDate";

// True when the stored reminder date lies more than 14 days from today, in either direction.
bool ReminderIsDue(const QDate& reminderDate, const QDate& today);

// At start-up: asks whether to look for an update when the reminder is due (opening the download page on Yes), and
// stores today as the new reminder date. The first start only stores the date.
void RunUpdateReminder();

} // namespace lumadex
