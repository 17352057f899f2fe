#pragma once

#include "goals/core/Goal.h"

#include <QString>

#include <vector>

namespace lumadex {

// What a load or a rewrite of the goals file ran into. The file shows nothing; the goals page turns this into
// messages.
struct GoalFileResult {
    enum class Status {
        Ok,
        Damaged,     // load: the file holds a record that cannot be read; the goals before it were loaded
        Unreadable,  // load: the file exists but cannot be opened
        NotWritten,  // rewrite: the file could not be written; file and list are as they were
        NotBackedUp, // rewrite: the damaged or unreadable file could not be copied aside, so it was left alone
    };
    Status status = Status::Ok;
    int line = 0;       // Damaged: the line where the unreadable record starts
    QString detail;     // what is wrong, or the system's reason for a failure
    QString backupPath; // rewrite: set when this rewrite first copied a damaged file aside

    bool ok() const { return status == Status::Ok; }
};

// The user's goals file (goals.txt) and the goals read from it, in file order; a goal is known by its position.
// Every change is written through at once; a change that cannot be written leaves the list as it was.
class GoalsFile {
public:
    explicit GoalsFile(QString path);

    const QString& path() const { return m_path; }
    const GoalList& goals() const { return m_goals; }
    bool isEmpty() const { return m_goals.empty(); }

    // Empties the list and reads the file when it exists. What cannot be read is never lost: every rewrite
    // carries it, unchanged, after the goals that could be read, and the first rewrite after such a load copies
    // the whole file to goals.txt.bak (or goals.txt.bak.2, ... when that name is taken). A file that cannot be
    // opened is not rewritten before such a copy can be made.
    GoalFileResult load();
    // Rewrites the file from the list, atomically; leaves it untouched when the list is empty.
    GoalFileResult save();
    // Adds a goal at the end, not yet achieved and at 0%, and saves.
    GoalFileResult add(const QString& name, const QDate& startDate, const QDate& endDate, const QString& description);
    // Changes the goal at this position (its achieved flag stays as it is) and saves.
    GoalFileResult update(int position, const Goal& edited);
    // Marks the goals at these positions achieved and saves.
    GoalFileResult markAchieved(const std::vector<int>& positions);
    // Rewrites the file without the goals at these positions (positions in the list before the call).
    GoalFileResult remove(const std::vector<int>& positions);

private:
    GoalFileResult write(const GoalList& goals);
    GoalFileResult saveOrRestore(GoalList before);

    QString m_path;
    GoalList m_goals;
    QString m_unread;           // what the last load could not read, from the first unreadable record on
    bool m_needsBackup = false; // set by a load that could not read the file in full
};

// The editor's checks, in order; the first failing rule's message, or an empty text when the goal may be saved.
QString validateGoal(const QString& name, const QDate& startDate, const QDate& endDate, const QString& description);

} // namespace lumadex
