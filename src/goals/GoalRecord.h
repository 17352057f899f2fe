#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace lumadex {

// One personal goal; the fields are in the order they take on a line of goals.txt.
struct GoalRecord {
    QString GoalName;
    QDate StartingDate;
    QDate EndingDate;
    QString GoalDesc; // may hold line breaks
    bool Achieved = false;
    int AchievedPercent = 0; // 0 to 100

    bool operator==(const GoalRecord&) const = default;
};

using GoalList = std::vector<GoalRecord>;

} // namespace lumadex
