#pragma once

#include <QString>

namespace lumadex {

// Per-user preferences: section "Settings" of the store named after the executable's base name.
// A value that is absent or cannot be read yields the caller's default. A store that cannot be written is said once
// (a message box), and the values saved in this run stay in use until it ends.
QString GetSetting(const QString& key, const QString& defaultValue);
void SaveSetting(const QString& key, const QString& value);

// The application name the store is addressed by.
QString SettingsAppName();

} // namespace lumadex
