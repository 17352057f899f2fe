// Whole tests taken through the tutor window, offscreen, over the 14-card fixture deck.
#include "QtPrinting.h"
#include "SmallFilesystem.h"
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "tutor/AnswerOption.h"
#include "tutor/PictureBox.h"
#include "tutor/core/QuizDraws.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace lumadex;

namespace {

// Gives a marker rather than empty bytes when the file cannot be opened, so a comparison with the
// expected text fails visibly.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class TutorQuiz : public test::TutorWindowTest {
protected:
    QLabel* label(const char* name) const { return testControl<QLabel>(QLatin1String(name)); }
    // The card ID is the second space-separated word of "Card <id>": "Card 12" gives 12. Text that
    // is not a number gives 0.
    int questionCard() const { return label("cardName")->text().section(QLatin1Char(' '), 1).toInt(); }
    QPushButton* nextQuestion() const { return testControl<QPushButton>(QStringLiteral("nextQuestionButton")); }
    AnswerOption* answerOption(int i) const {
        return testControl<AnswerOption>(QStringLiteral("answerOption%1").arg(i));
    }
    // The page the answer stack shows: the description panel or the keyword panel.
    QWidget* currentPanel() const {
        return testControl<QStackedWidget>(QStringLiteral("answerPanels"))->currentWidget();
    }
    QPushButton* saveButton() const { return resultsControl<QPushButton>(QStringLiteral("saveButton")); }
    QString summary() const { return resultsControl<QLabel>(QStringLiteral("resultSummary"))->text(); }

    // The boxes in use whose caption is (or is not) one of the question card's own keywords.
    std::vector<QCheckBox*> keywordBoxes(bool own) const {
        const QString stem = QStringLiteral("keyword %1.").arg(questionCard());
        std::vector<QCheckBox*> boxes;
        for (int i = 0; i < 20; ++i) {
            QCheckBox* box = testControl<QCheckBox>(QStringLiteral("keywordBox%1").arg(i));
            if (box->isVisible() && box->text().startsWith(stem) == own)
                boxes.push_back(box);
        }
        return boxes;
    }

    QStringList reportLines() const {
        return resultsControl<QPlainTextEdit>(QStringLiteral("report"))->toPlainText().split(QLatin1Char('\n'));
    }

    void startFromSettings() { click(settingsControl<QPushButton>(QStringLiteral("testButton"))); }

    // A four-question description test over the Major Arcana at Beginner that ends on the results
    // tab, so the report tests have a result to save.
    void runShortDescriptionTest() {
        openWindow();
        choose(true, false, true, 0);
        startFromSettings();
        // On failure, prints the recorded messages joined by "/", such as a message explaining why
        // the test did not start.
        ASSERT_EQ(currentTab(), 3) << test::recorder().messageTexts().join("/").toStdString();
        for (int question = 0; question < 4; ++question) {
            click(answerOption(2));
            click(nextQuestion());
        }
        ASSERT_EQ(currentTab(), 4);
    }
};

class DescriptionTest : public TutorQuiz, public ::testing::WithParamInterface<int> {};

TEST_P(DescriptionTest, AFullTestAsksEveryCardOnceAndEndsWithTheReport) {
    const int difficulty = GetParam();
    // The level's low..high range gives which of the seven answer options are in use, and
    // options() gives how many.
    const QuizLevel level = levelFor(difficulty);
    openWindow();
    choose(true, true, true, difficulty);
    // Clicking reversedBox lets questions ask for reversed meanings; the checks at the end expect
    // some questions, but not all, to be reversed.
    click(settingsControl<QCheckBox>(QStringLiteral("reversedBox")));
    startFromSettings();
    ASSERT_EQ(currentPanel(), testControl<QWidget>(QStringLiteral("descriptionPanel")));

    int reversedQuestions = 0;
    QSet<int> asked;
    for (int question = 1; question <= 14; ++question) {
        ASSERT_EQ(currentTab(), 3) << test::recorder().messageTexts().join("/").toStdString();
        ASSERT_EQ(label("questionCount")->text(), QStringLiteral("%1 of 14").arg(question));
        // Next stays disabled until the question is answered.
        EXPECT_FALSE(nextQuestion()->isEnabled());
        const int card = questionCard();
        asked.insert(card);
        // A question is reversed when reversedLabel reads "Reversed", and the expected meaning
        // text follows from that.
        const bool reversed = label("reversedLabel")->text() == QLatin1String("Reversed");
        reversedQuestions += reversed ? 1 : 0;
        const QString stem =
            reversed ? QStringLiteral("Reversed meaning of card ") : QStringLiteral("Upright meaning of card ");

        AnswerOption* right = nullptr;
        AnswerOption* wrong = nullptr;
        QSet<QString> captions;
        // Only slots low..high are shown. A hidden slot must never hold the right answer.
        for (int i = 0; i < 7; ++i) {
            AnswerOption* option = answerOption(i);
            const bool inUse = i >= level.low && i <= level.high;
            ASSERT_EQ(option->isVisible(), inUse) << i;
            if (!inUse) {
                EXPECT_FALSE(option->isRightAnswer());
                continue;
            }
            EXPECT_TRUE(option->text().startsWith(stem)) << option->text().toStdString();
            captions.insert(option->text());
            (option->isRightAnswer() ? right : wrong) = option;
        }
        // Every option in use shows a different meaning, so the set holds exactly as many captions
        // as the level has options.
        EXPECT_EQ(captions.size(), level.options()) << "no meaning twice";
        ASSERT_TRUE(right && wrong);
        EXPECT_EQ(right->text(), stem + QString::number(card));
        // The question's card is shown, upside down exactly when the question is on its reversed meaning.
        const PictureBox* box = testControl<PictureBox>(QStringLiteral("questionPicture"));
        ASSERT_FALSE(box->picture().isNull());
        // Point (10, 5) is inside the coloured top half of the 20 x 40 fixture picture. It must
        // match even on reversed questions, so picture() is the unturned image, and being drawn
        // upside down is reported only by isUpsideDown.
        EXPECT_EQ(box->picture().pixel(10, 5), test::CardColour(card).rgb());
        EXPECT_EQ(box->isUpsideDown(), reversed);

        // Odd questions get the right answer and even ones a wrong one, so 7 of the 14 are
        // correct, as the last report line states.
        click(question % 2 ? right : wrong);
        EXPECT_TRUE(nextQuestion()->isEnabled());
        click(nextQuestion());
    }

    EXPECT_EQ(currentTab(), 4);
    EXPECT_TRUE(tabEnabled(4));
    // Once the test is complete, the results tab opens and the test tab is disabled.
    EXPECT_FALSE(tabEnabled(3));
    ASSERT_EQ(test::recorder().messageTexts(), QStringList{QStringLiteral("Test Complete")});
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(asked.size(), 14) << "each card once";
    const QStringList lines = reportLines();
    // The report has 3 header lines, one line per question, and 2 summary lines.
    ASSERT_EQ(lines.size(), 3 + 14 + 2);
    EXPECT_EQ(lines.filter(QStringLiteral("(Reversed)")).size(), reversedQuestions);
    EXPECT_GT(reversedQuestions, 0);
    EXPECT_LT(reversedQuestions, 14);
    EXPECT_EQ(lines.last(), QStringLiteral("7 out of 14 questions correct"));
    EXPECT_EQ(summary(), lines.last());
}

INSTANTIATE_TEST_SUITE_P(BeginnerAndAdvanced, DescriptionTest, ::testing::Values(0, 2));

// Every meaning as long as the longest shipped ones (about 500 characters), in words of ordinary length.
TEST_F(TutorQuiz, AtAdvancedTheSevenLongestMeaningsAllShowAtTheStartingSize) {
    const QString sentence = QStringLiteral(" The figure walks along the shore at dusk, carrying only what matters to "
                                            "them and leaving the rest of the load behind on the sand.");
    // Rewrites both meanings of each card as "Card <id>:" followed by the sentence repeated and
    // cut at 520 characters. The sentence has no single quote, so it can go inside the SQL literal
    // as it is.
    for (int id = 1; id <= 14; ++id) {
        QString meaning = QStringLiteral("Card %1:").arg(id);
        while (meaning.size() < 520)
            meaning += sentence;
        meaning.truncate(520);
        const QByteArray update =
            QStringLiteral("UPDATE tblCards SET normalmeaning = '%1', ReversedMeaning = '%1' WHERE ID = %2")
                .arg(meaning)
                .arg(id)
                .toUtf8();
        // The deck file is changed in place with SQL before the window opens, so the window reads
        // the long meanings.
        test::ExecSql(folder.file(QStringLiteral("learn.dll")), {update.constData()});
    }
    openWindow();
    // The window opens at 1180x840 where the screen has room: a 1280x1024 screen, less its frame and a panel. The
    // offscreen screen is smaller, and the window fits itself to it; here it is given the size it opens at there.
    window->resize(1180, 840);
    choose(true, true, true, 2);
    startFromSettings();
    auto* panel = testControl<QScrollArea>(QStringLiteral("descriptionPanel"));
    for (int question = 1; question <= 14; ++question) {
        // Each layout pass may ask for the next one (an option's height follows its width); a few settle it.
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        ASSERT_EQ(currentTab(), 3) << test::recorder().messageTexts().join("/").toStdString();
        // A scroll bar maximum of 0 means the panel needs no scrolling at this size.
        EXPECT_EQ(panel->verticalScrollBar()->maximum(), 0) << "question " << question;
        for (int i = 0; i < 7; ++i) {
            auto* frame = testControl<QFrame>(QStringLiteral("answerFrame%1").arg(i));
            // Maps each answer frame into viewport coordinates; the whole frame must lie inside
            // the visible area.
            const QRect shown(frame->mapTo(panel->viewport(), QPoint()), frame->size());
            EXPECT_TRUE(panel->viewport()->rect().contains(shown)) << "question " << question << ", option " << i;
        }
        click(answerOption(0));
        click(nextQuestion());
    }
    EXPECT_EQ(currentTab(), 4);
}

TEST_F(TutorQuiz, KeywordAnswersNeedExactlyTheLevelsCountAndScoreTheirRightTicks) {
    openWindow();
    // All 14 cards, keyword test, Beginner.
    choose(true, true, false, 0);
    startFromSettings();
    ASSERT_EQ(currentPanel(), testControl<QWidget>(QStringLiteral("keywordPanel")));
    EXPECT_EQ(label("keywordPrompt")->text(), QStringLiteral("You must choose 3 keywords"));
    // Keyword questions show no reversed label.
    EXPECT_EQ(label("reversedLabel")->text(), QString());

    QSet<int> asked;
    for (int question = 1; question <= 14; ++question) {
        asked.insert(questionCard());
        const std::vector<QCheckBox*> own = keywordBoxes(true);
        const std::vector<QCheckBox*> others = keywordBoxes(false);
        // At Beginner seven boxes are in use: the card's three own keywords and four others.
        ASSERT_EQ(own.size(), 3u) << "the card's own keywords stand only at the three right places";
        ASSERT_EQ(others.size(), 4u);
        click(own[0]);
        click(own[1]);
        EXPECT_FALSE(nextQuestion()->isEnabled());
        // Odd questions tick the third own keyword and score 3 of 3; even ones tick another card's
        // keyword and score 2 of 3. That makes 7 questions of each kind and 7 x 3 + 7 x 2 = 35
        // right ticks out of 42.
        click(question % 2 ? own[2] : others[0]);
        EXPECT_TRUE(nextQuestion()->isEnabled());
        // On the first question: a fourth tick is refused with a warning, and taking one own tick
        // away leaves two, which disables Next until it is ticked again.
        if (question == 1) {
            click(others[1]);
            EXPECT_FALSE(others[1]->isChecked()) << "a fourth tick is taken back";
            EXPECT_EQ(test::recorder().messageTexts(),
                      QStringList{QStringLiteral(
                          "You can select only 3 keywords.\rPlease unselect one before selecting another keyword")});
            EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
            EXPECT_TRUE(nextQuestion()->isEnabled());
            click(own[0]);
            EXPECT_FALSE(nextQuestion()->isEnabled());
            click(own[0]);
            test::recorder().messages.clear();
        }
        click(nextQuestion());
    }

    EXPECT_EQ(asked.size(), 14) << "each card once";
    const QStringList lines = reportLines();
    ASSERT_EQ(lines.size(), 3 + 14 + 2);
    EXPECT_EQ(lines.filter(QStringLiteral("3 Out Of 3 Correct")).size(), 7);
    EXPECT_EQ(lines.filter(QStringLiteral("2 Out Of 3 Correct")).size(), 7);
    EXPECT_TRUE(lines.filter(QStringLiteral("(Reversed)")).isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("35/42 choice(s) from 14 questions were correct"));
}

// At Advanced twenty boxes are in use: the card's seven keywords and thirteen others.
TEST_F(TutorQuiz, AdvancedKeywordQuestionsShowTwentyBoxesAndNameSevenInTheWarning) {
    openWindow();
    choose(true, true, false, 2);
    startFromSettings();
    EXPECT_EQ(label("keywordPrompt")->text(), QStringLiteral("You must choose 7 keywords"));
    const std::vector<QCheckBox*> own = keywordBoxes(true);
    ASSERT_EQ(own.size(), 7u);
    ASSERT_EQ(keywordBoxes(false).size(), 13u);
    for (QCheckBox* box : own)
        click(box);
    EXPECT_TRUE(nextQuestion()->isEnabled());
    // The list is fetched again after the seven ticks. Ticking an eighth box brings the warning
    // naming seven.
    click(keywordBoxes(false)[0]);
    EXPECT_EQ(test::recorder().messageTexts(),
              QStringList{QStringLiteral(
                  "You can select only 7 keywords.\rPlease unselect one before selecting another keyword")});
}

TEST_F(TutorQuiz, TooFewCardsOrKeywordsForTheLevelLeaveTheTestWithAMessage) {
    struct Case {
        bool minor;
        bool description;
        int difficulty;
        const char* message;
    };
    // The first case asks seven different cards of the four Major Arcana. The second asks a
    // Beginner keyword question after the keywords have been cut down.
    const Case cases[] = {
        {false, true, 2, "The chosen cards are too few for this level: each question needs 7 different cards."},
        {true, false, 0, "There are too few different keywords in learn.dll for a question on Card "}};
    // Two keywords left per card: fewer than the three a Beginner question needs.
    test::ExecSql(folder.file(QStringLiteral("learn.dll")), {"DELETE FROM tblKeywords WHERE Id % 7 NOT IN (1, 2)"});
    for (const Case& c : cases) {
        // Each case opens its own window. The window is deleted at the end of the case, which sets
        // the QPointer to null before the next case opens a new one.
        openWindow();
        test::recorder().messages.clear();
        choose(true, c.minor, c.description, c.difficulty);
        startFromSettings();
        ASSERT_EQ(test::recorder().messages.size(), 1u) << c.message;
        EXPECT_TRUE(test::recorder().messages[0].text.startsWith(QLatin1String(c.message)))
            << test::recorder().messages[0].text.toStdString();
        EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
        // A test that cannot start leaves the window on the Settings tab with the memorize, test
        // and results tabs disabled.
        EXPECT_EQ(currentTab(), 1);
        EXPECT_FALSE(tabEnabled(2) || tabEnabled(3) || tabEnabled(4));
        delete window.data();
    }
}

TEST_F(TutorQuiz, LeavingATestForTheSettingsTabMeansStartingAgainFromQuestionOne) {
    openWindow();
    // Difficulty 1 is the intermediate level.
    choose(true, true, true, 1);
    click(settingsControl<QPushButton>(QStringLiteral("memorizeButton")));
    click(memorizeControl<QPushButton>(QStringLiteral("testButton")));
    EXPECT_EQ(currentTab(), 3);
    EXPECT_TRUE(tabEnabled(2) && tabEnabled(3));
    for (int question = 0; question < 2; ++question) {
        click(answerOption(3));
        click(nextQuestion());
    }
    // After two answered questions the counter stands at the third.
    EXPECT_EQ(label("questionCount")->text(), QStringLiteral("3 of 14"));

    QTabBar* bar = windowControl<QTabWidget>(QStringLiteral("tabs"))->tabBar();
    // A real mouse click on the Settings tab, as a user would make it, rather than selectTab.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    EXPECT_EQ(currentTab(), 1);
    // Leaving for the Settings tab throws the test away and disables the memorize, test and
    // results tabs, so starting again begins at question 1.
    EXPECT_FALSE(tabEnabled(2) || tabEnabled(3) || tabEnabled(4));
    startFromSettings();
    EXPECT_EQ(label("questionCount")->text(), QStringLiteral("1 of 14"));
}

TEST_F(TutorQuiz, TheReportIsSavedWholeWithCrLfOrNotAtAll) {
    runShortDescriptionTest();
    const QString shownSummary = summary();
    ASSERT_TRUE(shownSummary.endsWith(QLatin1String(" out of 4 questions correct")));
    const QString saved = folder.file(QStringLiteral("result.txt"));
    // The 5000 bytes are longer than the report, so any of them left over would show that the file
    // was not replaced whole.
    test::WriteBytes(saved, QByteArray(5000, 'x')); // an older, longer file is replaced whole
    test::recorder().messages.clear();

    // saveAnswers queues the names the save dialog returns, one for each click.
    test::recorder().saveAnswers = {saved};
    click(saveButton());
    ASSERT_EQ(test::recorder().dialogs.size(), 1u);
    EXPECT_EQ(test::recorder().dialogs[0].title, QStringLiteral("Save Current Result"));
    EXPECT_EQ(test::recorder().dialogs[0].filter, QStringLiteral("Text file (*.txt)"));
    // The suggested name lies in the documents folder and carries the test's date, type and level.
    EXPECT_EQ(test::recorder().dialogs[0].fileName,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                  QStringLiteral("/Lumadex 2026-06-15 Description Beginner.txt"))
        << "the documents folder, the date, the test type and the level";
    EXPECT_TRUE(test::recorder().dialogs[0].confirmOverwrite);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The report starts with its title, a dashed underline and a blank line, and the first
    // question line begins with "01." and the card.
    EXPECT_TRUE(bytes.startsWith("Test Report For Lumadex\r\n-----------------------\r\n\r\n01.      Card "));
    EXPECT_TRUE(bytes.endsWith(QByteArray(64, '_') + "\r\n" + shownSummary.toUtf8() + "\r\n"));
    // Nine line ends: 3 header lines, 4 questions and 2 summary lines. Every '\n' belongs to a
    // CRLF pair, so no bare LF is written.
    EXPECT_EQ(bytes.count("\r\n"), 3 + 4 + 2);
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // The success message shows the path with native separators.
    EXPECT_EQ(test::recorder().messageTexts(),
              QStringList{QStringLiteral("The result was saved as %1.").arg(QDir::toNativeSeparators(saved))});

    // A name typed without an extension gets .txt.
    test::recorder().messages.clear();
    test::recorder().saveAnswers = {folder.file(QStringLiteral("typed"))};
    click(saveButton());
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("typed.txt"))));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("typed"))));
    test::recorder().messages.clear();

    // Cancelled: nothing written. A folder that does not exist: a clear message and no file.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    // Two queued answers: an empty name stands for a cancelled dialog, and the second names a file
    // in a folder that does not exist.
    test::recorder().saveAnswers = {QString(), folder.file(QStringLiteral("missing/result.txt"))};
    click(saveButton());
    EXPECT_TRUE(test::recorder().messages.empty());
    click(saveButton());
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_TRUE(
        test::recorder().messages[0].text.startsWith(QStringLiteral("The result could not be saved as %1.\r")
                                                         .arg(folder.file(QStringLiteral("missing/result.txt")))));
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);
    // No file is added, and the missing folder is not created.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
    EXPECT_FALSE(QDir(folder.file(QStringLiteral("missing"))).exists());
}

TEST_F(TutorQuiz, OnAFullDiskAnOverwrittenReportKeepsItsTextAndTheUserIsTold) {
    test::SmallFilesystem disk;
    // The test is skipped, with the reason, when the small filesystem cannot be mounted.
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNotMounted();
    runShortDescriptionTest();
    const QString saved = disk.file(QStringLiteral("result.txt"));
    const QByteArray older = QByteArray("An older report\r\n").repeated(20);
    test::WriteBytes(saved, older);
    // The older report is written before the disk is filled, so only the save fails for lack of
    // room.
    ASSERT_TRUE(disk.fill());
    test::recorder().messages.clear();

    test::recorder().saveAnswers = {saved};
    click(saveButton());
    EXPECT_EQ(test::recorder().messageTexts(),
              QStringList{QStringLiteral("The result could not be saved as %1.\rNo space left on device").arg(saved)});
    EXPECT_EQ(test::recorder().messages.at(0).icon, MsgIcon::Critical);
    // The older report must still be there: a failed save does not truncate the file it would
    // replace.
    EXPECT_EQ(readBytes(saved), older);
    // Hidden files are listed too, so a temporary file left behind by the save would show up here.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("filler"), QStringLiteral("result.txt")}))
        << "no temporary file is left behind";

    // With room again the same click saves the report.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral("filler"))));
    test::recorder().saveAnswers = {saved};
    click(saveButton());
    // The messages are not cleared, so the earlier failure is message 0 and the success is message
    // 1.
    ASSERT_EQ(test::recorder().messages.size(), 2u);
    EXPECT_EQ(test::recorder().messages.at(1).text,
              QStringLiteral("The result was saved as %1.").arg(QDir::toNativeSeparators(saved)));
    EXPECT_TRUE(readBytes(saved).startsWith("Test Report For Lumadex\r\n"));
}

} // namespace
