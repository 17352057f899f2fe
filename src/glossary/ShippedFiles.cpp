#include "glossary/ShippedFiles.h"

#include "platform/ProgramFolder.h"

namespace lumadex {

QString glossaryFile() {
    return ProgramFile(QStringLiteral("tarot.dll"));
}

EntrySources shippedEntrySources() {
    return {glossaryFile(), ProgramFile(QStringLiteral("learn.dll")), ProgramFile(QStringLiteral("help"))};
}

} // namespace lumadex
