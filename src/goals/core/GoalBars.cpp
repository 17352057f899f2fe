#include "goals/core/GoalBars.h"

#include "goals/core/GoalProgress.h"

namespace lumadex {

GoalBarPair goalBarPair(const QDate& start, const QDate& end, const QDate& today, int claimedPercent) {
    const qint64 total = daysBetween(start, end);
    const qint64 elapsed = daysBetween(start, today);
    if (!start.isValid() || !end.isValid() || elapsed < 0 || total <= 0)
        return {};
    // The same figure the text shows, so that bar and words never disagree.
    return {true, double(expectedPercent(total, elapsed)), double(claimedPercent)};
}

} // namespace lumadex
