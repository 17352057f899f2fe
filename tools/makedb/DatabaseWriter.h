#pragma once

#include "ContentReader.h"

namespace makedb {

// Each writer builds the file beside its target and renames it into place, so a failed build never
// leaves a half-written database where the program looks for it.
void WriteLearnDatabase(const QString& path, const std::vector<Card>& cards);
void WriteGlossaryDatabase(const QString& path, const std::vector<Term>& terms, const std::vector<Page>& extraPages);

} // namespace makedb
