#pragma once

#include <QDate>

namespace lumadex {

// The two bars drawn beside the goal timer's text: how far along the goal should be by today, and how far the
// user says it is, in percent. Shown whenever the text gives those figures: the goal has started and its
// ending date lies after its starting date.
struct GoalBarPair {
    bool shown = false;
    double expected = 0.0; // may pass 100 once the ending date is behind
    double achieved = 0.0;
};

GoalBarPair goalBarPair(const QDate& start, const QDate& end, const QDate& today, int claimedPercent);

} // namespace lumadex
