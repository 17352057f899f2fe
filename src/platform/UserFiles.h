#pragma once

#include <QString>

namespace lumadex {

// The folder of the files the program writes for this user: the platform's userDataFolder (normally
// ~/.local/share/lumadex), or the application's data location while that is not set. It is made when a file is
// first written there, never before.
QString UserDataFolder();

// UserDataFolder joined with a file name.
QString UserFile(const QString& fileName);

} // namespace lumadex
