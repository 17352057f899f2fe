#pragma once

#include <QDate>
#include <QString>

namespace lumadex {

inline constexpr const char* ReminderDateKey = "ReminderDate";

// True when the stored reminder date lies more than 14 days from today, in either direction.
bool ReminderIsDue(const QDate& reminderDate, const QDate& today);

// Single-instance check, update reminder, launcher. False when the program must end at once.
bool StartProgram();

// Closes every open window, then ends the process.
void EndProgram();

// Shows the launcher window, creating it when needed.
void ShowLauncher();

// Fills the shell's members of the navigation record.
void InstallShellNavigation();

} // namespace lumadex
