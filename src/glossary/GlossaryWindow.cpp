#include "glossary/GlossaryWindow.h"

#include "glossary/EntryBrowser.h"
#include "glossary/GlossaryChrome.h"
#include "glossary/SearchPanel.h"
#include "glossary/ShippedFiles.h"
#include "glossary/UpdateImport.h"
#include "glossary/core/EntryAddresses.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "platform/Platform.h"
#include "platform/Version.h"
#include "platform/WindowGeometry.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace lumadex {

namespace {

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The browser toolbar's buttons: the key is each one's caption, tooltip and picture.
struct BrowserButton {
    const char* key;
    const char* name;
    void (GlossaryWindow::*handler)();
};

} // namespace

GlossaryWindow::GlossaryWindow(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("glossaryWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(ProgramTitle));
    buildMenus();
    buildToolBar();
    buildPanels();
    connectHandlers();
    // Room for the entry page beside the panels; the menu bar comes on top.
    RememberWindowGeometry(this, QStringLiteral("glossary"), QSize(1000, 700 + menuBar()->sizeHint().height()));
}

void GlossaryWindow::buildMenus() {
    QMenu* file = named(menuBar()->addMenu(QStringLiteral("&File")), "fileMenu");
    m_updateAction = named(file->addAction(QStringLiteral("&Update")), "updateAction");
    file->addSeparator();
    m_backAction = named(file->addAction(QStringLiteral("&Back")), "backAction");
    file->addSeparator();
    m_exitAction = named(file->addAction(QStringLiteral("E&xit")), "exitAction");
    QMenu* help = named(menuBar()->addMenu(QStringLiteral("&Help")), "helpMenu");
    m_onlineHelpAction = named(help->addAction(QStringLiteral("&Online Help")), "onlineHelpAction");
    m_homePageAction = named(help->addAction(QStringLiteral("&Visit Us Online")), "homePageAction");
    help->addSeparator();
    m_softwareUpdateAction =
        named(help->addAction(QStringLiteral("Check for Software &Update")), "softwareUpdateAction");
    help->addSeparator();
    m_aboutAction = named(help->addAction(QStringLiteral("&About Software")), "aboutAction");
}

void GlossaryWindow::buildToolBar() {
    auto* toolBar = named(new QToolBar(QStringLiteral("Browser")), "browserToolBar");
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(20, 20));
    toolBar->setFixedHeight(36);
    toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, toolBar);
    const BrowserButton buttons[] = {
        {"Back", "browserBack", &GlossaryWindow::goBack},
        {"Forward", "browserForward", &GlossaryWindow::goForward},
        {"Stop", "browserStop", &GlossaryWindow::stopLoading},
        {"Refresh", "browserRefresh", &GlossaryWindow::reload},
        {"Home", "browserHome", &GlossaryWindow::showIndexPage},
        {"Search", "browserSearch", &GlossaryWindow::showSearchPage},
    };
    for (const BrowserButton& button : buttons) {
        const QString key = QLatin1String(button.key);
        QAction* action = named(toolBar->addAction(toolbarIcon(key, style()), key), button.name);
        action->setToolTip(key);
        connect(action, &QAction::triggered, this, button.handler);
    }
    toolBar->addSeparator();

    auto* programName = named(new QLabel(QStringLiteral("Lumadex")), "programName");
    programName->setStyleSheet(QStringLiteral("font-family: serif; font-size: 15px; font-weight: bold; "
                                              "color: #4a2c5e; padding: 0 6px;"));
    auto* tagline = named(new QLabel(QStringLiteral("Learn the cards with us")), "tagline");
    tagline->setStyleSheet(QStringLiteral("color: #5b5566; font-style: italic; padding-right: 8px;"));
    m_homePageLink = promoLabel(QStringLiteral("Home page"), "homePageLink");
    m_journalLink = promoLabel(QStringLiteral("Try Lumadex Journal"), "journalLink");
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(programName);
    toolBar->addWidget(tagline);
    toolBar->addWidget(spacer);
    toolBar->addWidget(m_journalLink);
    auto* gap = new QWidget;
    gap->setFixedWidth(12);
    toolBar->addWidget(gap);
    toolBar->addWidget(m_homePageLink);
    // Never narrower than all it holds: the links would otherwise hide behind the toolbar's extension button.
    toolBar->ensurePolished();
    toolBar->setMinimumWidth(toolBar->sizeHint().width());
}

void GlossaryWindow::buildPanels() {
    m_searchPanel = new SearchPanel(glossaryFiles());
    m_searchPanel->setFixedWidth(195);
    m_browserArea = named(new QMdiArea, "browserArea");
    m_browserArea->setBackground(QColor(0xe9, 0xe4, 0xdc));
    m_browserArea->viewport()->installEventFilter(this);

    auto* bottomPanel = named(new QFrame, "bottomPanel");
    bottomPanel->setFixedHeight(35);
    bottomPanel->setFrameShape(QFrame::NoFrame);
    m_coBrandLink = promoLabel(QStringLiteral("Co-brand this software"), "coBrandLink");
    m_fullBrandLink = promoLabel(QStringLiteral("Get it fully branded for your site"), "fullBrandLink");
    m_backButton = named(new QPushButton(QStringLiteral("&Back")), "backButton");
    m_exitButton = named(new QPushButton(QStringLiteral("E&xit")), "exitButton");
    for (QPushButton* button : {m_backButton, m_exitButton})
        button->setFixedSize(66, 24);
    auto* bottom = new QHBoxLayout(bottomPanel);
    // Back sits directly left of Exit, and Exit 20 pixels from the right edge.
    bottom->setContentsMargins(8, 0, 20, 0);
    bottom->setSpacing(0);
    bottom->addWidget(m_coBrandLink);
    bottom->addSpacing(18);
    bottom->addWidget(m_fullBrandLink);
    bottom->addSpacing(18); // however narrow the window, the link stops short of Back
    bottom->addStretch(1);
    bottom->addWidget(m_backButton);
    bottom->addWidget(m_exitButton);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(m_searchPanel);
    middle->addWidget(m_browserArea, 1);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildBanner());
    layout->addLayout(middle, 1);
    layout->addWidget(bottomPanel);
    setCentralWidget(central);
}

void GlossaryWindow::connectHandlers() {
    connect(m_updateAction, &QAction::triggered, this, &GlossaryWindow::importUpdate);
    connect(m_backAction, &QAction::triggered, this, &GlossaryWindow::returnToLauncher);
    connect(m_backButton, &QPushButton::clicked, this, &GlossaryWindow::returnToLauncher);
    connect(m_exitAction, &QAction::triggered, this, &GlossaryWindow::close);
    connect(m_exitButton, &QPushButton::clicked, this, &GlossaryWindow::close);
    connect(m_onlineHelpAction, &QAction::triggered, this, &OpenOnlineHelp);
    connect(m_homePageAction, &QAction::triggered, this, &OpenHomePage);
    connect(m_softwareUpdateAction, &QAction::triggered, this, &OpenDownloadPage);
    connect(m_aboutAction, &QAction::triggered, this, &GlossaryWindow::showAbout);
    connect(m_homePageLink, &ClickableLabel::clicked, this, &OpenHomePage);
    connect(m_journalLink, &ClickableLabel::clicked, this, &OpenHomePage);
    connect(m_coBrandLink, &ClickableLabel::clicked, this, &OpenCoBrandPage);
    connect(m_fullBrandLink, &ClickableLabel::clicked, this, &OpenFullBrandPage);
    connect(m_searchPanel, &SearchPanel::browserWanted, this, &GlossaryWindow::bringBrowserForward);
    connect(m_searchPanel, &SearchPanel::addressWanted, this, &GlossaryWindow::navigateBrowser);
    connect(m_searchPanel, &SearchPanel::entryWanted, this, &GlossaryWindow::showEntry);
}

void GlossaryWindow::checkConnection() {
    m_online = platform().hasInternetConnection && platform().hasInternetConnection();
}

void GlossaryWindow::startOver() {
    m_searchPanel->startOver();
}

EntryBrowser* GlossaryWindow::browser() const {
    return m_browserWindow ? qobject_cast<EntryBrowser*>(m_browserWindow->widget()) : nullptr;
}

void GlossaryWindow::focusSearchBox() {
    m_searchPanel->focusSearchBox();
}

void GlossaryWindow::showBrowser() {
    if (browser())
        bringBrowserForward();
    else
        openBrowserWindow();
}

void GlossaryWindow::openBrowserWindow() {
    auto* entries = new EntryBrowser;
    m_browserWindow = m_browserArea->addSubWindow(entries, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_browserWindow->setObjectName(QStringLiteral("browserWindow"));
    m_browserWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_browserWindow->installEventFilter(this);
    // Tab goes through the window's frame to the page it holds, and on from the page to the footer.
    m_browserWindow->setFocusPolicy(Qt::ClickFocus);
    connect(entries, &EntryBrowser::focusPassedOn, this, [this](bool forward) { focusNextPrevChild(forward); });
    fitBrowserWindow();
    m_browserWindow->show();
    // The answer of the last connection check holds until the glossary is opened again.
    if (!m_online) {
        entries->showOfflineNotice();
        return;
    }
    entries->showFirstPage(m_pendingLink, m_searchPanel->searchText());
    m_pendingLink.clear();
}

void GlossaryWindow::bringBrowserForward() {
    if (!m_browserWindow)
        return;
    m_browserArea->setActiveSubWindow(m_browserWindow);
    m_browserWindow->raise();
}

void GlossaryWindow::showEntry(const QString& link) {
    // The link stays pending while an open browser window shows it, so the glossary opens on it after Back.
    m_pendingLink = link;
    if (EntryBrowser* open = browser()) {
        open->navigate(addressFromText(link));
        bringBrowserForward();
    } else {
        openBrowserWindow();
    }
}

QString GlossaryWindow::pendingLink() const {
    return m_pendingLink;
}

void GlossaryWindow::navigateBrowser(const QUrl& address) {
    if (!browser())
        openBrowserWindow();
    browser()->navigate(address);
}

void GlossaryWindow::closeBrowser() {
    if (m_browserWindow)
        m_browserWindow->close();
    m_browserWindow.clear();
}

void GlossaryWindow::fitBrowserWindow() {
    // The browser window fills the middle of the glossary; the panels keep their places by their layouts.
    if (m_browserWindow && m_browserWindow->geometry() != m_browserArea->viewport()->rect())
        m_browserWindow->setGeometry(m_browserArea->viewport()->rect());
}

bool GlossaryWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter watches the area's viewport and the browser's subwindow. The subwindow is recognised by its type,
    // which it no longer has while it is being destroyed, so no pointer to it is looked at then.
    const bool resized = event->type() == QEvent::Resize;
    const bool moved = event->type() == QEvent::Move;
    const bool area = resized && watched == m_browserArea->viewport();
    const bool window = (resized || moved) && qobject_cast<QMdiSubWindow*>(watched) != nullptr;
    if (area || window)
        fitBrowserWindow();
    return QMainWindow::eventFilter(watched, event);
}

bool GlossaryWindow::focusNextPrevChild(bool next) {
    placeFooterAfterEntryPage();
    return QMainWindow::focusNextPrevChild(next);
}

void GlossaryWindow::placeFooterAfterEntryPage() {
    // Tab follows the order in which controls joined the window, and the web view adds the control that takes its
    // keys only when its first page starts, so it would come after Exit. Done before every Tab, this keeps the footer
    // after the entry page whenever that control came.
    if (!m_browserWindow)
        return;
    QWidget* entryPage = nullptr;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (m_browserWindow->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            entryPage = w;
    if (!entryPage)
        return;
    QWidget* previous = entryPage;
    for (QWidget* footer :
         std::initializer_list<QWidget*>{m_coBrandLink, m_fullBrandLink, m_backButton, m_exitButton}) {
        setTabOrder(previous, footer);
        previous = footer;
    }
}

// The toolbar works on an open browser window; with none, and where the view cannot go (back past the first page),
// a button does nothing.
void GlossaryWindow::goBack() {
    if (EntryBrowser* open = browser())
        open->goBack();
}

void GlossaryWindow::goForward() {
    if (EntryBrowser* open = browser())
        open->goForward();
}

void GlossaryWindow::stopLoading() {
    if (EntryBrowser* open = browser())
        open->stopLoading();
}

void GlossaryWindow::reload() {
    if (EntryBrowser* open = browser())
        open->reload();
}

void GlossaryWindow::showIndexPage() {
    if (EntryBrowser* open = browser())
        open->navigate(QUrl(QLatin1String(GlossaryIndexAddress)));
}

void GlossaryWindow::showSearchPage() {
    if (EntryBrowser* open = browser())
        open->navigate(QUrl(QLatin1String(GlossarySearchAddress)));
}

void GlossaryWindow::returnToLauncher() {
    // Hidden, not closed: the glossary reopens on the entry it showed last.
    closeBrowser();
    hide();
    emit backRequested();
}

void GlossaryWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

void GlossaryWindow::importUpdate() {
    importGlossaryUpdate(this, glossaryFiles(), [this] { m_searchPanel->repaintTermList(); });
    m_searchPanel->focusSearchBox();
}

void GlossaryWindow::showAbout() {
    emit aboutRequested();
}

} // namespace lumadex
