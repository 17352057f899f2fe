// Every window made as small as it lets itself be, in each state it shows: nothing may overlap or be cut off. CTest
// runs these once more at QT_SCALE_FACTOR=2.
#include "LayoutFaults.h"

#include "Fixtures.h"
#include "TestPlatform.h"
#include "glossary/GlossaryWindow.h"
#include "glossary/UpdateProgressDialog.h"
#include "picturetool/CardPictureTool.h"
#include "shell/AboutDialog.h"
#include "shell/LauncherWindow.h"
#include "tutor/TutorWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace lumadex::test {
namespace {

enum TutorTab { GoalsTab, SettingsTab, MemorizeTab, TestTab, ResultsTab, ProgressTab };

// Opens one window in one state over a program folder holding the shipped data; gives the window to look at.
using WindowOpener = std::function<QWidget*(const TempProgramFolder&)>;

struct WindowCase {
    const char* name;
    const char* shows; // a control that is on show in this state
    WindowOpener open;
};

void PrintTo(const WindowCase& windowCase, std::ostream* out) {
    *out << windowCase.name;
}

void press(const QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

QTabWidget* tutorTabs(const QWidget* window) {
    return window->findChild<QTabWidget*>(QStringLiteral("tabs"));
}

QWidget* tutorOn(TutorTab tab) {
    auto* window = new TutorWindow;
    window->show();
    tutorTabs(window)->setCurrentIndex(tab);
    return window;
}

// The tutor with Major Arcana chosen, the test type and level given, and `start` pressed.
QWidget* tutorStarted(const char* testType, const char* level, const char* start) {
    auto* window = new TutorWindow;
    window->show();
    const auto* settings = window->findChild<QWidget*>(QStringLiteral("settingsPage"));
    auto* major = settings->findChild<QAbstractButton*>(QStringLiteral("majorArcana"));
    if (!major->isChecked())
        major->click();
    press(settings, testType);
    press(settings, level);
    press(settings, start);
    return window;
}

// A whole beginner's description test, the first offered meaning taken each time, up to the Results tab.
QWidget* tutorAfterTest() {
    QWidget* window = tutorStarted("descriptionTest", "beginnerLevel", "testButton");
    QTabWidget* tabs = tutorTabs(window);
    for (int question = 0; question < 100 && tabs->currentIndex() == TestTab; ++question) {
        for (auto* option : window->findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^answerOption"))))
            if (option->isVisible()) {
                option->click();
                break;
            }
        press(window, "nextQuestionButton");
    }
    return window;
}

QWidget* glossaryWithBrowser(bool online) {
    recorder().online = online;
    auto* window = new GlossaryWindow;
    window->show();
    window->checkConnection();
    window->showBrowser();
    return window;
}

const WindowCase Cases[] = {
    {"Launcher", "choice", [](auto&) { return new LauncherWindow; }},
    {"About", "description", [](auto&) { return new AboutDialog(nullptr); }},
    {"Glossary", "searchBox", [](auto&) { return new GlossaryWindow; }},
    {"GlossaryWithEntryPage", "entryView", [](auto&) { return glossaryWithBrowser(true); }},
    {"GlossaryOffline", "offlineNotice", [](auto&) { return glossaryWithBrowser(false); }},
    {"UpdateProgress", "progressBar", [](auto&) { return new UpdateProgressDialog; }},
    {"PictureTool", "cardPicture",
     [](const TempProgramFolder& folder) {
         auto* tool = new CardPictureTool;
         tool->openCards(folder.file(QStringLiteral("learn.dll")));
         return tool;
     }},
    {"TutorGoals", "GoalsTab", [](auto&) { return tutorOn(GoalsTab); }},
    {"TutorSettings", "settingsPage", [](auto&) { return tutorOn(SettingsTab); }},
    {"TutorProgress", "progressPage", [](auto&) { return tutorOn(ProgressTab); }},
    {"TutorMemorize", "memorizePage",
     [](auto&) { return tutorStarted("descriptionTest", "advancedLevel", "memorizeButton"); }},
    {"TutorDescriptionTest", "descriptionPanel",
     [](auto&) { return tutorStarted("descriptionTest", "advancedLevel", "testButton"); }},
    {"TutorKeywordTest", "keywordPanel",
     [](auto&) { return tutorStarted("keywordTest", "advancedLevel", "testButton"); }},
    {"TutorResults", "resultsPage", [](auto&) { return tutorAfterTest(); }},
};

class MinimumSize : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        InstallRecordingPlatform();
        for (const char* name : {"learn.dll", "tarot.dll"})
            ASSERT_TRUE(QFile::copy(QLatin1String(LUMADEX_BIN_DIR "/") + QLatin1String(name),
                                    folder.file(QLatin1String(name))));
    }
    void TearDown() override { delete window.data(); }

    // Lets the layouts settle: a label's height follows its width, so one pass may ask for another.
    static void settle() {
        for (int pass = 0; pass < 5; ++pass)
            QApplication::processEvents();
    }

    TempProgramFolder folder;
    QPointer<QWidget> window;
};

TEST_P(MinimumSize, NothingOverlapsOrIsCutOff) {
    window = GetParam().open(folder);
    ASSERT_NE(window, nullptr);
    window->show();
    settle();
    const auto* shown = window->findChild<QWidget*>(QLatin1String(GetParam().shows));
    ASSERT_TRUE(shown && shown->isVisible())
        << GetParam().shows
        << " not on show; messages: " << recorder().messageTexts().join(QLatin1Char('/')).toStdString();
    for (int round = 0; round < 2; ++round) {
        window->resize(window->minimumSize());
        settle();
    }
    EXPECT_FALSE(window->minimumSize().isEmpty()) << "a minimum size of its own";
    EXPECT_EQ(window->size(), window->minimumSize()) << "the window can be made that small";
    const QStringList faults = LayoutFaults(window);
    EXPECT_TRUE(faults.isEmpty()) << "at " << window->width() << "x" << window->height() << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, MinimumSize, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lumadex::test
