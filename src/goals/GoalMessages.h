#pragma once

#include "goals/GoalsFile.h"

#include <QString>

namespace lumadex {

// The message for a load of goals.txt that did not go cleanly; empty when it did.
QString GoalLoadMessage(const GoalFileResult& result);
// The message for a rewrite that was refused; "consequence" ends it (what the user keeps).
QString GoalWriteMessage(const GoalFileResult& result, const QString& consequence);
// The notice after a rewrite that first kept a damaged file aside; empty when no copy was made.
QString GoalBackupNotice(const GoalFileResult& result);

} // namespace lumadex
