#pragma once

#include "glossary/core/EntryPages.h"
#include "glossary/core/GlossaryFiles.h"

#include <QString>

namespace lumadex {

// The glossary tarot.dll in the program's data folder, only read.
QString glossaryFile();
// The shipped glossary and the user's merged terms (in the user's data folder): what the window lists, and where
// the update merges into.
GlossaryFiles glossaryFiles();

// The files that the lumadex: scheme serves from.
EntrySources shippedEntrySources();

} // namespace lumadex
