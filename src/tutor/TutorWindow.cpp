#include "tutor/TutorWindow.h"

#include "goals/GoalsTab.h"
#include "platform/Platform.h"
#include "platform/WindowGeometry.h"
#include "platform/Version.h"
#include "tutor/HistoryKeeper.h"
#include "tutor/MemorizePage.h"
#include "tutor/ProgressPage.h"
#include "tutor/ResultsPage.h"
#include "tutor/SettingsPage.h"
#include "tutor/StartupOptions.h"
#include "tutor/TestPage.h"

#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>

namespace lumadex {

TutorWindow::TutorWindow(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("TutorWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(ProgramTitle) + QStringLiteral(" - Dudar Uzozi"));
    m_history = new HistoryKeeper(m_session, this);
    // Minimised, the taskbar and screen readers name a window by its icon text, which Qt leaves empty.
    setWindowIconText(windowTitle());
    buildControls();
    buildMenus();
    connectHandlers();
    connectPages();
    connectLearning();
    // Room for seven of the longest meanings at "Advanced" without scrolling, within a 1280x1024 screen.
    RememberWindowGeometry(this, QStringLiteral("tutor"), QSize(1180, 840));
    m_startupOptions = new StartupOptions(this, m_settingsPage->startupControls());
    restoreAtOpening();
}

TutorWindow::~TutorWindow() {
    // The pages go after the session they share; nothing may reach them while they are taken down.
    m_tabs->disconnect(this);
}

// The window opens on the Settings page with the user's defaults; the pages of a deck wait for one.
void TutorWindow::restoreAtOpening() {
    openTab(Settings);
    m_goalsPage->loadGoals();
    m_settingsPage->loadDefaults();
    m_startupOptions->restore();
    m_history->open();
    for (int tab = Memorize; tab <= Results; ++tab)
        m_tabs->setTabEnabled(tab, false);
    m_startupOptions->goToTrayIfStartedThere();
}

void TutorWindow::uncheckGlossaryShortcut() {
    m_settingsPage->uncheckGlossaryShortcut();
}

void TutorWindow::connectPages() {
    connect(m_tabs, &QTabWidget::currentChanged, this, &TutorWindow::enterTab);
    connect(m_settingsPage, &SettingsPage::groupsChosenChanged, m_memorizePage, &MemorizePage::setNextEnabled);
    connect(m_settingsPage, &SettingsPage::memorizeRequested, this, &TutorWindow::startMemorizing);
    connect(m_settingsPage, &SettingsPage::testRequested, this, &TutorWindow::startTestFromSettings);
    connect(m_settingsPage, &SettingsPage::leaveForGlossary, this, &TutorWindow::glossaryRequested);
    connect(m_memorizePage, &MemorizePage::testRequested, this, &TutorWindow::startTestFromMemorizePage);
    connect(m_memorizePage, &MemorizePage::cardUnreadable, this, &TutorWindow::showSettingsPage);
    connect(m_testPage, &TestPage::questionStarting, this, [this] {
        m_testLeaveAgreed = false; // a new question: the test runs again
        m_tabs->setTabEnabled(Test, true);
    });
    connect(m_testPage, &TestPage::questionShown, this, [this] { openTab(Test); });
    connect(m_testPage, &TestPage::testEnded, this, &TutorWindow::showResults);
    connect(m_testPage, &TestPage::testAbandoned, this, &TutorWindow::showSettingsPage);
}

void TutorWindow::openTab(int tab) {
    const QScopedValueRollback opening(m_openingTab, true);
    m_tabs->setCurrentIndex(tab);
}

// Which tabs can be reached follows from the tab the user is on: leaving the Settings tab needs a new start.
void TutorWindow::enterTab(int tab) {
    if (!m_openingTab && !m_tabs->isTabEnabled(tab)) {
        // The mouse and the keyboard pass over an unavailable tab, but an accessibility press selects it: the page
        // that was open stays open, and is not entered again.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(m_openTab);
        return;
    }
    if (m_openTab != tab && !m_leavingAgreed) {
        // The tab bar has already moved: put the page being left back on show while the user is asked about it,
        // then move on only once it may be left.
        {
            const QSignalBlocker staying(m_tabs);
            m_tabs->setCurrentIndex(m_openTab);
        }
        if (!mayLeaveOpenTab())
            return;
        const QScopedValueRollback agreed(m_leavingAgreed, true);
        m_tabs->setCurrentIndex(tab);
        return;
    }
    m_openTab = tab;
    switch (tab) {
    case Settings:
        for (int other = Memorize; other <= Results; ++other)
            m_tabs->setTabEnabled(other, false);
        break;
    case Memorize:
        m_memorizePage->showFirstCard();
        m_tabs->setTabEnabled(Test, false);
        m_tabs->setTabEnabled(Results, false);
        break;
    case Test:
        m_tabs->setTabEnabled(Results, false);
        m_testPage->focusQuestionPicture();
        break;
    case Results:
        m_tabs->setTabEnabled(Test, false);
        break;
    case Progress:
        m_progressPage->refresh();
        break;
    default:
        break;
    }
}

void TutorWindow::startMemorizing() {
    m_tabs->setTabEnabled(Memorize, true); // first, so the page can take the focus as it opens
    openTab(Memorize);
}

void TutorWindow::startTestFromSettings() {
    m_tabs->setTabEnabled(Memorize, true);
    m_tabs->setTabEnabled(Test, true);
    openTab(Test);
    m_testPage->startTest(m_settingsPage->testOptions());
}

void TutorWindow::startTestFromMemorizePage() {
    m_testPage->startTest(m_settingsPage->testOptions());
}

void TutorWindow::showResults() {
    openTab(Results);
    m_tabs->setTabEnabled(Results, true);
    // A report that could not be written has already said so; "Test Complete" would then claim too much.
    if (m_resultsPage->showReport())
        platform().messageBox(this, QStringLiteral("Test Complete"), MsgIcon::Information, MsgButtons::Ok);
}

void TutorWindow::showGoalsPage() {
    openTab(Goals);
}

void TutorWindow::showSettingsPage() {
    openTab(Settings);
}

bool TutorWindow::mayLeaveTest() {
    if (!m_session.test.awaitsAnswer() || m_testLeaveAgreed)
        return true;
    m_testLeaveAgreed = platform().messageBox(this, QStringLiteral("Abandon this test?"), MsgIcon::Question,
                                              MsgButtons::YesNo) == MsgResult::Yes;
    return m_testLeaveAgreed;
}

bool TutorWindow::mayLeaveOpenTab() {
    switch (m_openTab) {
    case Test:
        return mayLeaveTest();
    case Goals:
        return m_goalsPage->mayLeave();
    default:
        return true;
    }
}

bool TutorWindow::mayLeaveWindow() {
    return mayLeaveTest() && m_goalsPage->mayLeave();
}

void TutorWindow::backToLauncher() {
    if (!mayLeaveWindow())
        return;
    emit backRequested();
}

void TutorWindow::showAbout() {
    emit aboutRequested();
}

void TutorWindow::closeEvent(QCloseEvent* event) {
    if (!mayLeaveWindow()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace lumadex
