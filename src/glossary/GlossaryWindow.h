#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QUrl;

namespace lumadex {

class ClickableLabel;
class EntryBrowser;
class SearchPanel;

// The glossary window: menus, the browser toolbar, a banner, the search panel on the left, the browser window in the
// middle, Back and Exit at the bottom. Back only hides the window, so the entry last asked for is still pending when
// the glossary opens again; any other way of closing it ends the program.
class GlossaryWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit GlossaryWindow(QWidget* parent = nullptr);

    // Asks the platform whether the machine is online. A browser window opened from now on shows the entries or the
    // offline notice by this answer.
    void checkConnection();
    // Shows the search panel as a newly opened glossary does: "Exact Search", an empty box and every term.
    void startOver();

    // The browser window while it is open, else nullptr.
    EntryBrowser* browser() const;
    // Opens the browser window (its full opening) or brings it forward.
    void showBrowser();
    // The search box takes the keyboard: where the user's work starts.
    void focusSearchBox();
    // Shows the entry at `link`: navigates an open browser window, or opens one, which then shows it.
    void showEntry(const QString& link);
    // What the next opening of the browser window shows; empty for the home page.
    QString pendingLink() const;

signals:
    void backRequested(); // the window has hidden itself
    void aboutRequested();
    // The window closed, whoever closed it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildPanels();
    void connectHandlers();

    void importUpdate();
    void returnToLauncher();
    void showAbout();
    void goBack();
    void goForward();
    void stopLoading();
    void reload();
    void showIndexPage();
    void showSearchPage();

    void openBrowserWindow();
    void bringBrowserForward();
    void navigateBrowser(const QUrl& address);
    void closeBrowser();
    void fitBrowserWindow();
    void placeFooterAfterEntryPage();

    QString m_pendingLink;
    bool m_online = false;

    QAction* m_updateAction;
    QAction* m_backAction;
    QAction* m_exitAction;
    QAction* m_onlineHelpAction;
    QAction* m_homePageAction;
    QAction* m_softwareUpdateAction;
    QAction* m_aboutAction;
    ClickableLabel* m_homePageLink;
    ClickableLabel* m_journalLink;
    SearchPanel* m_searchPanel;
    QMdiArea* m_browserArea;
    QPointer<QMdiSubWindow> m_browserWindow;
    ClickableLabel* m_coBrandLink;
    ClickableLabel* m_fullBrandLink;
    QPushButton* m_backButton;
    QPushButton* m_exitButton;
};

} // namespace lumadex
