/*
 * Drives TestRun the way the tutor would, one question at a time: drawNextCard picks the card,
 * drawDescription or drawKeywords builds the question, showQuestion puts it on show, and
 * answerDescription or answerKeywords records an AnsweredQuestion. The tests check that every card
 * of a run is asked once, that a seed fixes the order, how each kind of answer is scored and what
 * it keeps, that an answer is taken only while a question is on show, and that a list of cards to
 * ask narrows the questions but not the wrong meanings.
 */
#include "tutor/core/TestRun.h"

#include "KeywordPools.h"
#include "QtPrinting.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// Ids 10, 17, 24, … (row r holds 10 + 7r), so deckOf(3) is {10, 17, 24}; since no id equals its
// row, a test that mixes up a row and an id fails.
std::vector<qint64> deckOf(int size) {
    std::vector<qint64> ids;
    for (int row = 0; row < size; ++row)
        ids.push_back(10 + 7 * row);
    return ids;
}

struct RunCase {
    const char* name;
    TestKind kind;
    int difficulty;
    int deckSize;
};

class WholeTestRun : public ::testing::TestWithParam<RunCase> {};

// Every question of a test, answered at once, over many seeds: each card of the deck is asked exactly once and
// the test ends after the last one.
TEST_P(WholeTestRun, AsksEveryCardOnceAndEndsAfterTheLast) {
    const RunCase& c = GetParam();
    const std::vector<qint64> deck = deckOf(c.deckSize);
    // Two hundred seeds, so a draw order that skips or repeats a card on only some seeds is still
    // caught.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        TestRun test({c.kind, c.difficulty, true}, deck, seed);
        QSet<qint64> asked;
        while (!test.isFinished()) {
            ASSERT_TRUE(test.drawNextCard()) << "seed " << seed;
            // currentRow indexes the deck handed to the constructor, so the card at that row must
            // be the current one.
            ASSERT_EQ(test.currentCardId(), deck[size_t(test.currentRow())]);
            if (c.kind == TestKind::Description) {
                ASSERT_TRUE(test.drawDescription());
                test.showQuestion();
                // Any answer will do here; only the count of answers is checked, not the score.
                test.answerDescription(test.level().low);
            } else {
                ASSERT_TRUE(test.drawKeywords(test::PoolFor(test.currentCardId())));
                EXPECT_FALSE(test.currentReversed());
                test.showQuestion();
                // No boxes ticked: the answer is still recorded and moves the test on.
                test.answerKeywords({});
            }
            asked.insert(test.currentCardId());
            // After each answer the question number equals the count of recorded answers.
            EXPECT_EQ(test.questionNumber(), int(test.answers().size()));
        }
        EXPECT_EQ(asked.size(), c.deckSize) << "seed " << seed;
        EXPECT_EQ(int(test.answers().size()), c.deckSize);
        // Once the test is finished, no further card is drawn.
        EXPECT_FALSE(test.drawNextCard());
    }
}

// Each case's name becomes the test's name; the decks run from 3 cards up to 78.
INSTANTIATE_TEST_SUITE_P(Tests, WholeTestRun,
                         ::testing::Values(RunCase{"DescriptionsOfThreeCards", TestKind::Description, 0, 3},
                                           RunCase{"AdvancedDescriptionsOfTheMajorArcana", TestKind::Description, 2,
                                                   22},
                                           RunCase{"KeywordsOfFourteenCards", TestKind::Keywords, 0, 14},
                                           RunCase{"AdvancedKeywordsOfTheWholeDeck", TestKind::Keywords, 2, 78}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TestRun, TheSameSeedAsksTheSameCardsInTheSameOrder) {
    const auto order = [](std::uint32_t seed) {
        TestRun test({TestKind::Description, 1, true}, deckOf(22), seed);
        std::vector<std::pair<qint64, bool>> asked;
        while (test.drawNextCard()) {
            test.drawDescription();
            asked.emplace_back(test.currentCardId(), test.currentReversed());
        }
        return asked;
    };
    // Same seed, same list of card ids and reversals; seeds 5 and 6 must give different lists.
    EXPECT_EQ(order(5), order(5));
    EXPECT_NE(order(5), order(6));
}

TEST(TestRun, ADescriptionAnswerScoresOneOnlyForTheRightOptionAndKeepsTheCardPicked) {
    const std::vector<qint64> deck = deckOf(10);
    TestRun test({TestKind::Description, 2, true}, deck, 4);
    std::vector<int> expected;
    for (int question = 0; question < 10; ++question) {
        ASSERT_TRUE(test.drawNextCard());
        const auto draw = test.drawDescription();
        ASSERT_TRUE(draw);
        test.showQuestion();
        // Questions cycle by remainder 3: remainder 0 picks the right option, 1 picks the next
        // option round a ring of seven (always wrong), and 2 gives -1, meaning nothing was picked.
        const int chosen = question % 3 == 0   ? draw->correctOption
                           : question % 3 == 1 ? (draw->correctOption + 1) % 7
                                               : -1;
        test.answerDescription(chosen);
        expected.push_back(question % 3 == 0 ? 1 : 0);
        // A pick of -1 is expected to record card id 0; otherwise the option's row is turned into
        // its deck id.
        const qint64 picked = chosen < 0 ? 0 : deck[size_t(draw->rows[size_t(chosen)])];
        EXPECT_EQ(test.answers().back().pickedCardId, picked);
        // The picked card is the asked card exactly when the right option was chosen.
        EXPECT_EQ(picked == test.currentCardId(), chosen == draw->correctOption);
        EXPECT_EQ(test.answers().back().reversed, draw->reversed);
        EXPECT_EQ(test.answers().back().cardId, test.currentCardId());
    }
    std::vector<int> scores;
    for (const AnsweredQuestion& answer : test.answers())
        scores.push_back(answer.score);
    EXPECT_EQ(scores, expected);
}

TEST(TestRun, AKeywordAnswerScoresTheCardsOwnKeywordsTickedAndKeepsBothListsInBoxOrder) {
    TestRun test({TestKind::Keywords, 0, true}, deckOf(5), 9);
    ASSERT_TRUE(test.drawNextCard());
    const auto draw = test.drawKeywords(test::PoolFor(test.currentCardId()));
    ASSERT_TRUE(draw);
    const std::vector<int>& right = draw->correctPositions;
    std::vector<int> wrong;
    // Wrong boxes are every box of the level that is not one of the card's right positions.
    for (int box = 0; box < test.level().boxes; ++box)
        if (std::find(right.begin(), right.end(), box) == right.end())
            wrong.push_back(box);
    test.showQuestion();
    // Ticks two right keywords and one wrong one (so the card needs at least three right
    // positions); the expected score of 2 counts only the right ones.
    test.answerKeywords({right[0], wrong[0], right[2]});
    const AnsweredQuestion& answer = test.answers().back();
    EXPECT_EQ(answer.score, 2);
    EXPECT_FALSE(answer.reversed);
    // Sorts the boxes first, so the expected captions come in box order whatever order they were
    // ticked in.
    const auto captionsAt = [&](std::vector<int> boxes) {
        std::sort(boxes.begin(), boxes.end());
        QStringList captions;
        for (int box : boxes)
            captions << draw->captions[box];
        return captions;
    };
    EXPECT_EQ(answer.pickedKeywords, captionsAt({right[0], wrong[0], right[2]}));
    EXPECT_EQ(answer.rightKeywords, captionsAt(right));
}

TEST(TestRun, OnlyAQuestionOnShowTakesAnAnswer) {
    TestRun test({TestKind::Description, 0, false}, deckOf(4), 1);
    // Nothing is drawn or on show yet, so this answer is dropped.
    test.answerDescription(2); // nothing asked yet
    EXPECT_TRUE(test.answers().empty());
    ASSERT_TRUE(test.drawNextCard());
    ASSERT_TRUE(test.drawDescription());
    test.showQuestion();
    EXPECT_TRUE(test.awaitsAnswer());
    test.answerDescription(2);
    // The question has already been answered, so this second answer is dropped.
    test.answerDescription(2); // answered already
    EXPECT_EQ(test.answers().size(), 1u);
    EXPECT_FALSE(test.awaitsAnswer());
}

TEST(TestRun, TooSmallADeckForTheLevelGivesNoDescriptionQuestion) {
    // An Advanced question offers seven meanings, which six cards cannot supply, so no description
    // question is drawn.
    TestRun test({TestKind::Description, 2, false}, deckOf(6), 1);
    ASSERT_TRUE(test.drawNextCard());
    EXPECT_FALSE(test.drawDescription());
}

// Practising mistakes: only the given cards are asked, and the wrong meanings still come from the whole deck, so
// two cards make an Advanced test of seven meanings.
TEST(TestRun, GivenCardsToAskOnlyThoseAreAskedWithWrongMeaningsFromTheWholeDeck) {
    const std::vector<qint64> deck = deckOf(10);
    // The id 999 is in none of the deck's rows, so only two cards are left to ask, as deckSize
    // shows.
    const std::vector<qint64> ask{deck[7], deck[2], 999}; // 999 is no card of the deck
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        TestRun test({TestKind::Description, 2, true}, deck, seed, ask);
        EXPECT_EQ(test.deckSize(), 2);
        QSet<qint64> asked;
        while (test.drawNextCard()) {
            asked.insert(test.currentCardId());
            // Rows still index the whole deck of ten, not the two cards being asked.
            ASSERT_EQ(deck[size_t(test.currentRow())], test.currentCardId());
            const auto draw = test.drawDescription();
            ASSERT_TRUE(draw) << "seed " << seed;
            // Every offered meaning comes from a row of the whole deck.
            for (int row : draw->rows)
                EXPECT_LT(row, int(deck.size()));
            test.showQuestion();
            test.answerDescription(draw->correctOption);
        }
        EXPECT_TRUE(test.isFinished());
        EXPECT_EQ(asked, (QSet<qint64>{deck[7], deck[2]})) << "seed " << seed;
    }
}

} // namespace
