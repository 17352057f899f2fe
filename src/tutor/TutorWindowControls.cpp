// The tabs, the bottom strip and the menus of the tutor window.
#include "tutor/TutorWindow.h"

#include "goals/GoalsTab.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "platform/MinimumSize.h"
#include "platform/UserFiles.h"
#include "tutor/MemorizePage.h"
#include "tutor/ProgressPage.h"
#include "tutor/ResultsPage.h"
#include "tutor/SettingsPage.h"
#include "tutor/TestPage.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lumadex {

namespace {

// Builds one bottom-strip link. The object name lets findChild reach the label, and word wrap is
// off so the link stays on one line.
ClickableLabel* link(const QString& name, const QString& text) {
    auto* label = new ClickableLabel(text);
    label->setObjectName(name);
    label->setWordWrap(false);
    label->setStyleSheet(QStringLiteral("color: #1d4f91; text-decoration: underline;"));
    return label;
}

// Adds a menu entry and gives it an object name, so the QAction can be found by name like the
// widgets.
QAction* item(QMenu* menu, const QString& name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

} // namespace

// Every page except the goals page is built on the window's m_session, so they all read and change
// the same session; the goals page works on the goals.txt user file instead.
void TutorWindow::buildControls() {
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_goalsPage = new GoalsTab(UserFile(QStringLiteral("goals.txt")));
    m_settingsPage = new SettingsPage(m_session);
    m_memorizePage = new MemorizePage(m_session);
    m_testPage = new TestPage(m_session);
    m_resultsPage = new ResultsPage(m_session);
    m_progressPage = new ProgressPage(m_session);
    // The captions carry their spaces as they stand.
    m_tabs->addTab(m_goalsPage, QStringLiteral(" My Personal Goal "));
    // Together with the goals tab above, the tabs go in the order of the Tab enum, from Goals at 0
    // to Progress at 5. Calls such as setTabEnabled(Test) rely on this order.
    m_tabs->addTab(m_settingsPage, QStringLiteral("     Settings       "));
    m_tabs->addTab(m_memorizePage, QStringLiteral("  Memorize Cards  "));
    m_tabs->addTab(m_testPage, QStringLiteral("      Take Test     "));
    m_tabs->addTab(m_resultsPage, QStringLiteral("       Results        "));
    m_tabs->addTab(m_progressPage, QStringLiteral("      Progress      "));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(6);
    // With stretch 1, the tabs take any extra height and the bottom strip keeps its own.
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buildBottomStrip());
    setCentralWidget(central);
    // Each page holds its own minimum, reckoned at the width all pages share, so the window's minimum stays the
    // same whichever page is on show.
    int pageWidth = 0;
    // The first pass finds the widest hint and the second gives that width to every page. Example:
    // hints 400, 520 and 480 wide give each page a minimum of 520.
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        pageWidth = qMax(pageWidth, m_tabs->widget(tab)->minimumSizeHint().width());
    for (int tab = 0; tab < m_tabs->count(); ++tab) {
        m_tabs->widget(tab)->setMinimumWidth(pageWidth);
        KeepMinimumHeightForWidth(m_tabs->widget(tab));
    }
}

QWidget* TutorWindow::buildBottomStrip() {
    auto* strip = new QFrame;
    strip->setObjectName(QStringLiteral("bottomStrip"));
    m_homePageLink = link(QStringLiteral("homePageLink"), QStringLiteral("Visit the Lumadex home page"));
    m_coBrandLink = link(QStringLiteral("coBrandLink"), QStringLiteral("Co-brand this software for your site"));
    m_fullBrandLink = link(QStringLiteral("fullBrandLink"), QStringLiteral("Get this software fully branded"));
    m_backButton = new QPushButton(QStringLiteral("&Back"));
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_exitButton = new QPushButton(QStringLiteral("E&xit"));
    m_exitButton->setObjectName(QStringLiteral("exitButton"));
    // Back and Exit share one minimum, so neither shrinks below 96 by 30 when the strip gets
    // narrow.
    for (QPushButton* button : {m_backButton, m_exitButton})
        button->setMinimumSize(96, 30);

    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(18);
    layout->addWidget(m_homePageLink);
    layout->addWidget(m_coBrandLink);
    layout->addWidget(m_fullBrandLink);
    // The stretch takes the free width, which keeps the links at the left and pushes the two
    // buttons to the right end.
    layout->addStretch(1);
    layout->addWidget(m_backButton);
    layout->addSpacing(-12); // Back stands right beside Exit
    layout->addWidget(m_exitButton);
    return strip;
}

// File holds the page and window commands and Help holds the online pages and About. Each
// ampersand marks the letter used with Alt.
void TutorWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    m_goalsAction = item(file, QStringLiteral("goalsAction"), QStringLiteral("&My Personal Goals"));
    m_settingsAction = item(file, QStringLiteral("settingsAction"), QStringLiteral("Setings"));
    file->addSeparator();
    m_backAction = item(file, QStringLiteral("backAction"), QStringLiteral("&Back"));
    file->addSeparator();
    m_exitAction = item(file, QStringLiteral("exitAction"), QStringLiteral("&Exit"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    m_onlineHelpAction = item(help, QStringLiteral("onlineHelpAction"), QStringLiteral("&Online Help"));
    m_visitAction = item(help, QStringLiteral("visitAction"), QStringLiteral("&Visit Us Online"));
    m_updateAction = item(help, QStringLiteral("updateAction"), QStringLiteral("Check for Software &Update"));
    help->addSeparator();
    m_aboutAction = item(help, QStringLiteral("aboutAction"), QStringLiteral("&About Software"));
}

// Exit, from the button or the menu, goes through QWidget::close, which sends closeEvent just as a
// title-bar close does. Back, from either place, goes to backToLauncher.
void TutorWindow::connectHandlers() {
    connect(m_backButton, &QPushButton::clicked, this, &TutorWindow::backToLauncher);
    connect(m_exitButton, &QPushButton::clicked, this, &TutorWindow::close);
    connect(m_goalsAction, &QAction::triggered, this, &TutorWindow::showGoalsPage);
    connect(m_settingsAction, &QAction::triggered, this, &TutorWindow::showSettingsPage);
    connect(m_backAction, &QAction::triggered, this, &TutorWindow::backToLauncher);
    connect(m_exitAction, &QAction::triggered, this, &TutorWindow::close);
    // The help and link targets are free functions. Passing this as the context ties each
    // connection to the window, so it is dropped when the window is destroyed.
    connect(m_onlineHelpAction, &QAction::triggered, this, &OpenOnlineHelp);
    connect(m_visitAction, &QAction::triggered, this, &OpenHomePage);
    connect(m_updateAction, &QAction::triggered, this, &OpenDownloadPage);
    connect(m_aboutAction, &QAction::triggered, this, &TutorWindow::showAbout);
    connect(m_homePageLink, &ClickableLabel::clicked, this, &OpenHomePage);
    connect(m_coBrandLink, &ClickableLabel::clicked, this, &OpenCoBrandPage);
    connect(m_fullBrandLink, &ClickableLabel::clicked, this, &OpenFullBrandPage);
}

} // namespace lumadex
