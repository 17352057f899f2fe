#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QToolBar;
class QUrl;

namespace lumadex {

class ClickableLabel;
class SearchPanel;
class EntryBrowser;

// The glossary window: toolbar, banner, the search panel on the left, the browser window in the middle, Back and
// Exit at the bottom.
class GlossaryWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit GlossaryWindow(QWidget* parent = nullptr);

    QMenu* mnuFile;
    QAction* mnuUpdate;
    QAction* mnuFileSep1;
    QAction* mnuBack;
    QAction* mnuFileSep2;
    QAction* mnuExit;
    QMenu* mnuHelp;
    QAction* mnuOnline;
    QAction* mnuVisit;
    QAction* mnuHelpSep1;
    QAction* mnuUpdateSoftware;
    QAction* mnuHelpSep2;
    QAction* mnuAbout;

    QToolBar* TB;
    QLabel* Picture1;
    QLabel* Picture2;
    ClickableLabel* Label61;
    ClickableLabel* Label4;
    QFrame* picTop;
    SearchPanel* picLeft;
    QMdiArea* MDIClient;
    QFrame* picBottom;
    ClickableLabel* lblCobrand;
    ClickableLabel* lblFullBrand;
    QPushButton* cmdBack;
    QPushButton* cmdExit;

    // The browser window while it is open, else nullptr.
    EntryBrowser* browser() const;
    // Opens the browser window (its full opening) or brings it forward.
    void showBrowser();
    void bringBrowserForward(); // when it is open
    // Shows PendingLink: navigates an open browser window, or opens one, which then shows it.
    void showEntry();
    // Navigates the browser window, opening it first when it is closed.
    void navigateBrowser(const QUrl& address);

    void MDIForm_Load();
    void MDIForm_Resize();
    void TB_ButtonClick(const QString& Key);
    void cmdBack_Click();
    void mnuBack_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void mnuUpdate_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdateSoftware_Click();
    void mnuAbout_Click();
    void Label61_Click();
    void Label4_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

signals:
    void backRequested();
    void aboutRequested();
    // The window closed, whoever closed it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override; // MDIForm_Unload
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildPanels();
    void connectHandlers();
    QPointer<QMdiSubWindow> browserWindow;
};

} // namespace lumadex
