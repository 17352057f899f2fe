/*
 * Checks that chosenGroups turns the major-arcana flag and the four suit flags into group numbers,
 * and that keywordLine puts a comma and space after each of at most seven keywords.
 */
#include "tutor/core/Deck.h"

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

struct ChoiceCase {
    bool majorArcana;
    std::array<bool, 4> suits;
    std::vector<int> groups;
};

class DeckChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DeckChoiceTest, TakesTheChosenGroupsInGroupOrder) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(chosenGroups({c.majorArcana, c.suits}), c.groups);
}

// The major arcana is group 0 and the suits are groups 1 to 4. For example, {true, {true, false,
// false, true}} gives {0, 1, 4}, and no flags at all give an empty list.
INSTANTIATE_TEST_SUITE_P(Choices, DeckChoiceTest,
                         ::testing::Values(ChoiceCase{true, {false, false, false, false}, {0}},
                                           ChoiceCase{false, {true, true, true, true}, {1, 2, 3, 4}},
                                           ChoiceCase{true, {true, false, false, true}, {0, 1, 4}},
                                           ChoiceCase{false, {false, false, true, false}, {3}},
                                           ChoiceCase{false, {false, false, false, false}, {}}));

TEST(KeywordLine, ShowsTheFirstSevenKeywordsEachFollowedByAComma) {
    const QStringList nine{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    EXPECT_EQ(keywordLine(nine), QStringLiteral("a, b, c, d, e, f, g, "));
    EXPECT_EQ(keywordLine({"solo"}), QStringLiteral("solo, "));
    // An empty keyword list gives a null QString rather than a separator.
    EXPECT_EQ(keywordLine({}), QString());
}

} // namespace
