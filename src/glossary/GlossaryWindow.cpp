#include "glossary/GlossaryWindow.h"

#include "platform/Version.h"

#include "glossary/EntryPages.h"
#include "glossary/GlossaryChrome.h"
#include "glossary/UpdateImport.h"
#include "glossary/SearchPanel.h"
#include "glossary/EntryBrowser.h"
#include "glossary/Glossary.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace lumadex {

namespace {

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

GlossaryWindow::GlossaryWindow(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("GlossaryWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(ProgramTitle));
    buildMenus();
    buildToolBar();
    buildPanels();
    connectHandlers();
    // The design's client area is 9900 x 7080 twips; the menu bar comes on top of it.
    resize(660, 472 + menuBar()->sizeHint().height());
}

void GlossaryWindow::buildMenus() {
    mnuFile = named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
    mnuUpdate = named(mnuFile->addAction(QStringLiteral("&Update")), "mnuUpdate");
    mnuFileSep1 = named(mnuFile->addSeparator(), "mnuFileSep1");
    mnuBack = named(mnuFile->addAction(QStringLiteral("&Back")), "mnuBack");
    mnuFileSep2 = named(mnuFile->addSeparator(), "mnuFileSep2");
    mnuExit = named(mnuFile->addAction(QStringLiteral("E&xit")), "mnuExit");
    mnuHelp = named(menuBar()->addMenu(QStringLiteral("&Help")), "mnuHelp");
    mnuOnline = named(mnuHelp->addAction(QStringLiteral("&Online Help")), "mnuOnline");
    mnuVisit = named(mnuHelp->addAction(QStringLiteral("&Visit Us Online")), "mnuVisit");
    mnuHelpSep1 = named(mnuHelp->addSeparator(), "mnuHelpSep1");
    mnuUpdateSoftware = named(mnuHelp->addAction(QStringLiteral("Check for Software &Update")), "mnuUpdateSoftware");
    mnuHelpSep2 = named(mnuHelp->addSeparator(), "mnuHelpSep2");
    mnuAbout = named(mnuHelp->addAction(QStringLiteral("&About Software")), "mnuAbout");
}

void GlossaryWindow::buildToolBar() {
    TB = named(new QToolBar(QStringLiteral("Browser")), "TB");
    TB->setMovable(false);
    TB->setFloatable(false);
    TB->setIconSize(QSize(20, 20));
    TB->setFixedHeight(36);
    TB->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, TB);
    for (const char* key : {"Back", "Forward", "Stop", "Refresh", "Home", "Search"}) {
        const QString name = QLatin1String(key);
        QAction* button = TB->addAction(ToolbarIcon(name, style()), name);
        button->setObjectName(name);
        button->setToolTip(name);
        connect(button, &QAction::triggered, this, [this, name] { TB_ButtonClick(name); });
    }
    TB->addSeparator();

    Picture1 = named(new QLabel(QStringLiteral("Lumadex")), "Picture1");
    Picture1->setStyleSheet(QStringLiteral("font-family: serif; font-size: 15px; font-weight: bold; color: #4a2c5e; "
                                           "padding: 0 6px;"));
    Picture2 = named(new QLabel(QStringLiteral("Learn the cards with us")), "Picture2");
    Picture2->setStyleSheet(QStringLiteral("color: #5b5566; font-style: italic; padding-right: 8px;"));
    Label61 = PromoLabel(QStringLiteral("Home page"), "Label61");
    Label4 = PromoLabel(QStringLiteral("Try Lumadex Journal"), "Label4");
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    TB->addWidget(Picture1);
    TB->addWidget(Picture2);
    TB->addWidget(spacer);
    TB->addWidget(Label4);
    auto* gap = new QWidget;
    gap->setFixedWidth(12);
    TB->addWidget(gap);
    TB->addWidget(Label61);
}

void GlossaryWindow::buildPanels() {
    picTop = BuildBanner();
    picLeft = new SearchPanel(this);
    picLeft->setFixedWidth(195);
    MDIClient = named(new QMdiArea, "MDIClient");
    MDIClient->setBackground(QColor(0xe9, 0xe4, 0xdc));
    MDIClient->viewport()->installEventFilter(this);

    picBottom = named(new QFrame, "picBottom");
    picBottom->setFixedHeight(35);
    picBottom->setFrameShape(QFrame::NoFrame);
    lblCobrand = PromoLabel(QStringLiteral("Co-brand this software"), "lblCobrand");
    lblFullBrand = PromoLabel(QStringLiteral("Get it fully branded for your site"), "lblFullBrand");
    cmdBack = named(new QPushButton(QStringLiteral("&Back")), "cmdBack");
    cmdExit = named(new QPushButton(QStringLiteral("E&xit")), "cmdExit");
    for (QPushButton* button : {cmdBack, cmdExit})
        button->setFixedSize(66, 24);
    auto* bottom = new QHBoxLayout(picBottom);
    // Back sits directly left of Exit, and Exit 20 pixels (300 twips) from the right edge.
    bottom->setContentsMargins(8, 0, 20, 0);
    bottom->setSpacing(0);
    bottom->addWidget(lblCobrand);
    bottom->addSpacing(18);
    bottom->addWidget(lblFullBrand);
    bottom->addStretch(1);
    bottom->addWidget(cmdBack);
    bottom->addWidget(cmdExit);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(picLeft);
    middle->addWidget(MDIClient, 1);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picTop);
    layout->addLayout(middle, 1);
    layout->addWidget(picBottom);
    setCentralWidget(central);
}

void GlossaryWindow::connectHandlers() {
    connect(mnuUpdate, &QAction::triggered, this, &GlossaryWindow::mnuUpdate_Click);
    connect(mnuBack, &QAction::triggered, this, &GlossaryWindow::mnuBack_Click);
    connect(mnuExit, &QAction::triggered, this, &GlossaryWindow::mnuExit_Click);
    connect(mnuOnline, &QAction::triggered, this, &GlossaryWindow::mnuOnline_Click);
    connect(mnuVisit, &QAction::triggered, this, &GlossaryWindow::mnuVisit_Click);
    connect(mnuUpdateSoftware, &QAction::triggered, this, &GlossaryWindow::mnuUpdateSoftware_Click);
    connect(mnuAbout, &QAction::triggered, this, &GlossaryWindow::mnuAbout_Click);
    connect(cmdBack, &QPushButton::clicked, this, &GlossaryWindow::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &GlossaryWindow::cmdExit_Click);
    connect(Label61, &ClickableLabel::clicked, this, &GlossaryWindow::Label61_Click);
    connect(Label4, &ClickableLabel::clicked, this, &GlossaryWindow::Label4_Click);
    connect(lblCobrand, &ClickableLabel::clicked, this, &GlossaryWindow::lblCobrand_Click);
    connect(lblFullBrand, &ClickableLabel::clicked, this, &GlossaryWindow::lblFullBrand_Click);
}

EntryBrowser* GlossaryWindow::browser() const {
    return browserWindow ? qobject_cast<EntryBrowser*>(browserWindow->widget()) : nullptr;
}

void GlossaryWindow::showBrowser() {
    if (browser()) {
        bringBrowserForward();
        return;
    }
    auto* window = new EntryBrowser(picLeft->txtKey);
    browserWindow = MDIClient->addSubWindow(window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                        Qt::WindowCloseButtonHint);
    browserWindow->setObjectName(QStringLiteral("entryBrowserWindow"));
    browserWindow->setAttribute(Qt::WA_DeleteOnClose);
    browserWindow->installEventFilter(this);
    MDIForm_Resize();
    browserWindow->show();
    window->Form_Load();
}

void GlossaryWindow::bringBrowserForward() {
    if (!browserWindow)
        return;
    MDIClient->setActiveSubWindow(browserWindow);
    browserWindow->raise();
}

void GlossaryWindow::showEntry() {
    if (EntryBrowser* open = browser()) {
        open->Navigate(AddressFromText(PendingLink));
        bringBrowserForward();
    } else {
        showBrowser(); // its opening shows PendingLink
    }
}

void GlossaryWindow::navigateBrowser(const QUrl& address) {
    if (!browser())
        showBrowser();
    browser()->Navigate(address);
}

void GlossaryWindow::MDIForm_Load() {
    picLeft->FillTermList();
}

void GlossaryWindow::MDIForm_Resize() {
    // The browser window fills the middle of the glossary; the panels keep their places by their layouts.
    if (browserWindow && browserWindow->geometry() != MDIClient->viewport()->rect())
        browserWindow->setGeometry(MDIClient->viewport()->rect());
}

bool GlossaryWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter watches the area's viewport and the browser's subwindow. The subwindow is recognised by its type,
    // which it no longer has while it is being destroyed, so no pointer to it is looked at then.
    const bool resized = event->type() == QEvent::Resize;
    const bool moved = event->type() == QEvent::Move;
    const bool area = resized && watched == MDIClient->viewport();
    const bool window = (resized || moved) && qobject_cast<QMdiSubWindow*>(watched) != nullptr;
    if (area || window)
        MDIForm_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void GlossaryWindow::TB_ButtonClick(const QString& Key) {
    EntryBrowser* open = browser();
    if (!open)
        return;
    QWebEngineView* view = open->WB;
    if (Key == QLatin1String("Back"))
        view->back();
    else if (Key == QLatin1String("Forward"))
        view->forward();
    else if (Key == QLatin1String("Refresh"))
        view->reload();
    else if (Key == QLatin1String("Stop"))
        view->stop();
    else if (Key == QLatin1String("Home"))
        open->Navigate(QUrl(QLatin1String(GlossaryIndexAddress)));
    else if (Key == QLatin1String("Search"))
        open->Navigate(QUrl(QLatin1String(GlossarySearchAddress)));
}

void GlossaryWindow::cmdBack_Click() {
    emit backRequested();
}

void GlossaryWindow::mnuBack_Click() {
    cmdBack_Click();
}
void GlossaryWindow::cmdExit_Click() {
    mnuExit_Click();
}
void GlossaryWindow::mnuExit_Click() {
    close();
}

void GlossaryWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

void GlossaryWindow::mnuUpdate_Click() {
    RunGlossaryUpdate(this, [this] { picLeft->lstKeys->viewport()->update(); });
    picLeft->txtKey->setFocus();
}

void GlossaryWindow::mnuOnline_Click() {
    OpenOnlineHelp();
}
void GlossaryWindow::mnuVisit_Click() {
    OpenHomePage();
}
void GlossaryWindow::mnuUpdateSoftware_Click() {
    OpenDownloadPage();
}
void GlossaryWindow::mnuAbout_Click() {
    emit aboutRequested();
}
void GlossaryWindow::Label61_Click() {
    OpenHomePage();
}
void GlossaryWindow::Label4_Click() {
    OpenHomePage();
}
void GlossaryWindow::lblCobrand_Click() {
    OpenCoBrandPage();
}
void GlossaryWindow::lblFullBrand_Click() {
    OpenFullBrandPage();
}

} // namespace lumadex
