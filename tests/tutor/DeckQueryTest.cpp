/*
 * Checks BuildDeckQuery against fixed selections. Each case gives the major flag, four suit flags
 * and the exact query expected. Each chosen slot becomes a group, 0 for major and 1 to 4 for the
 * suits in array order, and the groups are joined by OR in that order.
 */
#include "tutor/DeckQuery.h"

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

struct QueryCase {
    bool major;
    std::array<bool, 4> suits;
    const char* query;
};

class DeckQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(DeckQueryTest, JoinsTheChosenGroupsInSlotOrder) {
    const QueryCase& c = GetParam();
    EXPECT_EQ(BuildDeckQuery(c.major, c.suits).toStdString(), c.query);
}

// For example, {true, {true, false, false, true}} picks groups 0, 1 and 4. A selection with
// nothing chosen expects an empty string.
INSTANTIATE_TEST_SUITE_P(
    Selections, DeckQueryTest,
    ::testing::Values(
        QueryCase{true, {false, false, false, false}, "SELECT * FROM tblCards WHERE (Group=0) ORDER BY ID"},
        QueryCase{false,
                  {true, true, true, true},
                  "SELECT * FROM tblCards WHERE (Group=1) OR (Group=2) OR (Group=3) OR (Group=4) ORDER BY ID"},
        QueryCase{true,
                  {true, false, false, true},
                  "SELECT * FROM tblCards WHERE (Group=0) OR (Group=1) OR (Group=4) ORDER BY ID"},
        QueryCase{false, {false, false, true, false}, "SELECT * FROM tblCards WHERE (Group=3) ORDER BY ID"},
        QueryCase{false, {false, false, false, false}, ""}));

} // namespace
