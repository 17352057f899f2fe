// Driven by check_run_as_user.sh: the program's windows, run by an ordinary user over an installed prefix (given in
// LUMADEX_PREFIX), with the installed data, the installed libraries (the script points the loader at them) and the
// user's own data folder, as the program itself has them. It saves a goal, merges the sample update through the
// glossary's File menu and saves a test report; the script checks where the files landed and that the prefix did
// not change.
#include "QtPrinting.h"
#include "TestPlatform.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/UserFiles.h"
#include "shell/GlossaryModule.h"
#include "shell/LumadexApp.h"
#include "tutor/AnswerOption.h"
#include "tutor/TutorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

QString prefix() {
    return qEnvironmentVariable("LUMADEX_PREFIX");
}

template <typename T> T* child(const QObject* root, const char* name) {
    T* found = root ? root->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class InstalledRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(prefix().isEmpty()) << "LUMADEX_PREFIX names the installed prefix";
        test::InstallRecordingPlatform(); // messages and file dialogs are answered here
        SetProgramFolder(prefix() + QStringLiteral("/bin"));
        app = std::make_unique<LumadexApp>(
            GlossaryLibrary(ProgramLibraryFolder() + QLatin1Char('/') + QLatin1String(GlossaryLibraryName)));
        ASSERT_TRUE(app->start());
    }
    void TearDown() override { app.reset(); }

    QStringList said() const { return test::recorder().messageTexts(); }

    std::unique_ptr<LumadexApp> app;
};

TEST_F(InstalledRun, AGoalIsSavedInTheUsersDataFolder) {
    ASSERT_EQ(ProgramFile(QStringLiteral("tarot.dll")), prefix() + QStringLiteral("/share/lumadex/tarot.dll"));
    app->showTutor();
    QWidget* goals = child<QWidget>(app->tutor(), "GoalsTab");
    child<QPushButton>(goals, "newGoalButton")->click();
    child<QLineEdit>(goals, "goalName")->setText(QStringLiteral("Learn the Major Arcana"));
    child<QPushButton>(goals, "saveButton")->click();
    EXPECT_EQ(said(), QStringList());
    QFile saved(UserFile(QStringLiteral("goals.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.fileName().toStdString();
    EXPECT_TRUE(saved.readAll().startsWith("\"Learn the Major Arcana\","));
}

TEST_F(InstalledRun, TheSampleUpdateIsMergedIntoTheUsersOwnTerms) {
    test::recorder().openAnswers.push_back(prefix() + QStringLiteral("/share/lumadex/updates/sample-update.dll"));
    ASSERT_TRUE(app->openGlossary()) << said().join(QLatin1Char('|')).toStdString();
    QWidget* glossary = app->glossary();
    ASSERT_NE(glossary, nullptr);
    child<QAction>(glossary, "updateAction")->trigger(); // returns when the progress window has closed
    EXPECT_EQ(said(), QStringList{QStringLiteral("Dirav Urazevedoz Successfully Updated\rPlease restart dictionary ")});
    EXPECT_TRUE(QFile::exists(UserFile(QStringLiteral("merged-terms.db"))));
}

TEST_F(InstalledRun, AReportIsSavedWhereTheUserChose) {
    app->showTutor();
    TutorWindow* tutor = app->tutor();
    QWidget* settings = child<QWidget>(tutor, "settingsPage");
    child<QRadioButton>(settings, "descriptionTest")->click();
    child<QRadioButton>(settings, "beginnerLevel")->click();
    child<QPushButton>(settings, "testButton")->click();
    auto* tabs = child<QTabWidget>(tutor, "tabs");
    QWidget* test = child<QWidget>(tutor, "testPage");
    for (int asked = 0; tabs->currentIndex() == 3 && asked < 100; ++asked) {
        for (AnswerOption* option : test->findChildren<AnswerOption*>())
            if (option->isEnabled()) {
                option->click();
                break;
            }
        child<QPushButton>(test, "nextQuestionButton")->click();
    }
    ASSERT_EQ(tabs->currentIndex(), 4) << said().join(QLatin1Char('|')).toStdString();
    const QString report = QDir::homePath() + QStringLiteral("/My Reports/report.txt");
    ASSERT_TRUE(QDir().mkpath(QDir::homePath() + QStringLiteral("/My Reports")));
    test::recorder().messages.clear(); // the end of the test was announced
    test::recorder().saveAnswers.push_back(report);
    child<QPushButton>(child<QWidget>(tutor, "resultsPage"), "saveButton")->click();
    EXPECT_EQ(said(), QStringList{QStringLiteral("The result was saved as %1.").arg(QDir::toNativeSeparators(report))});
    QFile saved(report);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("Test Report For Lumadex\r\n"));
}

} // namespace
} // namespace lumadex

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    lumadex::InstallDesktopPlatform();
    lumadex::NameApplication(); // the user's data folder is named as the program names it
    return RUN_ALL_TESTS();
}
