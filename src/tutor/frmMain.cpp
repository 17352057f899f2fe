/*
 * The tutor's main window keeps five tabbed pages (Goals 0, Settings 1, Memorize 2, Test 3,
 * Results 4) and decides which of them can be reached. The constructor builds the controls and
 * menus, wires the pages' signals to this window, then runs Form_Load. Pages never switch tabs
 * themselves: they emit signals, and the handlers here enable a tab and make it current.
 * SSTab1_Click then disables the tabs that may not be reached from the new one. The `switching`
 * flag, set before a close, tells closeEvent whether closing should end the whole program.
 */
#include "tutor/frmMain.h"

#include "goals/GoalsTab.h"
#include "platform/ClickableLabel.h"
#include "platform/Navigation.h"
#include "platform/Platform.h"
#include "tutor/MemorizeTab.h"
#include "tutor/PictureBox.h"
#include "tutor/ResultsTab.h"
#include "tutor/SettingsTab.h"
#include "tutor/StartupOptions.h"
#include "tutor/TestTab.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace lumadex {

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // The window deletes itself once closed, so the destructor runs after closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumadex v1.65 - Dudar Uzozi"));
    buildControls();
    buildMenus();
    connectHandlers();
    connectPages();
    resize(1000, 720);
    // This needs the settings page's option widgets, so it must come after buildControls;
    // Form_Load uses it, so it must come before that call.
    startupOptions = new StartupOptions(this, settingsTab->optRun, settingsTab->optDontRun, settingsTab->chkSysTray);
    // connectPages has already run, so the tab change in Form_Load also reaches SSTab1_Click.
    Form_Load();
}

frmMain::~frmMain() {
    // The pages go after the state they share; nothing may reach them while they are taken down.
    SSTab1->disconnect(this);
}

void frmMain::Form_Load() {
    // currentChanged fires only if the index actually changes, which is why the loop below
    // disables tabs 2 to 4 anyway.
    SSTab1->setCurrentIndex(1);
    settingsTab->cmdDictionary->setEnabled(false);
    goalsTab->LoadGoalsAtStart();
    settingsTab->LoadTestSettings();
    restoreStartupOptions();
    for (int tab = 2; tab <= 4; ++tab)
        SSTab1->setTabEnabled(tab, false);
    // This runs last, so a start in the tray happens only once every page is loaded.
    startupOptions->GoToTrayIfStartedThere();
}

void frmMain::restoreStartupOptions() {
    startupOptions->RestoreStartupOptions();
}

void frmMain::connectPages() {
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmMain::SSTab1_Click);
    // The Next button's enabled state follows the bool that the settings page sends.
    connect(settingsTab, &SettingsTab::groupsChosenChanged, memorizeTab->cmdNext, &QPushButton::setEnabled);
    connect(settingsTab, &SettingsTab::memorizeRequested, this, &frmMain::startMemorize);
    connect(settingsTab, &SettingsTab::testRequested, this, &frmMain::startTestFromSettings);
    connect(settingsTab, &SettingsTab::leaveForGlossary, this, &frmMain::closeForSwitch);
    // This bypasses the handlers here; the Test tab is enabled and shown later through
    // questionStarting and questionShown.
    connect(memorizeTab, &MemorizeTab::testRequested, testTab, &TestTab::cmdStartTest_Click);
    connect(memorizeTab, &MemorizeTab::cardUnreadable, this, &frmMain::mnuTabSettings_Click);
    connect(testTab, &TestTab::questionStarting, this, [this] { SSTab1->setTabEnabled(3, true); });
    connect(testTab, &TestTab::questionShown, this, [this] { SSTab1->setCurrentIndex(3); });
    connect(testTab, &TestTab::testEnded, this, &frmMain::endTest);
    connect(testTab, &TestTab::testAbandoned, this, &frmMain::mnuTabSettings_Click);
}

// Which tabs can be reached follows from the tab the user is on: leaving the Settings tab needs a new start.
void frmMain::SSTab1_Click(int tab) {
    switch (tab) {
    // Every later tab is disabled, so coming back to Settings means starting again.
    case 1:
        for (int other = 2; other <= 4; ++other)
            SSTab1->setTabEnabled(other, false);
        break;
    case 2:
        // Each entry to Memorize starts again at the first card.
        memorizeTab->ShowFirstCard();
        SSTab1->setTabEnabled(3, false);
        SSTab1->setTabEnabled(4, false);
        break;
    case 3:
        SSTab1->setTabEnabled(4, false);
        testTab->picResult->setFocus();
        break;
    case 4:
        // A test that has finished cannot be entered again from its results.
        SSTab1->setTabEnabled(3, false);
        break;
    default:
        break;
    }
}

void frmMain::startMemorize() {
    // Because the tab changes first, SSTab1_Click case 2 runs and disables Test and Results before
    // Memorize is enabled.
    SSTab1->setCurrentIndex(2);
    SSTab1->setTabEnabled(2, true);
}

void frmMain::startTestFromSettings() {
    // Tabs 2 and 3 are enabled before the switch, and case 3 of SSTab1_Click then disables
    // Results.
    SSTab1->setTabEnabled(2, true);
    SSTab1->setTabEnabled(3, true);
    SSTab1->setCurrentIndex(3);
    testTab->cmdStartTest_Click();
}

void frmMain::endTest() {
    SSTab1->setCurrentIndex(4);
    SSTab1->setTabEnabled(4, true);
    // A report that could not be written has already said so; "Test Complete" would then claim too much.
    if (resultsTab->ShowTestReport(settingsTab->isDescriptionTest()))
        platform().messageBox(this, QStringLiteral("Test Complete"), MsgIcon::Information, MsgButtons::Ok);
}

void frmMain::mnuTabGoals_Click() {
    SSTab1->setCurrentIndex(0);
}
void frmMain::mnuTabSettings_Click() {
    SSTab1->setCurrentIndex(1);
}

void frmMain::cmdBack_Click() {
    // Navigation hooks may be empty, so each one is checked before it is called.
    if (navigation().showLauncher)
        navigation().showLauncher();
    closeForSwitch();
}

void frmMain::cmdNav_Click(int Index) {
    // Only index 1 closes the window; any other index does nothing.
    if (Index == 1)
        close();
}

void frmMain::mnuExit1_Click() {
    close();
}

void frmMain::mnuAbout_Click() {
    if (navigation().showAbout)
        navigation().showAbout(this);
}

void frmMain::closeForSwitch() {
    // The flag must be set before close(), because closeEvent reads it during that call.
    switching = true;
    close();
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing the tutor ends the program, unless it closes because the user moved to another window.
    if (!switching && navigation().endProgram)
        navigation().endProgram();
}

} // namespace lumadex
