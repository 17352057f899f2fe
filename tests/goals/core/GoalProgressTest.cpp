/*
 * Checks the figures and texts shown by the goal timer. expectedPercent turns a total and an
 * elapsed day count into a percentage. shortestDecimal writes that percentage rounded to two
 * decimals, with no trailing zeros, using the locale's separator. goalProgress puts these together
 * with a given day and claimed percentage into the info line and the count of days remaining.
 */
#include "goals/core/GoalProgress.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

struct ExpectedCase {
    qint64 total;
    qint64 elapsed;
    const char* text;
};

// Prints the elapsed and total day counts, so a failing case names its inputs.
void PrintTo(const ExpectedCase& c, std::ostream* out) {
    *out << c.elapsed << " of " << c.total << " days";
}

class ExpectedFigure : public testing::TestWithParam<ExpectedCase> {};

TEST_P(ExpectedFigure, IsRoundedAndWrittenShortest) {
    const ExpectedCase& c = GetParam();
    // For example, 1 day of 200 gives 0.5 with its trailing zero dropped. 42999 of 43000 is
    // 99.998…, which rounds up to 100.
    EXPECT_EQ(shortestDecimal(expectedPercent(c.total, c.elapsed), QLocale::c()), QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(GoalProgress, ExpectedFigure,
                         testing::Values(ExpectedCase{10, 3, "30"}, ExpectedCase{7, 3, "42.86"},
                                         ExpectedCase{200, 1, "0.5"}, ExpectedCase{10, 15, "150"},
                                         ExpectedCase{10, 0, "0"}, ExpectedCase{3, 1, "33.33"},
                                         ExpectedCase{3, 2, "66.67"},
                                         ExpectedCase{800, 1, "0.13"},      // 0.125: half away from zero
                                         ExpectedCase{6, 1, "16.67"},       // 16.666...
                                         ExpectedCase{1, 40000, "4000000"}, // day counts beyond 16 bits
                                         ExpectedCase{43000, 42999, "100"}));

TEST(GoalProgress, UsesTheLocalesDecimalSeparator) {
    // A whole value such as 30 is written with no separator at all.
    EXPECT_EQ(shortestDecimal(42.86f, QLocale(QLocale::German)), "42,86");
    EXPECT_EQ(shortestDecimal(30.0f, QLocale(QLocale::German)), "30");
}

TEST(GoalProgress, TextsOfTheGoalTimer) {
    const QDate start(2026, 1, 1);
    const QDate end(2026, 1, 11);
    // A 10-day goal on its third elapsed day should be 30% done. The days remaining count from
    // that day to the end, which is 7.
    GoalProgressText p = goalProgress(start, end, QDate(2026, 1, 4), 25, true, QLocale::c());
    EXPECT_EQ(p.info, "You should have achieved 30%. You have actually achieved 25%");
    EXPECT_EQ(p.daysRemaining, "7");

    // Nineteen days into a 10-day goal gives 190% and a negative remaining count, because neither
    // figure is clamped.
    p = goalProgress(start, end, QDate(2026, 1, 20), 0, true, QLocale::c()); // past the end
    EXPECT_EQ(p.info, "You should have achieved 190%. You have actually achieved 0%");
    EXPECT_EQ(p.daysRemaining, "-9");

    // When the flag says no goal is in the editor, the remaining-days text stays empty.
    p = goalProgress(start, end, QDate(2026, 1, 4), 25, false, QLocale::c()); // no goal in the editor
    EXPECT_TRUE(p.daysRemaining.isEmpty());

    p = goalProgress(start, end, QDate(2025, 12, 31), 25, true, QLocale::c());
    EXPECT_EQ(p.info, "Your goal starting date has been set for the future");
    EXPECT_TRUE(p.daysRemaining.isEmpty());

    // A goal whose start equals its end has no days to divide by, so both texts stay empty.
    p = goalProgress(start, start, QDate(2026, 1, 4), 25, true, QLocale::c()); // no days to the goal
    EXPECT_TRUE(p.info.isEmpty());
    EXPECT_TRUE(p.daysRemaining.isEmpty());
}

} // namespace
} // namespace lumadex
