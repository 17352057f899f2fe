/*
 * Turns the result of a load or rewrite of the goals file into the text the user is shown, with
 * paths written in the platform's separators. Each function returns an empty text for results it
 * has no message for, so a caller shows something only when the text is not empty.
 */
#include "goals/core/GoalMessages.h"

#include <QDir>

namespace lumadex {

namespace {
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}
} // namespace

QString goalLoadMessage(const GoalFileResult& result, const QString& path) {
    using Status = GoalFileResult::Status;
    const QString file = native(path);
    // The line number fills %1 first; the two-argument arg then fills %2 with the path and %3 with
    // the detail.
    if (result.status == Status::Damaged)
        return QStringLiteral("Line %1 of %2 could not be read: %3.\rThe goals before that line are listed. Before "
                              "the file is next changed, it will be kept whole as a backup copy.")
            .arg(result.line)
            .arg(file, result.detail);
    if (result.status == Status::Unreadable)
        return QStringLiteral("Your goals could not be read from %1 (%2).\rThe file will not be changed until a "
                              "backup copy of it can be made.")
            .arg(file, result.detail);
    return {};
}

QString goalWriteMessage(const GoalFileResult& result, const QString& path, const QString& consequence) {
    using Status = GoalFileResult::Status;
    const QString file = native(path);
    // The backup path named here is the one that was tried: write returns it with NotBackedUp even
    // though no copy was made.
    if (result.status == Status::NotBackedUp)
        return QStringLiteral("%1 was not changed: it could not be read in full, and no backup copy of it could be "
                              "made as %2 (%3).\r%4")
            .arg(file, native(result.backupPath), result.detail, consequence);
    if (result.status == Status::NotWritten)
        return QStringLiteral("Your goals could not be saved: %1 cannot be written (%2).\r%3")
            .arg(file, result.detail, consequence);
    return {};
}

QString goalBackupNotice(const GoalFileResult& result) {
    if (result.backupPath.isEmpty())
        return {};
    // Only backupPath decides whether there is a notice; the status is not looked at.
    return QStringLiteral("Your goals file could not be read in full, so it was kept as %1 before being rewritten.")
        .arg(native(result.backupPath));
}

} // namespace lumadex
