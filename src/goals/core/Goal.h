#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace lumadex {

// One personal goal; the fields are in the order they take on a line of goals.txt.
struct Goal {
    QString name;
    QDate startDate;
    QDate endDate;
    QString description; // may hold line breaks
    bool achieved = false;
    int achievedPercent = 0; // 0 to 100

    bool operator==(const Goal&) const = default;
};

using GoalList = std::vector<Goal>;

} // namespace lumadex
