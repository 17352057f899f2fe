/*
 * GoogleTest finds these overloads by argument-dependent lookup, because they sit in the namespace
 * of Goal and GoalFileResult.
 */
#pragma once

// How GoogleTest prints goals and results in failure messages.

#include "QtPrinting.h"
#include "goals/core/GoalsFile.h"

#include <ostream>

namespace lumadex {

// Prints {name, start, end, description, achieved or open, percent%}. The dates are in ISO form,
// and Qt writes an invalid date as an empty string. The global PrintTo overloads print the text
// fields.
inline void PrintTo(const Goal& goal, std::ostream* out) {
    *out << "{";
    ::PrintTo(goal.name, out);
    *out << ", " << goal.startDate.toString(Qt::ISODate).toStdString() << ", "
         << goal.endDate.toString(Qt::ISODate).toStdString() << ", ";
    ::PrintTo(goal.description, out);
    *out << ", " << (goal.achieved ? "achieved" : "open") << ", " << goal.achievedPercent << "%}";
}

inline void PrintTo(GoalFileResult::Status status, std::ostream* out) {
    using Status = GoalFileResult::Status;
    // Each named status returns after printing its name. A value outside the enum falls past the
    // switch and is printed as its integer.
    switch (status) {
    case Status::Ok:
        *out << "Ok";
        return;
    case Status::Damaged:
        *out << "Damaged";
        return;
    case Status::Unreadable:
        *out << "Unreadable";
        return;
    case Status::NotWritten:
        *out << "NotWritten";
        return;
    case Status::NotBackedUp:
        *out << "NotBackedUp";
        return;
    }
    *out << int(status);
}

} // namespace lumadex
