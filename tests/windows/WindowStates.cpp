/*
 * Lists every window of the program in each state it shows and sets up the fixture that opens
 * them. Each WindowCase has a name, the object name of a control that must be visible in that
 * state, and an opener that builds the window and clicks it into the state. SetUp installs the
 * recording platform and copies learn.dll and tarot.dll into the test's program folder. Only after
 * that can openWindow run the opener, show the window, let it settle and check that the named
 * control is visible.
 */
#include "WindowStates.h"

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
#include <QRegularExpression>
#include <QTabWidget>

namespace lumadex::test {
namespace {

// The order must match the tutor's tabs, since a value is used directly as the tab index.
enum TutorTab { GoalsTab, SettingsTab, MemorizeTab, TestTab, ResultsTab, ProgressTab };

// The ASSERT ends only this helper; the caller goes on after a missing button.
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
    // Clicked only when unchecked, so Major Arcana ends up chosen either way.
    if (!major->isChecked())
        major->click();
    // The test type and level are chosen before the start button is pressed.
    press(settings, testType);
    press(settings, level);
    press(settings, start);
    return window;
}

// A whole beginner's description test, the first offered meaning taken each time, up to the Results tab.
QWidget* tutorAfterTest() {
    QWidget* window = tutorStarted("descriptionTest", "beginnerLevel", "testButton");
    QTabWidget* tabs = tutorTabs(window);
    // The cap of 100 questions ends the loop even if the test never leaves the Test tab; each pass
    // clicks the first visible answer option.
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
    // Set before the window exists, so checkConnection sees the chosen online state.
    recorder().online = online;
    auto* window = new GlossaryWindow;
    window->show();
    window->checkConnection();
    window->showBrowser();
    return window;
}

} // namespace

const std::vector<WindowCase>& WindowStates() {
    // Built once on first call; the test suites instantiate over this one list.
    static const std::vector<WindowCase> states = {
        {"Launcher", "choice", [](auto&) { return new LauncherWindow; }},
        {"About", "description", [](auto&) { return new AboutDialog(nullptr); }},
        {"Glossary", "searchBox", [](auto&) { return new GlossaryWindow; }},
        {"GlossaryWithEntryPage", "entryView", [](auto&) { return glossaryWithBrowser(true); }},
        {"GlossaryOffline", "offlineNotice", [](auto&) { return glossaryWithBrowser(false); }},
        {"UpdateProgress", "progressBar", [](auto&) { return new UpdateProgressDialog; }},
        {"PictureTool", "cardPicture",
         [](const TempProgramFolder& folder) {
             auto* tool = new CardPictureTool;
             // Opens the copy of learn.dll that SetUp placed in the program folder.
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
    return states;
}

void WindowStateTest::SetUp() {
    InstallRecordingPlatform();
    for (const char* name : {"learn.dll", "tarot.dll"})
        ASSERT_TRUE(
            QFile::copy(QLatin1String(LUMADEX_BIN_DIR "/") + QLatin1String(name), folder.file(QLatin1String(name))));
}

void WindowStateTest::openWindow() {
    // The opener may already have shown the window; showing it again does no harm.
    window = GetParam().open(folder);
    ASSERT_NE(window, nullptr);
    window->show();
    settle();
    // findChild searches the whole tree under the window by object name.
    const auto* shown = window->findChild<QWidget*>(QLatin1String(GetParam().shows));
    ASSERT_TRUE(shown && shown->isVisible())
        << GetParam().shows
        << " not on show; messages: " << recorder().messageTexts().join(QLatin1Char('/')).toStdString();
}

void WindowStateTest::settle() {
    // Five passes, since a label's height follows its width and one layout pass can call for
    // another.
    for (int pass = 0; pass < 5; ++pass)
        QApplication::processEvents();
}

} // namespace lumadex::test
