/*
 * Checks goalBarPair, which gives the expected and achieved bar values for a goal. Each case fixes
 * the day and the claimed 25%, then varies the goal's dates. When the pair is not shown, only the
 * shown flag is compared.
 */
#include "goals/core/GoalBars.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lumadex {
namespace {

struct BarCase {
    const char* name;
    QDate start;
    QDate end;
    bool shown;
    double expected;
};

// Prints only the case name, so a failing case is reported by name rather than as raw fields.
void PrintTo(const BarCase& c, std::ostream* out) {
    *out << c.name;
}

class GoalBars : public testing::TestWithParam<BarCase> {};

// Seen on 15 June 2026, with 25% claimed: the bars stand exactly where the goal timer's text has figures.
TEST_P(GoalBars, StandBesideTheFiguresTheTextGives) {
    const BarCase& c = GetParam();
    const GoalBarPair bars = goalBarPair(c.start, c.end, QDate(2026, 6, 15), 25);
    EXPECT_EQ(bars.shown, c.shown);
    if (!c.shown)
        return;
    // A goal 3 days into 7 is at 42.857…; the case expects the float 42.86 widened to double. A
    // goal 14 days past a 10-day span expects 140, because nothing caps it at 100.
    EXPECT_DOUBLE_EQ(bars.expected, c.expected);
    EXPECT_DOUBLE_EQ(bars.achieved, 25.0);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, GoalBars,
    testing::Values(BarCase{"Running", QDate(2026, 6, 8), QDate(2026, 6, 22), true, 50.0},
                    BarCase{"StartsToday", QDate(2026, 6, 15), QDate(2026, 6, 22), true, 0.0},
                    BarCase{"SevenDaysOfWhichThreeGone", QDate(2026, 6, 12), QDate(2026, 6, 19), true, double(42.86f)},
                    BarCase{"PastItsEnd", QDate(2026, 6, 1), QDate(2026, 6, 11), true, 140.0},
                    BarCase{"NotStarted", QDate(2026, 6, 20), QDate(2026, 7, 1), false, 0.0},
                    BarCase{"EndsBeforeItStarts", QDate(2026, 6, 10), QDate(2026, 6, 10), false, 0.0},
                    BarCase{"NoDates", QDate(), QDate(), false, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lumadex
