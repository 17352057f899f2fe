// Reviewing by the history: the memorize page's place, picker, order and marks, and the deck of due cards.
#include "QtPrinting.h"
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "platform/SettingsStore.h"
#include "tutor/AnswerOption.h"
#include "tutor/HistoryKeeper.h"
#include "tutor/core/AnswerHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace lumadex;

namespace {

// Seeds the answer history on disk before the window opens, and reads the Memorize page's labels
// and card picker.
class Review : public test::TutorWindowTest {
protected:
    // The same file the window keeps its answers in, so seeded answers and marks can be checked
    // from either side.
    QString historyPath() const { return QDir(userDataFolder()).filePath(QStringLiteral("history.sqlite")); }

    // Answers given before the window opens: each card's answers, right or wrong, on the given days.
    struct PastAnswer {
        qint64 card;
        bool right;
        QDate day;
    };
    // Stores all answers under a single description test dated on the first answer's day at 9:00;
    // answers must not be empty, since its first entry supplies that date.
    void answeredBefore(const std::vector<PastAnswer>& answers) {
        HistoryOpening opening = openAnswerHistory(historyPath());
        // A failed opening ends the helper early, so nothing is recorded.
        ASSERT_TRUE(opening.history);
        const qint64 test = opening.history->startTest(QDateTime(answers.front().day, QTime(9, 0)),
                                                       {TestKind::Description, 0, false}, int(answers.size()));
        for (const PastAnswer& past : answers) {
            HistoryAnswer answer;
            answer.when = QDateTime(past.day, QTime(9, 0));
            answer.testId = test;
            answer.cardId = past.card;
            answer.right = past.right;
            // A right answer scores 1 and a wrong one 0.
            answer.score = past.right ? 1 : 0;
            opening.history->recordAnswer(answer);
        }
    }

    QString memorizeLabel(const char* name) const { return memorizeControl<QLabel>(QLatin1String(name))->text(); }
    QComboBox* picker() const { return memorizeControl<QComboBox>(QStringLiteral("cardPicker")); }
    QStringList pickerItems() const {
        QStringList items;
        for (int i = 0; i < picker()->count(); ++i)
            items << picker()->itemText(i);
        return items;
    }
    // If the window does not reach the Memorize tab, index 2, the failure shows the messages the
    // window raised, joined by slashes.
    void memorize(bool major, bool minor) {
        choose(major, minor, true, 0);
        click(settingsControl<QPushButton>(QStringLiteral("memorizeButton")));
        ASSERT_EQ(currentTab(), 2) << test::recorder().messageTexts().join("/").toStdString();
    }
    int questionCard() const {
        return testControl<QLabel>(QStringLiteral("cardName"))->text().section(QLatin1Char(' '), 1).toInt();
    }
    void answerRight() {
        // Unlike the Progress helper, this clicks every visible right option before moving on.
        for (int i = 0; i < 7; ++i) {
            auto* option = testControl<AnswerOption>(QStringLiteral("answerOption%1").arg(i));
            if (option->isVisible() && option->isRightAnswer())
                click(option);
        }
        click(testControl<QPushButton>(QStringLiteral("nextQuestionButton")));
    }
};

TEST_F(Review, MemorizeShowsThePlaceInTheDeckAndJumpsToAnyCardFromThePicker) {
    openWindow();
    memorize(true, true);
    // Major and minor arcana together are all 14 cards of the fixture deck.
    EXPECT_EQ(memorizeLabel("cardPosition"), QStringLiteral("1 of 14"));
    ASSERT_EQ(pickerItems().size(), 14);
    EXPECT_EQ(pickerItems().first(), QStringLiteral("Card 1"));
    EXPECT_EQ(pickerItems().last(), QStringLiteral("Card 14"));
    EXPECT_EQ(memorizeLabel("mastery"), QStringLiteral("Not reviewed yet"));

    picker()->setFocus();
    // End moves the picker to its last item, which must bring up card 14 and its place.
    QTest::keyClick(picker(), Qt::Key_End);
    EXPECT_EQ(memorizeLabel("cardName"), QStringLiteral("Card 14"));
    EXPECT_EQ(memorizeLabel("cardPosition"), QStringLiteral("14 of 14"));
    auto* next = memorizeControl<QPushButton>(QStringLiteral("nextButton"));
    click(next);
    EXPECT_FALSE(next->isEnabled()) << "Next at the last card, as before";
    click(memorizeControl<QPushButton>(QStringLiteral("previousButton")));
    EXPECT_EQ(memorizeLabel("cardPosition"), QStringLiteral("13 of 14"));
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Card 13")) << "the picker follows the paging";
}

TEST_F(Review, WeakestFirstOrdersByBoxAndMarksMoveTheShownCardsBox) {
    // Card 1 in box 3, card 2 in box 1 after a wrong answer, card 4 in box 2; card 3 never answered.
    const QDate day(2026, 6, 12);
    // Two rights put card 1 in box 3; card 2's right then wrong leaves it in box 1; card 4's
    // single right puts it in box 2.
    answeredBefore({{1, true, day}, {1, true, day}, {2, true, day}, {2, false, day}, {4, true, day}});
    openWindow();
    memorize(true, false);
    EXPECT_EQ(pickerItems(), (QStringList{"Card 1", "Card 2", "Card 3", "Card 4"}));
    click(memorizeControl<QCheckBox>(QStringLiteral("weakestFirst")));
    // Weakest first orders box 1, then the never-answered card, then box 2 and box 3: cards 2, 3,
    // 4, 1.
    EXPECT_EQ(pickerItems(), (QStringList{"Card 2", "Card 3", "Card 4", "Card 1"}));
    EXPECT_EQ(memorizeLabel("cardName"), QStringLiteral("Card 2")) << "the order starts again at its first card";
    EXPECT_EQ(memorizeLabel("mastery"), QStringLiteral("Box 1 of 5, due for review now"));

    // Marking card 2 known lifts it to box 2, which rests two days.
    click(memorizeControl<QPushButton>(QStringLiteral("markKnownButton")));
    const QString dueOn = QLocale().toString(QDate(2026, 6, 17), QLocale::ShortFormat); // 15 June + 2 days
    EXPECT_EQ(memorizeLabel("mastery"), QStringLiteral("Box 2 of 5, due for review on ") + dueOn);
    click(memorizeControl<QPushButton>(QStringLiteral("nextButton")));
    click(memorizeControl<QPushButton>(QStringLiteral("nextButton")));
    click(memorizeControl<QPushButton>(QStringLiteral("nextButton")));
    ASSERT_EQ(memorizeLabel("cardName"), QStringLiteral("Card 1"));
    // Marking card 1 unknown drops it from box 3 to box 1, which rests one day, so it is due on 16
    // June.
    click(memorizeControl<QPushButton>(QStringLiteral("markUnknownButton")));
    EXPECT_EQ(memorizeLabel("mastery"), QStringLiteral("Box 1 of 5, due for review on ") +
                                            QLocale().toString(QDate(2026, 6, 16), QLocale::ShortFormat));

    // A fresh AnswerHistory on the same file shows the marks were written to disk, not only shown
    // on the page.
    const MasteryMap kept = AnswerHistory(historyPath()).mastery();
    EXPECT_EQ(kept[2].box, 2);
    EXPECT_EQ(kept[1].box, 1);
    EXPECT_EQ(kept[1].lastReviewed, test::recorder().today);
}

TEST_F(Review, TheDueDeckAsksOnlyTheCardsDueTodayWithWrongMeaningsFromAllChosenCards) {
    // On 15 June: card 1 (box 2, 14 June) rests until the 16th; card 2 (box 3, 10 June) was due on the 14th;
    // card 3 was never answered; card 4 (box 1, 15 June) rests until tomorrow.
    answeredBefore({{2, true, QDate(2026, 6, 9)},
                    {2, true, QDate(2026, 6, 10)},
                    {1, true, QDate(2026, 6, 14)},
                    {4, false, QDate(2026, 6, 15)}});
    openWindow();
    auto* dueOnly = settingsControl<QCheckBox>(QStringLiteral("dueOnly"));
    EXPECT_EQ(dueOnly->text(), QStringLiteral("On&ly cards due for review"));
    EXPECT_FALSE(dueOnly->isChecked());
    // With due-only checked the deck holds just cards 2 and 3, the only ones due on 15 June.
    click(dueOnly);
    memorize(true, false);
    EXPECT_EQ(pickerItems(), (QStringList{"Card 2", "Card 3"}));
    EXPECT_EQ(memorizeLabel("cardPosition"), QStringLiteral("1 of 2"));

    selectTab(1);
    click(settingsControl<QPushButton>(QStringLiteral("testButton")));
    QSet<int> asked;
    // The due deck asks two questions, and each is answered right so both cards go back to
    // resting.
    for (int question = 1; question <= 2; ++question) {
        ASSERT_EQ(testControl<QLabel>(QStringLiteral("questionCount"))->text(),
                  QStringLiteral("%1 of 2").arg(question));
        asked.insert(questionCard());
        answerRight();
    }
    EXPECT_EQ(asked, (QSet<int>{2, 3}));
    EXPECT_EQ(currentTab(), 4);

    // Both are now resting; tomorrow cards 1 and 4 are due, and card 3 after its right answer rests a day more.
    selectTab(1);
    // Cleared so that only the message from the next click is compared.
    test::recorder().messages.clear();
    click(settingsControl<QPushButton>(QStringLiteral("testButton")));
    EXPECT_EQ(test::recorder().messageTexts(),
              QStringList{QStringLiteral("None of the chosen cards is due for review today.")});
    // With no card due the test does not start, and the window stays on Settings, index 1.
    EXPECT_EQ(currentTab(), 1);
    // On 16 June cards 1 and 4 come due, while card 3, now in box 2 after its right answer, and
    // card 2 still rest.
    test::recorder().today = QDate(2026, 6, 16);
    memorize(true, false);
    EXPECT_EQ(pickerItems(), (QStringList{"Card 1", "Card 4"}));

    selectTab(1);
    // Saving defaults stores the due-only choice as "1" under DueOnly, and a new window starts
    // with the box checked.
    click(settingsControl<QPushButton>(QStringLiteral("saveDefaultsButton")));
    EXPECT_EQ(GetSetting(QStringLiteral("DueOnly"), QString()), QStringLiteral("1"));
    delete window.data();
    openWindow();
    EXPECT_TRUE(settingsControl<QCheckBox>(QStringLiteral("dueOnly"))->isChecked());
}

} // namespace
