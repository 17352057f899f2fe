#pragma once

#include "tutor/core/TutorSession.h"

#include <QMainWindow>

class QAction;
class QPushButton;
class QTabWidget;

namespace lumadex {

class ClickableLabel;
class GoalsTab;
class HistoryKeeper;
class MemorizePage;
class ProgressPage;
class ResultsPage;
class SettingsPage;
class StartupOptions;
class TestPage;

// The tutor window: goals, settings, memorizing, the test and its results, one tab page each. The pages share
// one TutorSession, which the window owns.
class TutorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TutorWindow(QWidget* parent = nullptr);
    ~TutorWindow() override;

    // Unchecks the glossary shortcut on the Settings page, which disables its button.
    void uncheckGlossaryShortcut();

signals:
    void backRequested();
    void glossaryRequested();
    void aboutRequested();
    // The window closed, whoever closed it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The tab pages in the order of their tabs.
    enum Tab { Goals, Settings, Memorize, Test, Results, Progress };

    void buildControls();
    QWidget* buildBottomStrip();
    void buildMenus();
    void connectHandlers();
    void connectPages();
    void connectLearning();
    void restoreAtOpening();

    void openTab(int tab);
    void enterTab(int tab);
    // True when no test waits for an answer, or the user agrees to abandon it.
    bool mayLeaveTest();
    // True when the page on show lets the user go: no test or unsaved goal is left behind against their word.
    bool mayLeaveOpenTab();
    bool mayLeaveWindow();
    void showGoalsPage();
    void showSettingsPage();
    void startMemorizing();
    void startTestFromSettings();
    void startTestFromMemorizePage();
    void showResults();
    void practiseCards(const QList<qint64>& cardIds);
    void showVerdict();
    void backToLauncher();
    void showAbout();

    TutorSession m_session;
    bool m_testLeaveAgreed = false; // asked once per leaving, not again by the close that follows Back

    QTabWidget* m_tabs = nullptr;
    int m_openTab = Goals;        // the page on show
    bool m_openingTab = false;    // the window itself is moving to a tab, which it may do before enabling it
    bool m_leavingAgreed = false; // the open page was asked about and may be left for the tab being entered
    GoalsTab* m_goalsPage = nullptr;
    SettingsPage* m_settingsPage = nullptr;
    MemorizePage* m_memorizePage = nullptr;
    TestPage* m_testPage = nullptr;
    ResultsPage* m_resultsPage = nullptr;
    ProgressPage* m_progressPage = nullptr;
    ClickableLabel* m_homePageLink = nullptr;
    ClickableLabel* m_coBrandLink = nullptr;
    ClickableLabel* m_fullBrandLink = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_exitButton = nullptr;
    QAction* m_goalsAction = nullptr;
    QAction* m_settingsAction = nullptr;
    QAction* m_backAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_onlineHelpAction = nullptr;
    QAction* m_visitAction = nullptr;
    QAction* m_updateAction = nullptr;
    QAction* m_aboutAction = nullptr;
    StartupOptions* m_startupOptions = nullptr; // the start-up frame's rules and the tray icon
    HistoryKeeper* m_history = nullptr;         // the learning history, written as the tests go
};

} // namespace lumadex
