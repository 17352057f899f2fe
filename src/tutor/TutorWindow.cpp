#include "tutor/TutorWindow.h"

#include "platform/Version.h"

#include "goals/GoalsTab.h"
#include "platform/ClickableLabel.h"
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

TutorWindow::TutorWindow(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("TutorWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(ProgramTitle) + QStringLiteral(" - Dudar Uzozi"));
    buildControls();
    buildMenus();
    connectHandlers();
    connectPages();
    resize(1000, 720);
    startupOptions = new StartupOptions(this, settingsTab->optRun, settingsTab->optDontRun, settingsTab->chkSysTray);
    Form_Load();
}

TutorWindow::~TutorWindow() {
    // The pages go after the state they share; nothing may reach them while they are taken down.
    SSTab1->disconnect(this);
}

void TutorWindow::Form_Load() {
    SSTab1->setCurrentIndex(1);
    settingsTab->cmdDictionary->setEnabled(false);
    goalsTab->LoadGoalsAtStart();
    settingsTab->LoadTestSettings();
    restoreStartupOptions();
    for (int tab = 2; tab <= 4; ++tab)
        SSTab1->setTabEnabled(tab, false);
    startupOptions->GoToTrayIfStartedThere();
}

void TutorWindow::restoreStartupOptions() {
    startupOptions->RestoreStartupOptions();
}

void TutorWindow::connectPages() {
    connect(SSTab1, &QTabWidget::currentChanged, this, &TutorWindow::SSTab1_Click);
    connect(settingsTab, &SettingsTab::groupsChosenChanged, memorizeTab->cmdNext, &QPushButton::setEnabled);
    connect(settingsTab, &SettingsTab::memorizeRequested, this, &TutorWindow::startMemorize);
    connect(settingsTab, &SettingsTab::testRequested, this, &TutorWindow::startTestFromSettings);
    connect(settingsTab, &SettingsTab::leaveForGlossary, this, &TutorWindow::glossaryRequested);
    connect(memorizeTab, &MemorizeTab::testRequested, testTab, &TestTab::cmdStartTest_Click);
    connect(memorizeTab, &MemorizeTab::cardUnreadable, this, &TutorWindow::mnuTabSettings_Click);
    connect(testTab, &TestTab::questionStarting, this, [this] { SSTab1->setTabEnabled(3, true); });
    connect(testTab, &TestTab::questionShown, this, [this] { SSTab1->setCurrentIndex(3); });
    connect(testTab, &TestTab::testEnded, this, &TutorWindow::endTest);
    connect(testTab, &TestTab::testAbandoned, this, &TutorWindow::mnuTabSettings_Click);
}

// Which tabs can be reached follows from the tab the user is on: leaving the Settings tab needs a new start.
void TutorWindow::SSTab1_Click(int tab) {
    switch (tab) {
    case 1:
        for (int other = 2; other <= 4; ++other)
            SSTab1->setTabEnabled(other, false);
        break;
    case 2:
        memorizeTab->ShowFirstCard();
        SSTab1->setTabEnabled(3, false);
        SSTab1->setTabEnabled(4, false);
        break;
    case 3:
        SSTab1->setTabEnabled(4, false);
        testTab->picResult->setFocus();
        break;
    case 4:
        SSTab1->setTabEnabled(3, false);
        break;
    default:
        break;
    }
}

void TutorWindow::startMemorize() {
    SSTab1->setCurrentIndex(2);
    SSTab1->setTabEnabled(2, true);
}

void TutorWindow::startTestFromSettings() {
    SSTab1->setTabEnabled(2, true);
    SSTab1->setTabEnabled(3, true);
    SSTab1->setCurrentIndex(3);
    testTab->cmdStartTest_Click();
}

void TutorWindow::endTest() {
    SSTab1->setCurrentIndex(4);
    SSTab1->setTabEnabled(4, true);
    // A report that could not be written has already said so; "Test Complete" would then claim too much.
    if (resultsTab->ShowTestReport(settingsTab->isDescriptionTest()))
        platform().messageBox(this, QStringLiteral("Test Complete"), MsgIcon::Information, MsgButtons::Ok);
}

void TutorWindow::mnuTabGoals_Click() {
    SSTab1->setCurrentIndex(0);
}
void TutorWindow::mnuTabSettings_Click() {
    SSTab1->setCurrentIndex(1);
}

void TutorWindow::cmdBack_Click() {
    emit backRequested();
}

void TutorWindow::cmdNav_Click(int Index) {
    if (Index == 1)
        close();
}

void TutorWindow::mnuExit1_Click() {
    close();
}

void TutorWindow::mnuAbout_Click() {
    emit aboutRequested();
}

void TutorWindow::uncheckGlossaryShortcut() {
    settingsTab->chkDictionary->setChecked(false);
}

void TutorWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

} // namespace lumadex
