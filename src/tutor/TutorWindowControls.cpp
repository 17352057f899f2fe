// The tabs, the bottom strip and the menus of the tutor window.
#include "tutor/TutorWindow.h"

#include "goals/GoalsTab.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "platform/ProgramFolder.h"
#include "tutor/MemorizeTab.h"
#include "tutor/ResultsTab.h"
#include "tutor/SettingsTab.h"
#include "tutor/TestTab.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lumadex {

namespace {

ClickableLabel* link(const QString& name, const QString& text) {
    auto* label = new ClickableLabel(text);
    label->setObjectName(name);
    label->setWordWrap(false);
    label->setStyleSheet(QStringLiteral("color: #1d4f91; text-decoration: underline;"));
    return label;
}

QAction* item(QMenu* menu, const QString& name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

} // namespace

void TutorWindow::buildControls() {
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    goalsTab = new GoalsTab(ProgramFile(QStringLiteral("goals.txt")));
    settingsTab = new SettingsTab(state);
    memorizeTab = new MemorizeTab(state);
    testTab = new TestTab(state, *settingsTab);
    resultsTab = new ResultsTab(state);
    // The captions carry their spaces as they stand.
    SSTab1->addTab(goalsTab, QStringLiteral(" My Personal Goal "));
    SSTab1->addTab(settingsTab, QStringLiteral("     Settings       "));
    SSTab1->addTab(memorizeTab, QStringLiteral("  Memorize Cards  "));
    SSTab1->addTab(testTab, QStringLiteral("      Take Test     "));
    SSTab1->addTab(resultsTab, QStringLiteral("       Results        "));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(6);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(buildBottomStrip());
    setCentralWidget(central);
}

QWidget* TutorWindow::buildBottomStrip() {
    Frame5 = new QFrame;
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Label6 = link(QStringLiteral("Label6"), QStringLiteral("Visit the Lumadex home page"));
    lblCobrand = link(QStringLiteral("lblCobrand"), QStringLiteral("Co-brand this software for your site"));
    lblFullBrand = link(QStringLiteral("lblFullBrand"), QStringLiteral("Get this software fully branded"));
    cmdBack = new QPushButton(QStringLiteral("Back"));
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdNav1 = new QPushButton(QStringLiteral("Exit"));
    cmdNav1->setObjectName(QStringLiteral("cmdNav(1)"));
    for (QPushButton* button : {cmdBack, cmdNav1})
        button->setMinimumSize(96, 30);

    auto* layout = new QHBoxLayout(Frame5);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(18);
    layout->addWidget(Label6);
    layout->addWidget(lblCobrand);
    layout->addWidget(lblFullBrand);
    layout->addStretch(1);
    layout->addWidget(cmdBack);
    layout->addSpacing(-12); // Back stands right beside Exit
    layout->addWidget(cmdNav1);
    return Frame5;
}

void TutorWindow::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuTabGoals = item(mnuFile, QStringLiteral("mnuTabGoals"), QStringLiteral("&My Personal Goals"));
    mnuTabSettings = item(mnuFile, QStringLiteral("mnuTabSettings"), QStringLiteral("Setings"));
    mnuFile->addSeparator();
    mnuBack = item(mnuFile, QStringLiteral("mnuBack"), QStringLiteral("&Back"));
    mnuFile->addSeparator();
    mnuExit1 = item(mnuFile, QStringLiteral("mnuExit1"), QStringLiteral("&Exit"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = item(mnuHelp, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"));
    mnuVisit = item(mnuHelp, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"));
    mnuUpdate = item(mnuHelp, QStringLiteral("mnuUpdate"), QStringLiteral("Check for Software &Update"));
    mnuHelp->addSeparator();
    mnuAbout = item(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("&About Software"));
}

void TutorWindow::connectHandlers() {
    connect(cmdBack, &QPushButton::clicked, this, &TutorWindow::cmdBack_Click);
    connect(cmdNav1, &QPushButton::clicked, this, [this] { cmdNav_Click(1); });
    connect(mnuTabGoals, &QAction::triggered, this, &TutorWindow::mnuTabGoals_Click);
    connect(mnuTabSettings, &QAction::triggered, this, &TutorWindow::mnuTabSettings_Click);
    connect(mnuBack, &QAction::triggered, this, &TutorWindow::cmdBack_Click);
    connect(mnuExit1, &QAction::triggered, this, &TutorWindow::mnuExit1_Click);
    connect(mnuOnline, &QAction::triggered, this, &OpenOnlineHelp);
    connect(mnuVisit, &QAction::triggered, this, &OpenHomePage);
    connect(mnuUpdate, &QAction::triggered, this, &OpenDownloadPage);
    connect(mnuAbout, &QAction::triggered, this, &TutorWindow::mnuAbout_Click);
    connect(Label6, &ClickableLabel::clicked, this, &OpenHomePage);
    connect(lblCobrand, &ClickableLabel::clicked, this, &OpenCoBrandPage);
    connect(lblFullBrand, &ClickableLabel::clicked, this, &OpenFullBrandPage);
}

} // namespace lumadex
