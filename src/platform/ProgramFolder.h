#pragma once

#include <QString>

namespace lumadex {

// The caption of every message box.
inline constexpr const char* AppTitle = "Lumadex";

// The folder that holds the executable, without a trailing separator: the platform's programFolder, or the
// executable's folder while that is not set.
QString ProgramFolder();
// Points the platform's programFolder at `folder`, cleaned of a trailing separator.
void SetProgramFolder(const QString& folder);

// The folder of the program's read-only data (tarot.dll, learn.dll, help/, updates/): share/lumadex beside the
// executable's bin/ when the program is installed, otherwise the program folder itself (a build's bin/).
QString ProgramDataFolder();
// The folder of the program's private libraries (the glossary's loaded library): lib/lumadex beside bin/ when the
// program is installed, otherwise the program folder itself.
QString ProgramLibraryFolder();

// ProgramDataFolder joined with a file name.
QString ProgramFile(const QString& fileName);

} // namespace lumadex
