#pragma once

#include "goals/core/GoalsFile.h"

#include <QString>

namespace lumadex {

// The message for a load of the goals file at `path` that did not go cleanly; empty when it did.
QString goalLoadMessage(const GoalFileResult& result, const QString& path);
// The message for a rewrite that was refused; "consequence" ends it (what the user keeps).
QString goalWriteMessage(const GoalFileResult& result, const QString& path, const QString& consequence);
// The notice after a rewrite that first kept a damaged file aside; empty when no copy was made.
QString goalBackupNotice(const GoalFileResult& result);

} // namespace lumadex
