// The mistakes beside the report, practising them, and the right answer shown after each question.
#include "QtPrinting.h"
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "platform/SettingsStore.h"
#include "tutor/AnswerOption.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTextBrowser>

#include <ostream>

using namespace lumadex;

namespace {

class Mistakes : public test::TutorWindowTest {
protected:
    int questionCard() const {
        return testControl<QLabel>(QStringLiteral("cardName"))->text().section(QLatin1Char(' '), 1).toInt();
    }
    QString questionCount() const { return testControl<QLabel>(QStringLiteral("questionCount"))->text(); }
    QPushButton* nextQuestion() const { return testControl<QPushButton>(QStringLiteral("nextQuestionButton")); }
    QPushButton* practiseButton() const { return resultsControl<QPushButton>(QStringLiteral("practiseButton")); }
    QString mistakesText() const { return resultsControl<QTextBrowser>(QStringLiteral("mistakesList"))->toPlainText(); }
    // Counts the visible slots of the seven answer options. The description test at a given level
    // shows a fixed number of them.
    int optionsInUse() const {
        int shown = 0;
        for (int i = 0; i < 7; ++i)
            shown += testControl<AnswerOption>(QStringLiteral("answerOption%1").arg(i))->isVisible() ? 1 : 0;
        return shown;
    }

    // Answers the question on show, right or wrong: in a keyword test a wrong answer leaves one of the card's own
    // keywords out and ticks another instead.
    void answer(bool right) {
        // In a keyword test no option may be visible, and then this loop picks nothing.
        for (int i = 0; i < 7; ++i) {
            auto* option = testControl<AnswerOption>(QStringLiteral("answerOption%1").arg(i));
            if (option->isVisible() && option->isRightAnswer() == right) {
                click(option);
                break;
            }
        }
        std::vector<QCheckBox*> own;
        std::vector<QCheckBox*> others;
        // A keyword box belongs to the question's card when its text starts with "keyword N." for
        // that card's number N.
        for (int i = 0; i < 20; ++i) {
            auto* box = testControl<QCheckBox>(QStringLiteral("keywordBox%1").arg(i));
            if (box->isVisible())
                (box->text().startsWith(QStringLiteral("keyword %1.").arg(questionCard())) ? own : others)
                    .push_back(box);
        }
        // For a wrong answer, the last own box is swapped for the first foreign one. One own
        // keyword is left unticked and another card's keyword is ticked instead.
        if (!own.empty()) {
            if (!right)
                own.back() = others.front();
            for (QCheckBox* box : own)
                click(box);
        }
        // The next button must be enabled once an answer is given, or the walk through the test
        // would stop here.
        ASSERT_TRUE(nextQuestion()->isEnabled());
        click(nextQuestion());
    }
};

struct PractiseCase {
    const char* name;
    bool description;
    int difficulty;
};

// Failure output and parameter names show only the case name.
void PrintTo(const PractiseCase& c, std::ostream* out) {
    *out << c.name;
}

// The Mistakes fixture is combined with the case parameter.
class PractisingMistakes : public Mistakes, public ::testing::WithParamInterface<PractiseCase> {};

TEST_P(PractisingMistakes, AsksExactlyTheCardsAnsweredWrongAtTheSameTypeAndLevel) {
    const PractiseCase& c = GetParam();
    openWindow();
    choose(true, true, c.description, c.difficulty);
    click(settingsControl<QPushButton>(QStringLiteral("testButton")));
    // The option count is taken at the start, to compare with the practice round. Keyword cases
    // use 0 and check the keyword panel instead.
    const int options = c.description ? optionsInUse() : 0;
    QSet<int> wrong;
    for (int question = 1; question <= 14; ++question) {
        ASSERT_EQ(currentTab(), 3);
        // Questions 3, 6, 9 and 12 are answered wrong: four mistakes out of fourteen questions.
        const bool right = question % 3 != 0;
        if (!right)
            wrong.insert(questionCard());
        answer(right);
    }
    ASSERT_EQ(currentTab(), 4);
    // The four wrong answers must be on four different cards, or the practice could not ask
    // exactly them.
    ASSERT_EQ(wrong.size(), 4);
    const QString listed = mistakesText();
    // A card is listed as "Card N" ending its line, or with " (Reversed)" when it was asked
    // turned.
    for (int card : wrong)
        EXPECT_TRUE(listed.contains(QStringLiteral("Card %1\n").arg(card)) ||
                    listed.contains(QStringLiteral("Card %1 (Reversed)").arg(card)))
            << listed.toStdString();
    EXPECT_EQ(listed.count(QStringLiteral("You picked:")), 4);
    EXPECT_EQ(listed.count(QStringLiteral("Right answer:")), 4);

    // Clearing here leaves only the practice round's messages to check at the end.
    test::recorder().messages.clear();
    ASSERT_TRUE(practiseButton()->isEnabled());
    click(practiseButton());
    QSet<int> asked;
    for (int question = 1; question <= 4; ++question) {
        ASSERT_EQ(currentTab(), 3);
        // Practice asks exactly as many questions as there were mistakes: four, counted "1 of 4"
        // onward.
        EXPECT_EQ(questionCount(), QStringLiteral("%1 of 4").arg(question));
        if (c.description)
            EXPECT_EQ(optionsInUse(), options) << "the same level";
        else
            EXPECT_TRUE(testControl<QWidget>(QStringLiteral("keywordPanel"))->isVisible());
        asked.insert(questionCard());
        answer(true);
    }
    EXPECT_EQ(asked, wrong);
    EXPECT_EQ(currentTab(), 4);
    EXPECT_EQ(test::recorder().messageTexts(), QStringList{QStringLiteral("Test Complete")});
    EXPECT_FALSE(practiseButton()->isEnabled()) << "no mistakes left to practise";
    // Keyword tests count choices. Twelve over four questions means three keywords ticked per
    // question.
    EXPECT_EQ(resultsControl<QLabel>(QStringLiteral("resultSummary"))->text(),
              c.description ? QStringLiteral("4 out of 4 questions correct")
                            : QStringLiteral("12/12 choice(s) from 4 questions were correct"));
}

// The lambda names each instance by its case name.
INSTANTIATE_TEST_SUITE_P(Tests, PractisingMistakes,
                         ::testing::Values(PractiseCase{"AdvancedDescriptions", true, 2},
                                           PractiseCase{"BeginnerKeywords", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mistakes, TheRightAnswerAfterEachQuestionIsOffUntilChosenAndThenRemembered) {
    openWindow();
    auto* option = settingsControl<QCheckBox>(QStringLiteral("showRightAnswer"));
    // The & makes Q the Alt key of the option.
    EXPECT_EQ(option->text(), QStringLiteral("Show the right answer after each &question"));
    EXPECT_FALSE(option->isChecked());
    choose(true, false, true, 0);
    click(settingsControl<QPushButton>(QStringLiteral("testButton")));
    answer(false);
    // While the option is off, a wrong answer shows no message.
    EXPECT_TRUE(test::recorder().messages.empty()) << "no verdict while the option is off";

    selectTab(1);
    click(option);
    // The click stores ShowRightAnswer as "1", and the reopened window reads it back checked.
    EXPECT_EQ(GetSetting(QStringLiteral("ShowRightAnswer"), QString()), QStringLiteral("1"));
    delete window.data();
    test::recorder().messages.clear(); // leaving the first test asked "Abandon this test?"
    openWindow();
    option = settingsControl<QCheckBox>(QStringLiteral("showRightAnswer"));
    ASSERT_TRUE(option->isChecked());
    choose(true, false, true, 0);
    click(settingsControl<QPushButton>(QStringLiteral("testButton")));
    const int wrongCard = questionCard();
    answer(false);
    // The verdict is shown as a message, and the question count below proves it came before the
    // move to question 2.
    ASSERT_EQ(test::recorder().messages.size(), 1u) << "the verdict comes before the next question";
    EXPECT_EQ(test::recorder().messages[0].text,
              QStringLiteral("Wrong.\rThe right answer is:\rUpright meaning of card %1").arg(wrongCard));
    EXPECT_EQ(questionCount(), QStringLiteral("2 of 4"));
    answer(true);
    // A right answer gets the one-word verdict.
    EXPECT_EQ(test::recorder().messages.back().text, QStringLiteral("Correct."));
}

} // namespace
