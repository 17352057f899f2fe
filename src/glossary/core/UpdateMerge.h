#pragma once

#include <QSet>
#include <QString>

namespace lumadex {

struct UpdateResult {
    enum class Outcome {
        Merged,          // every row was looked at; `added` of them were new
        NothingToUpdate, // the file did not open, has no tarot table, or the table is empty
        WrongFile,       // a row not marked "astro" stopped the merge; the rows before it stay merged
        MissingField,    // the update's tarot table has no Key or no Link field: nothing was read
        GlossaryFailed,  // the glossary could not be read or written: nothing was added
    };
    Outcome outcome = Outcome::NothingToUpdate;
    int added = 0;
    QString reason; // the engine's words when the glossary failed
};

// Adds to the glossary at `glossaryPath` every row of the update file whose Link it does not know yet, marked
// "astro", with the entry page of that Link when the update file carries one. A row without a Names field counts as
// marked; a row whose Names is anything but "astro" (null included) stops the merge there. One transaction over one
// set of the glossary's links: committed when the merge stops (at the end or at a wrongly marked row), rolled back on
// any failure of the glossary. The update file is only read, and only through bound values.
// Links in `knownElsewhere` (those of the shipped glossary, when the merge goes into the user's own file) count as
// present too.
UpdateResult mergeGlossaryUpdate(const QString& updatePath, const QString& glossaryPath,
                                 const QSet<QString>& knownElsewhere = {});

} // namespace lumadex
