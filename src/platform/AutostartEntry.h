#pragma once

#include <QString>

class QWidget;

namespace lumadex {

// The log-in start-up entry: an XDG autostart file named after the executable, which starts the program with
// the switch "/STARTUP". The entry counts while its file exists, unless the desktop has switched it off
// (Hidden=true, or X-GNOME-Autostart-enabled=false); such an entry is the user's and is left as it is.

// $XDG_CONFIG_HOME/autostart (or ~/.config/autostart), read afresh at each call.
QString AutostartFolder();

// The entry's full path: the autostart folder and the executable's base name with ".desktop".
QString AutostartEntryPath();

// One argument of an Exec line, quoted by the desktop-entry rules: in double quotes, with " ` $ \ escaped,
// then escaped once more as a string value and with % doubled.
QString QuoteExecArgument(const QString& argument);

// The whole entry for a program file: Type, Name and Exec with the quoted path followed by " /STARTUP".
QString AutostartEntryText(const QString& programFile);

// True when the entry exists and is not switched off (a damaged or unreadable one counts as on).
bool IsRunAtStartup();

// Writes (enable) or removes the entry. Failures are shown in message boxes over `owner` with the system's
// error number; a missing entry is no failure when removing, and a switched-off entry is not removed.
void SetRunAtStartup(bool enable, QWidget* owner = nullptr);

} // namespace lumadex
