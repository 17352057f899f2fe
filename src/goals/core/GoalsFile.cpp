/*
 * Holds the goal list in memory and writes it back to the goals file through writeFileSafely after
 * each edit. load records whether the file was read in full. When it was not, m_unread keeps the
 * rest of the text, and m_needsBackup makes the next rewrite first copy the whole file to a free
 * backup name. add, update and markAchieved change m_goals and then save through saveOrRestore,
 * which puts the earlier list back when saving fails. remove builds the new list aside and adopts
 * it only once it has been written.
 */
#include "goals/core/GoalsFile.h"

#include "goals/core/GoalsFormat.h"
#include "platform/core/SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lumadex {

namespace {

// Tries goals.txt.bak, then goals.txt.bak.2, .bak.3 and so on; any name that already exists is
// skipped, so earlier backups are not overwritten.
QString freeBackupPath(const QString& path) {
    QString candidate = path + QLatin1String(".bak");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".bak.%1").arg(n);
    return candidate;
}

bool validPosition(int position, const GoalList& goals) {
    return position >= 0 && position < int(goals.size());
}

} // namespace

GoalsFile::GoalsFile(QString path)
    : m_path(std::move(path)) {}

GoalFileResult GoalsFile::write(const GoalList& goals) {
    using Status = GoalFileResult::Status;
    GoalFileResult result;
    // If the file has vanished since the load, nothing is copied and the rewrite goes ahead,
    // clearing the flag.
    if (m_needsBackup && QFileInfo::exists(m_path)) {
        const QString backup = freeBackupPath(m_path);
        QFile original(m_path);
        if (!original.open(QIODevice::ReadOnly))
            return {Status::NotBackedUp, 0, original.errorString(), backup};
        const QByteArray whole = original.readAll();
        if (original.error() != QFileDevice::NoError)
            return {Status::NotBackedUp, 0, original.errorString(), backup};
        const FileWriteResult copied = writeFileSafely(backup, whole);
        if (!copied.ok)
            return {Status::NotBackedUp, 0, copied.error, backup};
        // Cleared as soon as the copy exists, so a rewrite that later fails does not make a second
        // copy next time.
        m_needsBackup = false;
        result.backupPath = backup;
    }
    // The unread tail follows the formatted goals, so the record the parser stopped at, and
    // everything after it, is written back unchanged.
    const FileWriteResult written = writeFileSafely(m_path, formatGoals(goals) + m_unread.toUtf8());
    if (!written.ok)
        return {Status::NotWritten, 0, written.error, result.backupPath};
    m_needsBackup = false;
    return result;
}

GoalFileResult GoalsFile::load() {
    using Status = GoalFileResult::Status;
    // Reset first, so a missing file leaves an empty list with no backup pending.
    m_goals.clear();
    m_unread.clear();
    m_needsBackup = false;
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        // With this set, write must reopen the file to copy it; if it still cannot be opened,
        // write returns NotBackedUp instead of overwriting it.
        m_needsBackup = true;
        return {Status::Unreadable, 0, file.errorString(), {}};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_needsBackup = true;
        return {Status::Unreadable, 0, file.errorString(), {}};
    }
    GoalParse parsed = parseGoals(decodeGoalsFile(bytes));
    m_goals = std::move(parsed.goals);
    // Even for a damaged file, the goals before the bad record stay loaded.
    if (parsed.complete())
        return {};
    m_unread = std::move(parsed.unread);
    m_needsBackup = true;
    return {Status::Damaged, parsed.badLine, parsed.problem, {}};
}

GoalFileResult GoalsFile::save() {
    if (isEmpty())
        return {};
    return write(m_goals);
}

GoalFileResult GoalsFile::saveOrRestore(GoalList before) {
    GoalFileResult result = save();
    // before is the list as it was before the edit, so a failed save undoes it.
    if (!result.ok())
        m_goals = std::move(before);
    return result;
}

GoalFileResult GoalsFile::add(const QString& name, const QDate& startDate, const QDate& endDate,
                              const QString& description) {
    GoalList before = m_goals;
    m_goals.push_back({name, startDate, endDate, description, false, 0});
    return saveOrRestore(std::move(before));
}

GoalFileResult GoalsFile::update(int position, const Goal& edited) {
    GoalList before = m_goals;
    // An out-of-range position changes nothing, but the file is still rewritten.
    if (validPosition(position, m_goals)) {
        Goal& goal = m_goals[std::size_t(position)];
        goal.name = edited.name;
        goal.startDate = edited.startDate;
        goal.endDate = edited.endDate;
        goal.description = edited.description;
        // The achieved flag is left alone; the percentage is clamped, so 120 becomes 100.
        goal.achievedPercent = std::clamp(edited.achievedPercent, 0, 100);
    }
    return saveOrRestore(std::move(before));
}

GoalFileResult GoalsFile::markAchieved(const std::vector<int>& positions) {
    GoalList before = m_goals;
    for (const int position : positions) {
        if (validPosition(position, m_goals))
            m_goals[std::size_t(position)].achieved = true;
    }
    return saveOrRestore(std::move(before));
}

GoalFileResult GoalsFile::remove(const std::vector<int>& positions) {
    if (isEmpty())
        return {};
    // Positions that match no goal are ignored, and duplicates do no harm. For example, {0, 2} out
    // of four goals keeps goals 1 and 3. Removing every goal writes a file that holds only the
    // unread text.
    GoalList kept;
    for (std::size_t i = 0; i < m_goals.size(); ++i) {
        if (std::find(positions.begin(), positions.end(), int(i)) == positions.end())
            kept.push_back(m_goals[i]);
    }
    GoalFileResult result = write(kept);
    if (result.ok())
        m_goals = std::move(kept);
    return result;
}

QString validateGoal(const QString& name, const QDate& startDate, const QDate& endDate, const QString& description) {
    // daysTo gives 0 when either date is invalid, so invalid dates are refused here along with
    // equal or reversed ones.
    if (startDate.daysTo(endDate) <= 0)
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
