/*
 * Tests the Leitner mastery rules and their storage. boxAfter turns a right/wrong sequence into a
 * box from 1 to 5. isDue decides from the box and last review date whether a card is due.
 * masteryText, dueCards, weakestFirst and weakestAnswered build text and orderings from a
 * MasteryMap. The last test records answers and known/unknown marks in an AnswerHistory file,
 * reopens it, and compares the stored boxes with boxAfter.
 */
#include "tutor/core/Mastery.h"

#include "tutor/core/AnswerHistory.h"

#include "QtPrinting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace lumadex;

namespace {

// "R" a right answer, "W" a wrong one, oldest first.
std::vector<bool> answersOf(const char* sequence) {
    // Any character other than 'R' counts as a wrong answer.
    std::vector<bool> answers;
    for (const char* c = sequence; *c; ++c)
        answers.push_back(*c == 'R');
    return answers;
}

struct LeitnerCase {
    const char* answers;
    int box;
};

// GoogleTest uses this to print the case as its quoted answer string in failure messages.
void PrintTo(const LeitnerCase& c, std::ostream* out) {
    *out << '"' << c.answers << '"';
}

class Leitner : public ::testing::TestWithParam<LeitnerCase> {};

TEST_P(Leitner, RightMovesUpOneBoxWrongSendsBackToTheFirst) {
    EXPECT_EQ(boxAfter(answersOf(GetParam().answers)), GetParam().box);
}

// Worked case "RRWRRR": the box goes 1, 2, 3, back to 1 on W, then 2, 3, 4, so the result is 4.
// Box 5 is the ceiling.
INSTANTIATE_TEST_SUITE_P(Sequences, Leitner,
                         ::testing::Values(LeitnerCase{"", 1}, LeitnerCase{"W", 1}, LeitnerCase{"R", 2},
                                           LeitnerCase{"RR", 3}, LeitnerCase{"RRRR", 5},
                                           LeitnerCase{"RRRRRRR", 5}, // the last box holds
                                           LeitnerCase{"RRRRW", 1},   // from the top straight back down
                                           LeitnerCase{"RRRRWR", 2}, LeitnerCase{"WWWR", 2}, LeitnerCase{"RWRWR", 2},
                                           LeitnerCase{"RRWRRR", 4}),
                         [](const auto& info) {
                             // The empty sequence gets the name "None" because a parameter name
                             // cannot be empty.
                             return *info.param.answers ? std::string(info.param.answers) : std::string("None");
                         });

struct DueCase {
    const char* name;
    int box;
    QDate reviewed; // null: never reviewed
    QDate today;
    bool due;
};

void PrintTo(const DueCase& c, std::ostream* out) {
    *out << c.name;
}

class DueRule : public ::testing::TestWithParam<DueCase> {};

// Box n waits 2^(n-1) days. Box 3 reviewed on 15 June waits 4 days, so it is due on 19 June and
// not on 18 June. Box 5 waits 16 days: 20 Feb 2028 plus 16 days is 7 March, counting the 29
// February leap day.
TEST_P(DueRule, BoxNIsDueTwoToTheNMinusOneDaysAfterItsLastReview) {
    const DueCase& c = GetParam();
    CardMastery card;
    card.box = c.box;
    card.lastReviewed = c.reviewed;
    EXPECT_EQ(isDue(card, c.today), c.due);
}

INSTANTIATE_TEST_SUITE_P(
    FixedDates, DueRule,
    ::testing::Values(DueCase{"NeverReviewed", 1, QDate(), QDate(2026, 6, 15), true},
                      DueCase{"Box1SameDay", 1, QDate(2026, 6, 15), QDate(2026, 6, 15), false},
                      DueCase{"Box1NextDay", 1, QDate(2026, 6, 15), QDate(2026, 6, 16), true},
                      DueCase{"Box2OneDayOn", 2, QDate(2026, 6, 15), QDate(2026, 6, 16), false},
                      DueCase{"Box2TwoDaysOn", 2, QDate(2026, 6, 15), QDate(2026, 6, 17), true},
                      DueCase{"Box3ThreeDaysOn", 3, QDate(2026, 6, 15), QDate(2026, 6, 18), false},
                      DueCase{"Box3FourDaysOn", 3, QDate(2026, 6, 15), QDate(2026, 6, 19), true},
                      DueCase{"Box4AcrossTheYear", 4, QDate(2026, 12, 28), QDate(2027, 1, 5), true},
                      DueCase{"Box4DayBeforeAcrossTheYear", 4, QDate(2026, 12, 28), QDate(2027, 1, 4), false},
                      DueCase{"Box5OverALeapDay", 5, QDate(2028, 2, 20), QDate(2028, 3, 7), true},
                      DueCase{"Box5DayBeforeOverALeapDay", 5, QDate(2028, 2, 20), QDate(2028, 3, 6), false},
                      DueCase{"LongOverdue", 5, QDate(2025, 1, 1), QDate(2026, 6, 15), true},
                      DueCase{"ClockTurnedBack", 1, QDate(2026, 6, 15), QDate(2026, 6, 10), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Fills cardId, box, lastReviewed, answered and right in that order. The review date defaults to 1
// June 2026.
CardMastery card(qint64 id, int box, int answered, int right, QDate reviewed = QDate(2026, 6, 1)) {
    return {id, box, reviewed, answered, right};
}

TEST(Mastery, TheTextSaysTheBoxAndWhenTheCardIsDue) {
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    const CardMastery resting = card(1, 3, 2, 2, QDate(2026, 6, 14));
    // Box 3 last reviewed on 14 June is due 4 days later. The en_GB locale formats that date as
    // 18/06/2026.
    EXPECT_EQ(masteryText(&resting, QDate(2026, 6, 15), locale),
              QStringLiteral("Box 3 of 5, due for review on 18/06/2026"));
    EXPECT_EQ(masteryText(&resting, QDate(2026, 6, 18), locale), QStringLiteral("Box 3 of 5, due for review now"));
    // A null mastery pointer means the card has no record.
    EXPECT_EQ(masteryText(nullptr, QDate(2026, 6, 15), locale), QStringLiteral("Not reviewed yet"));
}

TEST(Mastery, TheDueDeckKeepsTheDeckOrderAndTakesCardsNeverReviewed) {
    const MasteryMap mastery{{2, card(2, 3, 2, 2, QDate(2026, 6, 14))}, // rests until 18 June
                             {3, card(3, 1, 1, 0, QDate(2026, 6, 14))},
                             {5, card(5, 2, 1, 1, QDate(2026, 6, 13))}};
    // On 15 June, cards 1 and 4 have no record and are due. Card 2 (box 3) rests until 18 June.
    // Card 3 (box 1, reviewed 14 June) and card 5 (box 2, reviewed 13 June) have reached their
    // wait. The output keeps the input order, as the second call with {5, 2} shows.
    EXPECT_EQ(dueCards({1, 2, 3, 4, 5}, mastery, QDate(2026, 6, 15)), (std::vector<qint64>{1, 3, 4, 5}));
    EXPECT_EQ(dueCards({5, 2}, mastery, QDate(2026, 6, 18)), (std::vector<qint64>{5, 2}));
}

TEST(Mastery, WeakestFirstGoesByBoxThenTheNeverReviewedThenTheShareOfRightAnswers) {
    const MasteryMap mastery{{10, card(10, 3, 4, 3)},
                             {11, card(11, 1, 4, 3)},
                             {12, card(12, 1, 4, 1)},
                             {13, card(13, 2, 2, 2)},
                             {15, card(15, 1, 0, 0)}}; // 15 was only marked unknown
    // Box 1 comes first, ordered 15 (no answers), then 12 (1 of 4 right), then 11 (3 of 4). Next
    // come the unrecorded 14 and 16 in deck order, then 13 (box 2) and 10 (box 3).
    EXPECT_EQ(weakestFirst({10, 11, 12, 13, 14, 15, 16}, mastery), (std::vector<qint64>{15, 12, 11, 14, 16, 13, 10}));

    std::vector<qint64> weakest;
    for (const CardMastery& c : weakestAnswered(mastery, 3))
        weakest.push_back(c.cardId);
    // Card 15, with zero answers, is left out, and the list stops at the count of 3.
    EXPECT_EQ(weakest, (std::vector<qint64>{12, 11, 13})) << "only answered cards, at most the count asked";
}

// The boxes the history keeps follow the rule as answers and marks come in, and outlive the program.
TEST(Mastery, TheHistoryKeepsEachCardsBoxByTheRule) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    const std::vector<std::pair<qint64, const char*>> sequences{{1, "RRR"}, {2, "RRRRRW"}, {3, "WR"}, {4, "RRRRRRR"}};
    const QDateTime monday(QDate(2026, 6, 15), QTime(10, 0));
    {
        // The scope closes this history before the file is reopened below, so the checks read what
        // was stored.
        AnswerHistory history(path);
        const qint64 test = history.startTest(monday, {TestKind::Description, 0, false}, 4);
        for (const auto& [cardId, answers] : sequences)
            for (bool right : answersOf(answers)) {
                HistoryAnswer answer;
                answer.when = monday;
                answer.testId = test;
                answer.cardId = cardId;
                answer.right = right;
                history.recordAnswer(answer);
            }
        history.markCard(1, true, monday.addDays(1));  // known: up one box
        history.markCard(4, false, monday.addDays(2)); // unknown: back to the first
        history.markCard(9, true, monday.addDays(2));  // never answered
    }
    // Five entries are expected: cards 1 to 4 from answers and card 9 from its mark alone.
    const MasteryMap mastery = AnswerHistory(path).mastery();
    ASSERT_EQ(mastery.size(), 5);
    // A "known" mark moves the box like one more right answer, so RRR plus the mark matches RRRR.
    // It sets the review date to the mark's day, 16 June.
    EXPECT_EQ(mastery[1].box, boxAfter(answersOf("RRRR")));
    EXPECT_EQ(mastery[1].lastReviewed, QDate(2026, 6, 16));
    EXPECT_EQ(mastery[1].answered, 3) << "a mark is no answer";
    EXPECT_EQ(mastery[2].box, boxAfter(answersOf("RRRRRW")));
    EXPECT_EQ(mastery[2].right, 5);
    EXPECT_EQ(mastery[3].box, boxAfter(answersOf("WR")));
    EXPECT_EQ(mastery[3].lastReviewed, QDate(2026, 6, 15));
    // RRRRRRR reaches box 5, and the "unknown" mark then sends it to box 1.
    EXPECT_EQ(mastery[4].box, 1);
    // Marked known without any answers, card 9 moves from box 1 to box 2.
    EXPECT_EQ(mastery[9].box, 2);
    EXPECT_EQ(mastery[9].answered, 0);
}

} // namespace
