#pragma once

#include <QString>

namespace lumadex {

// One row of the glossary: the term as listed, and the address of the page that explains it.
struct GlossaryTerm {
    QString key;
    QString link;
};

} // namespace lumadex
