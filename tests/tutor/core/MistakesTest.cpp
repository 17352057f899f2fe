/*
 * Runs full TestRun sessions and then checks the mistakes and verdict text built from the recorded
 * answers. The answerDescription and answerKeywords helpers draw a question, show it and submit a
 * chosen answer. mistakesOf turns the answered questions into Mistake entries with the card name,
 * the right text and the picked text. mistakenCards gives the cards to practise again. verdictText
 * words the result of a single answer.
 */
#include "tutor/core/Mistakes.h"

#include "tutor/core/Deck.h"

#include "KeywordPools.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace lumadex;

namespace {

// Each card's upright text is "up n" and its reversed text is "down n", so the checks can tell
// from the prefix which side a mistake refers to.
std::vector<Card> deckOf(int size) {
    std::vector<Card> deck;
    for (int id = 1; id <= size; ++id)
        deck.push_back({id, QStringLiteral("Card %1").arg(id), 0, QStringLiteral("up %1").arg(id),
                        QStringLiteral("down %1").arg(id)});
    return deck;
}

// Answers the question on show: right, wrong (the next option in use), or, in a keyword test, `found` of the
// card's own keywords and wrong ones for the rest.
void answerDescription(TestRun& test, bool right) {
    const auto draw = test.drawDescription();
    ASSERT_TRUE(draw);
    test.showQuestion();
    const QuizLevel& level = test.level();
    // The wrong option is the next one, wrapping from level.high back to level.low, so it always
    // stays among the options in use. At Beginner (2 to 4), a correct 4 gives 2 and a correct 3
    // gives 4.
    const int wrong = draw->correctOption == level.high ? level.low : draw->correctOption + 1;
    test.answerDescription(right ? draw->correctOption : wrong);
}

void answerKeywords(TestRun& test, int found) {
    const auto draw = test.drawKeywords(test::PoolFor(test.currentCardId()));
    ASSERT_TRUE(draw);
    test.showQuestion();
    // Ticks the first `found` correct positions, then adds the lowest non-correct boxes until
    // level.answers are ticked. At Beginner, found = 2 gives two right boxes and one wrong box.
    std::vector<int> ticked(draw->correctPositions.begin(), draw->correctPositions.begin() + found);
    for (int box = 0; int(ticked.size()) < test.level().answers; ++box)
        if (std::find(draw->correctPositions.begin(), draw->correctPositions.end(), box) ==
            draw->correctPositions.end())
            ticked.push_back(box);
    test.answerKeywords(ticked);
}

TEST(Mistakes, ADescriptionMistakeShowsTheMeaningPickedAndTheRightOneInTheCardsPosition) {
    const std::vector<Card> deck = deckOf(6);
    TestRun test({TestKind::Description, 0, true}, cardIds(deck), 3);
    std::vector<qint64> wrongCards;
    // Even-numbered questions are answered right and odd ones wrong, so a six-card deck yields
    // three mistakes. They are listed in the order the cards were asked.
    for (int question = 0; test.drawNextCard(); ++question) {
        const bool right = question % 2 == 0;
        if (!right)
            wrongCards.push_back(test.currentCardId());
        answerDescription(test, right);
    }
    const std::vector<Mistake> mistakes = mistakesOf(test, deck);
    EXPECT_EQ(mistakenCards(mistakes), wrongCards);
    ASSERT_EQ(mistakes.size(), 3u);
    for (const Mistake& mistake : mistakes) {
        // A mistake on a reversed draw must show the card's "down" text both as the right answer
        // and as the picked one.
        const QString stem = mistake.reversed ? QStringLiteral("down ") : QStringLiteral("up ");
        EXPECT_EQ(mistake.cardName, QStringLiteral("Card %1").arg(mistake.cardId));
        EXPECT_EQ(mistake.right, stem + QString::number(mistake.cardId));
        EXPECT_TRUE(mistake.picked.startsWith(stem)) << mistake.picked.toStdString();
        EXPECT_NE(mistake.picked, mistake.right);
    }
}

TEST(Mistakes, AKeywordQuestionIsAMistakeUnlessEveryKeywordWasFound) {
    const std::vector<Card> deck = deckOf(4);
    TestRun test({TestKind::Keywords, 0, false}, cardIds(deck), 8);
    // Beginner asks three keywords. Only the second question (2 of 3) and the third (0 of 3) fall
    // short, giving two mistakes in asking order.
    const int found[] = {3, 2, 0, 3};
    for (int question = 0; test.drawNextCard(); ++question)
        answerKeywords(test, found[question]);
    const std::vector<Mistake> mistakes = mistakesOf(test, deck);
    ASSERT_EQ(mistakes.size(), 2u);
    EXPECT_EQ(mistakes[0].cardId, test.answers()[1].cardId);
    const QString stem = QStringLiteral("own %1.").arg(mistakes[0].cardId);
    EXPECT_EQ(mistakes[0].right.count(stem), 3) << mistakes[0].right.toStdString();
    EXPECT_EQ(mistakes[0].picked.count(stem), 2) << mistakes[0].picked.toStdString();
    EXPECT_EQ(mistakes[0].picked.count(QStringLiteral(", ")), 2) << "three keywords ticked";
    // With nothing found, every ticked box holds another card's keyword.
    EXPECT_EQ(mistakes[1].picked.count(QStringLiteral("own ")), 0);
}

TEST(Mistakes, PractisingAMistakeTwiceAsksItOnce) {
    // Card 4 appears twice but is practised once, at its first position.
    const std::vector<Mistake> mistakes{{4, {}, false, {}, {}}, {2, {}, true, {}, {}}, {4, {}, true, {}, {}}};
    EXPECT_EQ(mistakenCards(mistakes), (std::vector<qint64>{4, 2}));
}

struct VerdictCase {
    const char* name;
    TestKind kind;
    int found; // description: 1 right, 0 wrong; keywords: how many of the card's own were ticked
    const char* startsWith;
    bool namesTheRightAnswer;
};

void PrintTo(const VerdictCase& c, std::ostream* out) {
    *out << c.name;
}

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, SaysWhetherTheAnswerWasRightAndWhatWasRight) {
    const VerdictCase& c = GetParam();
    const std::vector<Card> deck = deckOf(5);
    TestRun test({c.kind, 0, false}, cardIds(deck), 11);
    ASSERT_TRUE(test.drawNextCard());
    if (c.kind == TestKind::Description)
        answerDescription(test, c.found == 1);
    else
        answerKeywords(test, c.found);
    const AnsweredQuestion& answer = test.answers().back();
    const QString text = verdictText(test, answer, deck);
    EXPECT_TRUE(text.startsWith(QLatin1String(c.startsWith))) << text.toStdString();
    // A wrong description verdict ends with "\r" and the card's upright text. A keyword verdict
    // ends with the right keywords joined by ", ".
    const QString right = c.kind == TestKind::Description ? QStringLiteral("\rup %1").arg(answer.cardId)
                                                          : answer.rightKeywords.join(QStringLiteral(", "));
    EXPECT_EQ(text.endsWith(right), c.namesTheRightAnswer) << text.toStdString();
}

// In the verdict text "\r" separates the lines. A right answer does not repeat the right answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, Verdict,
    ::testing::Values(VerdictCase{"RightMeaning", TestKind::Description, 1, "Correct.", false},
                      VerdictCase{"WrongMeaning", TestKind::Description, 0, "Wrong.\rThe right answer is:\r", true},
                      VerdictCase{"AllKeywords", TestKind::Keywords, 3, "Correct: all 3 keywords.", false},
                      VerdictCase{"SomeKeywords", TestKind::Keywords, 1,
                                  "1 of 3 keywords correct.\rThe keywords of Card ", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
