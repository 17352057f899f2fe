#pragma once

#include <QSet>
#include <QString>

#include <functional>

namespace lumadex {

// What an update file may be, at most: more is a file made to hurt, and it is refused.
inline constexpr int MostUpdateColumns = 16;                // per table: the three fields and a few of a writer's own
inline constexpr int LargestUpdateValue = 16 * 1024 * 1024; // bytes of one text, page or row

struct UpdateResult {
    enum class Outcome {
        Merged,          // every row was looked at; `added` of them were new
        NothingToUpdate, // the file did not open, has no tarot table, or the table is empty
        WrongFile,       // a row not marked "astro" stopped the merge; the rows before it stay merged
        MissingField,    // the update's tarot table has no Key or no Link field: nothing was read
        Refused,         // the file is made to hurt or is damaged (`reason` says how): nothing was added
        Cancelled,       // the user stopped the merge: nothing was added
        GlossaryFailed,  // the glossary could not be read or written: nothing was added
    };
    Outcome outcome = Outcome::NothingToUpdate;
    int added = 0;
    QString reason; // why the file was refused, or the engine's words when the glossary failed
};

// How a merge tells how far it got, and learns that it is to stop. Both are called on the merging thread.
struct MergeControl {
    std::function<void(qint64 done, qint64 total)> progress; // rows and pages of the update read so far
    std::function<bool()> cancelled;
};

// Adds to the glossary at `glossaryPath` every row of the update file whose Link it does not know yet, marked
// "astro", with the entry page of that Link when the update file carries one, and indexes the new entries for the
// full-text search. A row without a Names field counts as marked; a row whose Names is anything but "astro" (null
// included) stops the merge there.
//
// The update file is a stranger's: it is only read, only through bound values, only through the fields the merge
// uses, and with every value capped at LargestUpdateValue. A tarot or pages table that is no plain table, that has
// computed (generated) columns or more than MostUpdateColumns columns, is refused before a row of it is read.
//
// One transaction over one set of the glossary's links: committed when the merge stops (at the end or at a wrongly
// marked row), rolled back when it is cancelled, when the update turns out damaged, or on any failure of the
// glossary. Other exceptions (out of memory) leave the glossary rolled back too, and are the caller's to report.
// Links in `knownElsewhere` (those of the shipped glossary, when the merge goes into the user's own file) count as
// present too.
UpdateResult mergeGlossaryUpdate(const QString& updatePath, const QString& glossaryPath,
                                 const MergeControl& control = {}, const QSet<QString>& knownElsewhere = {});

} // namespace lumadex
