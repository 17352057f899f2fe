// The learning history as the tutor window keeps it: written answer by answer, kept across openings, and a
// damaged file set aside without stopping the tutor.
#include "QtPrinting.h"
#include "SmallFilesystem.h"
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "tutor/AnswerOption.h"
#include "tutor/HistoryKeeper.h"
#include "tutor/core/AnswerHistory.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace lumadex;

namespace {

class LearningHistory : public test::TutorWindowTest {
protected:
    // The history file sits in the fixture's user data folder, so each test starts without one
    // until the window makes it.
    QString historyPath() const { return QDir(userDataFolder()).filePath(QStringLiteral("history.sqlite")); }
    int questionCard() const {
        // The card number is the second space-separated word of the cardName label.
        return testControl<QLabel>(QStringLiteral("cardName"))->text().section(QLatin1Char(' '), 1).toInt();
    }
    // The card whose meaning an option shows: its text ends in the card's number.
    static qint64 cardOf(const AnswerOption* option) {
        // Section -1 takes the last word, the card number at the end of the meaning's text.
        return option->text().section(QLatin1Char(' '), -1).toLongLong();
    }

    // Answers the description question on show, rightly or not, and returns the card whose meaning was picked.
    qint64 answerDescription(bool right) {
        // The loop checks seven option slots. Hidden ones are skipped and the first visible option
        // of the wanted rightness is picked. If none matches, the failure is added and 0 returned
        // without moving on.
        for (int i = 0; i < 7; ++i) {
            auto* option = testControl<AnswerOption>(QStringLiteral("answerOption%1").arg(i));
            if (option->isVisible() && option->isRightAnswer() == right) {
                const qint64 picked = cardOf(option);
                click(option);
                click(testControl<QPushButton>(QStringLiteral("nextQuestionButton")));
                return picked;
            }
        }
        ADD_FAILURE() << "no option to pick";
        return 0;
    }

    void startDescriptionTestOfTheMajorArcana() {
        choose(true, false, true, 0);
        click(settingsControl<QPushButton>(QStringLiteral("testButton")));
        // Tab 3 is the test page. If the test did not start, the recorded messages show why.
        ASSERT_EQ(currentTab(), 3) << test::recorder().messageTexts().join("/").toStdString();
    }

    void takeShortTest() {
        startDescriptionTestOfTheMajorArcana();
        for (int question = 0; question < 4; ++question)
            answerDescription(true);
        // After the fourth answer the window moves to tab 4, the results.
        ASSERT_EQ(currentTab(), 4);
    }
};

TEST_F(LearningHistory, EachAnswerIsWrittenAsItIsGivenAndKeptForTheNextOpening) {
    openWindow();
    startDescriptionTestOfTheMajorArcana();
    struct Given {
        qint64 card;
        qint64 picked;
    };
    std::vector<Given> given;
    for (bool right : {true, false}) {
        const qint64 card = questionCard();
        given.push_back({card, answerDescription(right)});
    }
    {
        // Read beside the running test, as a program killed now would leave it.
        AnswerHistory written(historyPath());
        const std::vector<HistoryAnswer> answers = written.answers();
        // The history holds two rows while the test is still on its third question, so each answer
        // is written when given, not at the end.
        ASSERT_EQ(answers.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(answers[i].cardId, given[i].card);
            EXPECT_EQ(answers[i].pickedCardId, given[i].picked);
            EXPECT_EQ(answers[i].kind, TestKind::Description);
            EXPECT_EQ(answers[i].level, 0);
            EXPECT_EQ(answers[i].when.date(), test::recorder().today);
        }
        EXPECT_TRUE(answers[0].right);
        EXPECT_FALSE(answers[1].right);
        EXPECT_NE(given[1].picked, given[1].card);
    }
    answerDescription(true);
    answerDescription(true);
    ASSERT_EQ(currentTab(), 4);
    // Deleting the window ends this opening. The next openWindow must find the four answers on
    // disk.
    delete window.data();

    openWindow();
    // The one message is the Test Complete of the first run. Reopening with a good history says
    // nothing.
    EXPECT_TRUE(test::recorder().messages.size() == 1) << "only the earlier Test Complete";
    takeShortTest();
    AnswerHistory kept(historyPath());
    // There are eight answers: four from each test. The first test had one wrong answer, so its
    // score is 3.
    EXPECT_EQ(kept.answerCount(), 8);
    const std::vector<TestScore> scores = kept.testScores();
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].points, 3);
    EXPECT_EQ(scores[1].points, 4);
}

TEST_F(LearningHistory, ADamagedHistoryIsSetAsideWithAMessageAndTheTutorGoesOn) {
    // The folder is made first so the unreadable file can be written before the window opens.
    QDir().mkpath(userDataFolder());
    test::WriteBytes(historyPath(), QByteArray("this is no history"));
    openWindow();
    const QString aside = historyPath() + QStringLiteral(".damaged");
    // The message parts are joined by \r, and the path is shown in native separators.
    ASSERT_EQ(test::recorder().messageTexts(),
              QStringList{QStringLiteral("Your learning history could not be read. It has been set aside as\r%1\rand "
                                         "a new history has been started.")
                              .arg(QDir::toNativeSeparators(aside))});
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
    // The window still opens on tab 1, and the damaged file is kept beside the new history.
    EXPECT_EQ(currentTab(), 1);
    EXPECT_TRUE(QFile::exists(aside));

    takeShortTest();
    // The new history holds only the four answers of the short test.
    EXPECT_EQ(AnswerHistory(historyPath()).answerCount(), 4);
}

TEST_F(LearningHistory, AHistoryThatCannotBeKeptIsSaidAndTestsRunAsBefore) {
    // A file stands where the data folder should be made.
    test::WriteBytes(folder.file(QStringLiteral("userdata")), QByteArray("in the way"));
    openWindow();
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_TRUE(
        test::recorder().messages[0].text.startsWith(QStringLiteral("Your learning history cannot be kept in %1.\r")
                                                         .arg(QDir::toNativeSeparators(userDataFolder()))))
        << test::recorder().messages[0].text.toStdString();
    // Clearing here makes the check below see only this test's messages.
    test::recorder().messages.clear();
    takeShortTest();
    // Only Test Complete is expected, so answers that cannot be kept raise no message of their
    // own.
    EXPECT_EQ(test::recorder().messageTexts(), QStringList{QStringLiteral("Test Complete")});
}

TEST_F(LearningHistory, AnswersTheDiskCannotTakeAreSaidOnceAndTheTestGoesOn) {
    // The filesystem is 256k, and the test is skipped where mounting is refused.
    test::SmallFilesystem disk("256k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNotMounted();
    // This is set before the window opens, so the history is made on the small disk.
    qputenv("XDG_DATA_HOME", disk.path().toUtf8());
    openWindow();
    ASSERT_TRUE(test::recorder().messages.empty());
    // Opening made the history while there was room. fill then takes every byte left, so only
    // later writes fail.
    ASSERT_TRUE(disk.fill());
    takeShortTest();
    // Four answers fail but only one failure message is shown, followed by Test Complete.
    ASSERT_EQ(test::recorder().messages.size(), 2u) << test::recorder().messageTexts().join("/").toStdString();
    EXPECT_TRUE(test::recorder().messages[0].text.startsWith(
        QStringLiteral("Your answer could not be added to your learning history.\r")))
        << test::recorder().messages[0].text.toStdString();
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(test::recorder().messages[1].text, QStringLiteral("Test Complete"));
}

} // namespace
