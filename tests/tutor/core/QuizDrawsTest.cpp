/*
 * Tests the random drawing of quiz questions. It covers the reversed-draw rule, the three
 * difficulty levels, the order in which cards are asked, the options of a description question,
 * the boxes of a keyword question, and the keyword pool a question draws from. Many tests reseed
 * one QuizRandom over a range of seeds and check rules that must hold for every seed.
 */
#include "tutor/core/QuizDraws.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// 10*r is rounded half to even and an odd result means reversed. 0.125 gives 1.25, rounded to 1:
// reversed. 0.25 gives 2.5, rounded to 2: not reversed. 0.75 gives 7.5, rounded to 8: not
// reversed. 0.96875 gives 9.6875, rounded to 10: not reversed.
TEST(QuizDrawsTest, ReversedWhenTenTimesRRoundsHalfToEvenToAnOddNumber) {
    const std::pair<double, bool> cases[] = {{0.0, false},  {0.125, true},  {0.25, false},   {0.5, true},
                                             {0.75, false}, {0.9375, true}, {0.96875, false}};
    for (const auto& [r, reversed] : cases)
        EXPECT_EQ(isReversedDraw(r), reversed) << r;
}

// low and high bound the option slots in use out of seven (0 to 6). boxes is the number of keyword
// boxes and answers the number of them that are correct.
TEST(QuizDrawsTest, LevelsUseTheMiddleOptionsAndTheirKeywordCounts) {
    const QuizLevel beginner = levelFor(0), intermediate = levelFor(1), advanced = levelFor(2);
    EXPECT_EQ(std::make_tuple(beginner.low, beginner.high, beginner.boxes, beginner.answers),
              std::make_tuple(2, 4, 7, 3));
    EXPECT_EQ(std::make_tuple(intermediate.low, intermediate.high, intermediate.boxes, intermediate.answers),
              std::make_tuple(1, 5, 12, 5));
    EXPECT_EQ(std::make_tuple(advanced.low, advanced.high, advanced.boxes, advanced.answers),
              std::make_tuple(0, 6, 20, 7));
}

class QuestionOrderTest : public ::testing::TestWithParam<int> {};

// A test asks every card of the deck once: never a card twice, never one left out, whatever the seed.
TEST_P(QuestionOrderTest, EveryCardIsAskedExactlyOnce) {
    const int deckSize = GetParam();
    std::vector<qint64> ids;
    // Ids are spaced by 3 from 100, so a returned row could not pass for an id.
    for (int row = 0; row < deckSize; ++row)
        ids.push_back(100 + 3 * row);
    QuizRandom random;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        random.seed(seed);
        std::vector<qint64> asked;
        for (int question = 0; question < deckSize; ++question) {
            const int row = drawQuestionRow(random, ids, asked);
            ASSERT_GE(row, 0) << "seed " << seed;
            ASSERT_LT(row, deckSize) << "seed " << seed;
            asked.push_back(ids[size_t(row)]);
        }
        EXPECT_EQ(QSet<qint64>(asked.begin(), asked.end()).size(), deckSize) << "seed " << seed;
        // Once every id is in `asked`, the draw returns -1.
        EXPECT_EQ(drawQuestionRow(random, ids, asked), -1) << "nothing is left to ask";
    }
}

INSTANTIATE_TEST_SUITE_P(DeckSizes, QuestionOrderTest, ::testing::Values(1, 2, 5, 14, 22, 78));

TEST(QuizDrawsTest, DescriptionOptionsAreDistinctCardsWithTheQuestionCardOnce) {
    QuizRandom random;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const QuizLevel level = levelFor(difficulty);
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            random.seed(seed);
            // The question row changes with the seed across a nine-card deck.
            const int questionRow = int(seed % 9);
            const auto draw = drawDescriptionQuestion(random, level, questionRow, 9, false);
            ASSERT_TRUE(draw);
            EXPECT_FALSE(draw->reversed);
            ASSERT_GE(draw->correctOption, level.low);
            ASSERT_LE(draw->correctOption, level.high);
            EXPECT_EQ(draw->rows[size_t(draw->correctOption)], questionRow);
            QSet<int> rows;
            for (int option = 0; option < 7; ++option) {
                const int row = draw->rows[size_t(option)];
                // Option slots outside low..high must be -1.
                if (option < level.low || option > level.high) {
                    EXPECT_EQ(row, -1);
                    continue;
                }
                EXPECT_TRUE(row >= 0 && row < 9);
                rows.insert(row);
            }
            // The number of distinct rows must equal the option count, so no card appears twice
            // among the options.
            EXPECT_EQ(rows.size(), level.options()) << "seed " << seed;
        }
    }
}

TEST(QuizDrawsTest, AboutHalfOfTheQuestionsAreReversedWhenAllowed) {
    QuizRandom random;
    random.seed(99);
    int reversed = 0;
    for (int i = 0; i < 1000; ++i)
        reversed += drawDescriptionQuestion(random, levelFor(0), 0, 5, true)->reversed ? 1 : 0;
    EXPECT_GT(reversed, 400);
    EXPECT_LT(reversed, 600);
}

TEST(QuizDrawsTest, TooFewCardsForTheOptionsGiveNoQuestion) {
    QuizRandom random;
    // Advanced needs 7 distinct cards and Beginner needs 3. Six and two cards are too few, while
    // three cards are enough.
    EXPECT_FALSE(drawDescriptionQuestion(random, levelFor(2), 0, 6, false));
    EXPECT_FALSE(drawDescriptionQuestion(random, levelFor(0), 0, 2, false));
    EXPECT_TRUE(drawDescriptionQuestion(random, levelFor(0), 2, 3, false));
}

QStringList words(const QString& stem, int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("%1 %2").arg(stem).arg(i);
    return list;
}

TEST(QuizDrawsTest, KeywordBoxesHoldTheCardsOwnWordsOnlyAtTheCorrectPlaces) {
    const QStringList own = words(QStringLiteral("own"), 7);
    // Another card shares two of this card's keywords; they must never be offered as wrong answers.
    const QStringList others = words(QStringLiteral("other"), 25) + QStringList{own[0], own[3], QString(), own[0]};
    QuizRandom random;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const QuizLevel level = levelFor(difficulty);
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            random.seed(seed);
            const auto draw = drawKeywordQuestion(random, level, {own, others});
            ASSERT_TRUE(draw);
            ASSERT_EQ(draw->captions.size(), level.boxes);
            ASSERT_EQ(int(draw->correctPositions.size()), level.answers);
            const QSet<int> positions(draw->correctPositions.begin(), draw->correctPositions.end());
            EXPECT_EQ(positions.size(), level.answers);
            // All captions must differ from each other.
            EXPECT_EQ(QSet<QString>(draw->captions.begin(), draw->captions.end()).size(), level.boxes);
            for (int box = 0; box < level.boxes; ++box)
                EXPECT_EQ(own.contains(draw->captions[box]), positions.contains(box))
                    << "seed " << seed << " box " << box << ": " << draw->captions[box].toStdString();
        }
    }
}

TEST(QuizDrawsTest, TooFewKeywordsGiveNoQuestionInsteadOfLoopingForEver) {
    QuizRandom random;
    const QStringList own = words(QStringLiteral("own"), 7);
    // Own keywords: three distinct words are needed at Beginner; duplicates and empty texts do not count.
    EXPECT_FALSE(drawKeywordQuestion(random, levelFor(0), {{own[0], own[1], own[1], QString()}, words("o", 30)}));
    EXPECT_TRUE(drawKeywordQuestion(random, levelFor(0), {{own[0], own[1], own[2]}, words("o", 30)}));
    // Distractors: twenty words that are not the card's own are needed at Advanced.
    EXPECT_FALSE(drawKeywordQuestion(random, levelFor(2), {own, words("o", 19) + own}));
    EXPECT_TRUE(drawKeywordQuestion(random, levelFor(2), {own, words("o", 20) + own}));
    EXPECT_FALSE(drawKeywordQuestion(random, levelFor(0), {own, {}}));
}

TEST(QuizDrawsTest, TheKeywordPoolSplitsEveryKeywordIntoTheCardsOwnAndTheOthersInStoredOrder) {
    // Pairs of card id and keyword text. For card 2 the pool keeps the repeated "b1", and every
    // other card's words go to others, in stored order.
    const std::vector<CardKeyword> keywords{{2, "b1"}, {1, "a1"}, {3, "c1"}, {2, "b2"}, {1, "a2"}, {2, "b1"}};
    const KeywordPool pool = keywordPool(keywords, 2);
    EXPECT_EQ(pool.own, (QStringList{"b1", "b2", "b1"}));
    EXPECT_EQ(pool.others, (QStringList{"a1", "c1", "a2"}));
    // A card with no keywords gets an empty own list.
    EXPECT_TRUE(keywordPool(keywords, 9).own.isEmpty());
}

} // namespace
