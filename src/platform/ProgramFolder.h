#pragma once

#include <QString>

namespace lumadex {

// The caption of every message box.
inline constexpr const char* AppTitle = "Lumadex";

// The folder that holds the executable and its data files, without a trailing separator: the platform's
// programFolder, or the executable's folder while that is not set.
QString ProgramFolder();
// Points the platform's programFolder at `folder`, cleaned of a trailing separator.
void SetProgramFolder(const QString& folder);

// ProgramFolder joined with a file name.
QString ProgramFile(const QString& fileName);

} // namespace lumadex
