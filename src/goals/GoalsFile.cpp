/*
 * Keeps the goals in one process-wide table and moves them to and from goals.txt. LoadGoals
 * refills the table from the file. AppendGoal and UpdateGoal change only the table, so the caller
 * saves afterwards; MarkGoalsAchieved and RemoveGoals change and write in one step. A shared flag
 * is set by a load that could not read the whole file. While it is set, the next rewrite copies
 * the file aside before replacing it, and a successful rewrite clears the flag.
 */
#include "goals/GoalsFile.h"

#include "goals/GoalFormat.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace lumadex {

namespace {

// Set by a load that could not read goals.txt in full; the next rewrite copies the file aside first.
bool& fileNeedsBackup() {
    // A function-local static, so the flag exists once per process and starts false.
    static bool needed = false;
    return needed;
}

QString freeBackupPath(const QString& path) {
    QString candidate = path + QLatin1String(".bak");
    // Takes the first free name among goals.txt.bak, goals.txt.bak.2, goals.txt.bak.3 and so on.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".bak.%1").arg(n);
    return candidate;
}

GoalFileResult writeGoals(const GoalList& goals) {
    using Status = GoalFileResult::Status;
    GoalFileResult result;
    const QString path = GoalsFilePath();
    // The copy is made before any new content is written, so the unreadable original survives even
    // if the write then fails.
    if (fileNeedsBackup() && QFileInfo::exists(path)) {
        const QString backup = freeBackupPath(path);
        QFile original(path);
        if (!original.copy(backup))
            return {Status::NotBackedUp, 0, original.errorString(), backup};
        // Cleared right after the copy, so retrying after a failed write does not make a second
        // copy.
        fileNeedsBackup() = false;
        result.backupPath = backup;
    }
    // QSaveFile writes to a temporary file and replaces goals.txt only on commit, so a failure
    // leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {Status::NotWritten, 0, file.errorString(), result.backupPath};
    file.write(FormatGoals(goals));
    if (!file.commit())
        return {Status::NotWritten, 0, file.errorString(), result.backupPath};
    // The file now holds exactly the table, even when a flagged file had vanished before this
    // rewrite.
    fileNeedsBackup() = false;
    return result;
}

} // namespace

GoalList& GoalTable() {
    // Created on first use and shared by every caller in the process.
    static GoalList table;
    return table;
}

bool HasGoals() {
    return !GoalTable().empty();
}

QString GoalsFilePath() {
    return ProgramFile(QStringLiteral("goals.txt"));
}

GoalFileResult LoadGoals() {
    using Status = GoalFileResult::Status;
    // Emptied first: after an unreadable file the table stays empty, and after a damaged one it
    // holds the goals parsed before the bad record.
    GoalTable().clear();
    fileNeedsBackup() = false;
    QFile file(GoalsFilePath());
    // A missing file is not an error; the result is Ok with an empty table and no backup pending.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        fileNeedsBackup() = true;
        return {Status::Unreadable, 0, file.errorString(), {}};
    }
    GoalParse parsed = ParseGoals(DecodeGoalsFile(file.readAll()));
    // Whatever was parsed replaces the table, even when parsing stopped early.
    GoalTable() = std::move(parsed.goals);
    if (parsed.complete())
        return {};
    fileNeedsBackup() = true;
    return {Status::Damaged, parsed.badLine, parsed.problem, {}};
}

GoalFileResult SaveGoals() {
    // An empty table is not written, so this path never leaves goals.txt without goals.
    if (!HasGoals())
        return {};
    return writeGoals(GoalTable());
}

void AppendGoal(const QString& name, const QDate& startingDate, const QDate& endingDate, const QString& description) {
    // New goals start not achieved at 0 percent; nothing is written here.
    GoalTable().push_back({name, startingDate, endingDate, description, false, 0});
}

void UpdateGoal(int position, const QString& name, const QDate& startingDate, const QDate& endingDate,
                const QString& description, int percent) {
    // An out-of-range position is ignored silently. The Achieved flag is left as it was.
    if (position < 0 || position >= int(GoalTable().size()))
        return;
    GoalRecord& goal = GoalTable()[std::size_t(position)];
    goal.GoalName = name;
    goal.StartingDate = startingDate;
    goal.EndingDate = endingDate;
    goal.GoalDesc = description;
    // Percentages outside the range are pinned: 130 becomes 100 and -5 becomes 0.
    goal.AchievedPercent = std::clamp(percent, 0, 100);
}

GoalFileResult MarkGoalsAchieved(const std::vector<int>& positions) {
    // A full copy taken before the change. It is put back if the save fails, so the table still
    // matches the file.
    const GoalList before = GoalTable();
    for (const int position : positions) {
        // Positions outside the table are skipped; a repeated position just marks the same goal
        // again.
        if (position >= 0 && position < int(GoalTable().size()))
            GoalTable()[std::size_t(position)].Achieved = true;
    }
    GoalFileResult result = SaveGoals();
    if (!result.ok())
        GoalTable() = before;
    return result;
}

GoalFileResult RemoveGoals(const std::vector<int>& positions) {
    // With an empty table the file is read again instead of being rewritten.
    if (!HasGoals())
        return LoadGoals();
    GoalList kept;
    for (std::size_t i = 0; i < GoalTable().size(); ++i) {
        // A goal is kept unless its position appears in the list; repeated or out-of-range
        // positions have no further effect.
        if (std::find(positions.begin(), positions.end(), int(i)) == positions.end())
            kept.push_back(GoalTable()[i]);
    }
    // Written directly rather than through SaveGoals, so removing every goal still rewrites the
    // file with no goals.
    GoalFileResult result = writeGoals(kept);
    if (!result.ok())
        return result;
    // Reloading makes table positions match the rewritten file. If the reload fails, its result is
    // returned instead of the write's.
    const GoalFileResult reload = LoadGoals();
    return reload.ok() ? result : reload;
}

QString ValidateGoal(const QString& name, const QDate& startingDate, const QDate& endingDate,
                     const QString& description) {
    // daysTo is 0 for equal dates and negative when the end comes first. Qt also gives 0 when
    // either date is invalid, so such dates are refused here. From 1 to 8 March gives 7 and
    // passes.
    if (startingDate.daysTo(endingDate) <= 0)
        return QStringLiteral("Starting date can't be same or later than ending date.");
    if (name.isEmpty())
        return QStringLiteral("Goal name can't be blank.");
    // The file keeps texts between double quotes without escaping, so a quote inside would cut the goal short.
    if (name.contains(u'"') || description.contains(u'"'))
        return QStringLiteral("A goal's name and description can't contain double quotes (\"). Please use single "
                              "quotes instead.");
    return {};
}

} // namespace lumadex
