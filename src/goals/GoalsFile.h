#pragma once

#include "goals/GoalRecord.h"

#include <QDate>
#include <QString>

#include <vector>

namespace lumadex {

// The goals of the user, in file order; a goal is known by its position. One table per process.
GoalList& GoalTable();
bool HasGoals();

// ProgramFolder's goals.txt.
QString GoalsFilePath();

// What a load or a rewrite of goals.txt ran into. The store shows nothing; the goals page turns this into
// messages.
struct GoalFileResult {
    enum class Status {
        Ok,
        Damaged,     // load: the file holds a record that cannot be read; the goals before it were loaded
        Unreadable,  // load: the file exists but cannot be opened
        NotWritten,  // rewrite: goals.txt could not be written; file and table are as they were
        NotBackedUp, // rewrite: the damaged or unreadable file could not be copied aside, so it was left alone
    };
    Status status = Status::Ok;
    int line = 0;       // Damaged: the line where the unreadable record starts
    QString detail;     // what is wrong, or the system's reason for a failure
    QString backupPath; // rewrite: set when this rewrite first copied a damaged file aside

    bool ok() const { return status == Status::Ok; }
};

// Empties the table and reads goals.txt when it exists. A file that cannot be read in full is remembered as
// such: the next rewrite first copies it to goals.txt.bak (or goals.txt.bak.2, ... when that name is taken),
// so what could not be read is never lost.
GoalFileResult LoadGoals();
// Rewrites goals.txt from the table, atomically; leaves it untouched when the table is empty.
GoalFileResult SaveGoals();
void AppendGoal(const QString& name, const QDate& startingDate, const QDate& endingDate, const QString& description);
void UpdateGoal(int position, const QString& name, const QDate& startingDate, const QDate& endingDate,
                const QString& description, int percent);
// Marks the goals at these positions achieved and saves; on failure the table stays as it was.
GoalFileResult MarkGoalsAchieved(const std::vector<int>& positions);
// Rewrites goals.txt without the goals at these positions (positions of the table before the call), then
// reloads the table. On failure file and table stay as they were.
GoalFileResult RemoveGoals(const std::vector<int>& positions);

// The editor's checks, in order; the first failing rule's message, or an empty text when the goal may be saved.
QString ValidateGoal(const QString& name, const QDate& startingDate, const QDate& endingDate,
                     const QString& description);

} // namespace lumadex
