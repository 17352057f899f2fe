#pragma once

#include "tutor/TutorState.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QMenu;
class QPushButton;
class QTabWidget;

namespace lumadex {

class ClickableLabel;
class GoalsTab;
class MemorizeTab;
class ResultsTab;
class SettingsTab;
class StartupOptions;
class TestTab;

// The tutor window: goals, settings, memorizing, the test and its results, one tab each.
class TutorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TutorWindow(QWidget* parent = nullptr);
    ~TutorWindow() override;

    QTabWidget* SSTab1;
    GoalsTab* goalsTab;
    SettingsTab* settingsTab;
    MemorizeTab* memorizeTab;
    TestTab* testTab;
    ResultsTab* resultsTab;
    QFrame* Frame5;
    QPushButton* cmdBack;
    QPushButton* cmdNav1; // "Exit", index 1 of cmdNav
    ClickableLabel* Label6;
    ClickableLabel* lblCobrand;
    ClickableLabel* lblFullBrand;
    QMenu* mnuFile;
    QAction* mnuTabGoals;
    QAction* mnuTabSettings;
    QAction* mnuBack;
    QAction* mnuExit1;
    QMenu* mnuHelp;
    QAction* mnuOnline;
    QAction* mnuVisit;
    QAction* mnuUpdate;
    QAction* mnuAbout;
    StartupOptions* startupOptions; // the start-up frame's handlers and the tray icon

    void Form_Load();
    void SSTab1_Click(int tab);
    void cmdBack_Click();
    void cmdNav_Click(int Index);
    void mnuTabGoals_Click();
    void mnuTabSettings_Click();
    void mnuExit1_Click();
    void mnuAbout_Click();

    // Restores "Run at start-up" and "Start at system tray" as the window opens.
    void restoreStartupOptions();
    // Unchecks the glossary shortcut box on the Settings tab.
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
    void buildControls();
    QWidget* buildBottomStrip();
    void buildMenus();
    void connectHandlers();
    void connectPages();
    void startMemorize();
    void startTestFromSettings();
    void endTest();

    TutorState state;
};

} // namespace lumadex
