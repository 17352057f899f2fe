#pragma once

#include "glossary/core/EntryPages.h"

#include <QString>

namespace lumadex {

// The glossary tarot.dll in the program folder: the terms the window lists and the update merges into.
QString glossaryFile();

// The files in the program folder that the lumadex: scheme serves from.
EntrySources shippedEntrySources();

} // namespace lumadex
