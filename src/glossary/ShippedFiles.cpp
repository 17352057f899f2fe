/*
 * Assembles the paths of the glossary, the merged-terms file and the entry sources from the
 * program's and the user's data folders.
 */
#include "glossary/ShippedFiles.h"

#include "platform/ProgramFolder.h"
#include "platform/UserFiles.h"

namespace lumadex {

QString glossaryFile() {
    return ProgramFile(QStringLiteral("tarot.dll"));
}

GlossaryFiles glossaryFiles() {
    return {glossaryFile(), UserFile(QLatin1String(MergedTermsFileName))};
}

// The last source is the same merged file that glossaryFiles names.
EntrySources shippedEntrySources() {
    return {glossaryFile(), ProgramFile(QStringLiteral("learn.dll")), ProgramFile(QStringLiteral("help")),
            glossaryFiles().merged};
}

} // namespace lumadex
