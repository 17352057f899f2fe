// The glossary window, opened offscreen over a small fixture glossary, with a real web view.
#include "glossary/EntryBrowser.h"
#include "glossary/Glossary.h"
#include "glossary/GlossaryWindow.h"
#include "glossary/SearchPanel.h"
#include "glossary/core/EntryAddresses.h"
#include "platform/Version.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "platform/KeyboardConventions.h"
#include "platform/WindowGeometry.h"

#include "Fixtures.h"
#include "GlossaryFixture.h"
#include "KeyboardWalk.h"
#include "Mnemonics.h"
#include "TestPlatform.h"
#include "WidgetHelpers.h"

#include <QPointer>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QWebEngineView>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

const QString EnterSearchTerm = QStringLiteral("Please Enter Search Term");
// Both texts are compared word for word by the search tests; \r is the line break.
const QString NotFound = QStringLiteral(
    "Keyword not found - Please search in google\rOr write to us so that we can add the term in our dictionary");

// Each test builds the fixture folder, opens the window through OpenGlossary and records the
// window's back, about and closed signals in moves. TearDown deletes the window, and the QPointer
// is null if the window is already gone.
class GlossaryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        test::BuildFixtureProgramFolder(folder.path());
        ForgetWindowGeometries(); // every test opens the window as on a first start
    }
    void TearDown() override { delete m_window.data(); }

    // Opens the glossary as the application does, recording what its window asks of the application.
    void openGlossary() {
        // OpenGlossary may hand back the window it was given. Signals are connected only for a new
        // window, so reopening never records a move twice.
        const bool fresh = !m_window;
        m_window = OpenGlossary(m_window);
        if (!fresh)
            return;
        QObject::connect(m_window, &GlossaryWindow::backRequested, [this] { moves << QStringLiteral("back"); });
        QObject::connect(m_window, &GlossaryWindow::aboutRequested, [this] { moves << QStringLiteral("about"); });
        QObject::connect(m_window, &GlossaryWindow::closed, [this] { moves << QStringLiteral("closed"); });
    }

    // Opens the glossary and waits for its first page.
    GlossaryWindow* openAndWait() {
        openGlossary();
        // The first page loads once control returns to the event loop.
        QSignalSpy finished(view(), &QWebEngineView::loadFinished);
        EXPECT_TRUE(finished.wait(30000));
        return window();
    }
    GlossaryWindow* window() const { return m_window; }
    // Finds a named child of the window of type T; the helpers below name the controls the tests
    // use.
    template <typename T> T* control(const char* name) const { return test::Child<T>(window(), name); }
    SearchPanel* panel() const { return control<SearchPanel>("searchPanel"); }
    QLineEdit* box() const { return control<QLineEdit>("searchBox"); }
    QTreeView* list() const { return control<QTreeView>("termList"); }
    QRadioButton* mode(const char* name) const { return control<QRadioButton>(name); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    // Null while either the window or its browser window is closed, so tests can check that the
    // view is gone.
    QWebEngineView* view() const {
        return window() && window()->browser() ? test::Child<QWebEngineView>(window()->browser(), "entryView")
                                               : nullptr;
    }
    QStringList listed() const { return panel()->listedTerms(); }
    QStringList messages() const { return test::recorder().messageTexts(); }
    // Scrolls the term's row into view and clicks its centre, as a user would. A term that is not
    // listed fails the test.
    void choose(const QString& term) {
        const int row = int(listed().indexOf(term));
        ASSERT_GE(row, 0) << term.toStdString();
        const QModelIndex index = list()->model()->index(row, 0);
        list()->scrollTo(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(index).center());
    }
    // Empties the box without the change handler, which would refill the list itself.
    void emptyBoxQuietly() {
        box()->blockSignals(true);
        box()->clear();
        box()->blockSignals(false);
    }

    test::TempProgramFolder folder;
    // Names of the window's signals, in the order they were emitted.
    QStringList moves;
    QPointer<GlossaryWindow> m_window;
};

// On a first start the window leaves 1000 by 700 for its content plus the menu bar, clipped to the
// screen.
TEST_F(GlossaryWindowTest, OpensWithEveryTermItsStartingLayoutAndTheHomePage) {
    GlossaryWindow* glossary = openAndWait();
    ASSERT_NE(glossary, nullptr);
    auto* toolBar = control<QToolBar>("browserToolBar");
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(glossary->windowTitle(), QStringLiteral("Lumadex v1.65"));
    // With a 24-pixel menu bar on a large screen the window is 1000 by 724. On a screen whose
    // available height is 600, boundedTo cuts the height to 600 and keeps the width.
    const QSize room =
        QSize(1000, 700 + glossary->menuBar()->height()).boundedTo(glossary->screen()->availableGeometry().size());
    EXPECT_EQ(glossary->size(), room) << "the entry page has room on a first start, as far as the screen allows";
    EXPECT_EQ(glossary->browser()->windowTitle(), QLatin1String(ProgramTitle));
    EXPECT_EQ(listed(), test::AlphabeticalFixtureTerms());
    EXPECT_EQ(list()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Keywords"));
    EXPECT_TRUE(mode("exactMode")->isChecked());
    EXPECT_EQ(mode("wildcardMode")->text(), QStringLiteral("Use Wild&Card (*)"));
    EXPECT_EQ(mode("webMode")->text(), QStringLiteral("&Google Search"));
    EXPECT_EQ(control<QLabel>("searchPrompt")->text(), QStringLiteral("Type in the Key&word to find:"));
    EXPECT_TRUE(view()->isVisible());
    EXPECT_FALSE(control<QLabel>("offlineNotice")->isVisible());
    // The first page is the home page address, and no entry is waiting to be shown.
    EXPECT_EQ(view()->url(), QUrl(HomePageAddress()));
    EXPECT_TRUE(glossary->pendingLink().isEmpty());

    QStringList keys, tips;
    for (QAction* action : toolBar->actions()) {
        // Separators, actions without text and embedded widgets are skipped, leaving the six
        // navigation actions. Each of these uses its text as its tooltip.
        if (action->isSeparator() || action->text().isEmpty() || qobject_cast<QWidgetAction*>(action))
            continue;
        keys << action->text();
        tips << action->toolTip();
        EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    }
    const QStringList expected{"Back", "Forward", "Stop", "Refresh", "Home", "Search"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(tips, expected);

    // Resizing keeps Display under the list and Back directly left of Exit, 20 pixels from the right edge.
    QPushButton* back = button("backButton");
    QPushButton* exit = button("exitButton");
    // One larger and two smaller sizes check that the layout is redone on each resize.
    for (const QSize size : {QSize(660, 500), QSize(900, 700), QSize(620, 420)}) {
        glossary->resize(size);
        QCoreApplication::processEvents();
        // bottom() is top plus height minus 1, so bottom()+1 is the first row below the list.
        EXPECT_EQ(button("displayButton")->geometry().top(), list()->geometry().bottom() + 1);
        EXPECT_EQ(back->geometry().right() + 1, exit->geometry().left());
        // right() is also inclusive, so width minus right minus 1 counts the free pixels to the
        // right of Exit.
        EXPECT_EQ(exit->parentWidget()->width() - exit->geometry().right() - 1, 20);
        // The browser window fills the MDI area's viewport at each size.
        EXPECT_EQ(glossary->browser()->parentWidget()->geometry(),
                  control<QMdiArea>("browserArea")->viewport()->rect());
    }
}

// Three kinds of damage to tarot.dll. Each one must give a single critical message naming the file
// and an empty list.
TEST_F(GlossaryWindowTest, ADamagedGlossaryFileIsSaidToBeDamagedAtOpening) {
    const QString glossary = folder.file(QStringLiteral("tarot.dll"));
    // The intact bytes are read first so the truncated case can cut them down to 4096.
    QFile whole(glossary);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"truncated to its first page", [&] { test::WriteBytes(glossary, bytes.left(4096)); }},
        {"0 bytes", [&] { test::WriteBytes(glossary, QByteArray()); }},
        {"a folder",
         [&] {
             // A folder in place of the file counts as damage too.
             QFile::remove(glossary);
             QDir().mkpath(glossary);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reinstalled per case, because each case expects exactly one message of its own.
        test::InstallRecordingPlatform();
        c.damage();
        openGlossary();
        ASSERT_EQ(test::recorder().messages.size(), 1u);
        EXPECT_EQ(test::recorder().messages[0].text,
                  QStringLiteral("The Glossary File tarot.dll Is Damaged\rPlease Reinstall Software."));
        EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(listed().isEmpty());
        // The window is deleted, and the damaged path is removed whether it is now a folder or a
        // file. The next case then writes its own damage.
        delete m_window.data();
        QDir(glossary).removeRecursively();
        QFile::remove(glossary);
    }
}

// One search: the mode, the text typed, how it is started, and the list and message expected.
struct SearchCase {
    const char* mode; // the objectName of the mode's option
    const char* text;
    bool enter;       // Enter in the box, else the Search button
    QStringList list; // the list afterwards
    QString message;
};

// Exact mode matches a key from its start, ignoring case and outer spaces: maj finds Major Arcana,
// but arcana finds nothing. Wildcard mode matches anywhere and keeps spaces: card followed by a
// space finds Card of the Day but not Court Cards. Three spaces with Enter give the full list
// silently, while the Search button asks for a term. Web mode leaves the list whole.
TEST_F(GlossaryWindowTest, SearchPathsFillTheListAndTellWhatWentWrong) {
    openAndWait();
    const QStringList all = test::AlphabeticalFixtureTerms();
    const QStringList arcana{"Major Arcana", "Minor Arcana"};
    const SearchCase cases[] = {
        {"exactMode", "maj", true, {"Major Arcana"}, {}},
        {"exactMode", "  MAJ  ", false, {"Major Arcana"}, {}},
        {"exactMode", "arcana", true, {}, NotFound},
        {"exactMode", "   ", true, all, {}},
        {"exactMode", "   ", false, all, EnterSearchTerm},
        {"wildcardMode", "arcana", false, arcana, {}},
        {"wildcardMode", "*arcana*", true, arcana, {}},
        {"wildcardMode", "card ", true, {"Card of the Day"}, {}},
        {"wildcardMode", "*", false, all, {}},
        {"wildcardMode", "zzz", false, {}, NotFound},
        {"webMode", "tarot", true, all, {}},
        {"webMode", "", false, all, EnterSearchTerm},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " '" + c.text + (c.enter ? "' Enter" : "' button"));
        box()->clear(); // the full list comes back
        ASSERT_EQ(listed(), all);
        // Cleared so each case's expected message covers only its own step.
        test::recorder().messages.clear();
        mode(c.mode)->click();
        box()->setText(QString::fromUtf8(c.text));
        if (c.enter)
            QTest::keyClick(box(), Qt::Key_Return);
        else
            button("searchButton")->click();
        EXPECT_EQ(listed(), c.list);
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    // The last URL opened is the web search for tarot, built with the home page address.
    ASSERT_FALSE(test::recorder().openedUrls.empty());
    EXPECT_EQ(test::recorder().openedUrls.back(), webSearchUrl(QStringLiteral("tarot"), HomePageAddress()));
}

// A wildcard search for zzz first empties the list.
TEST_F(GlossaryWindowTest, EnterWithAnEmptyBoxRefillsTheListThenAsks) {
    openAndWait();
    mode("wildcardMode")->click();
    box()->setText(QStringLiteral("zzz"));
    button("searchButton")->click();
    ASSERT_TRUE(listed().isEmpty());
    // Clearing would refill the list itself; Enter on an already empty box must do it too.
    emptyBoxQuietly();
    test::recorder().messages.clear();
    // Enter on the already empty box lists every term again, then asks for a term.
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(listed(), test::AlphabeticalFixtureTerms());
    EXPECT_EQ(messages(), QStringList{EnterSearchTerm});
    // Google mode hands even an empty text to the web search.
    mode("webMode")->click();
    QTest::keyClick(box(), Qt::Key_Return);
    // Exactly one URL, because no earlier step in this test opened any.
    EXPECT_EQ(test::recorder().openedUrls.size(), 1u);
}

// The entry pane searches the text of the entries for what the list was searched for: the words without the
// asterisks of a wildcard search, so the two never contradict each other.
TEST_F(GlossaryWindowTest, SearchButtonShowsWhatTheListFoundInTheBrowser) {
    openAndWait();
    const struct {
        const char* mode;
        const char* text;
        QStringList list;
        QString query;
        QString result;
    } cases[] = {
        {"exactMode", "  celtic ", {"Celtic Cross"}, "celtic", "One entry holds every word of"},
        {"wildcardMode", "*arcana*", {"Major Arcana", "Minor Arcana"}, "arcana", "2 entries hold every word of"},
        {"wildcardMode", " c*ross", {"Celtic Cross"}, "cross", "One entry holds every word of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " '" + c.text + "'");
        mode(c.mode)->click();
        box()->setText(QString::fromUtf8(c.text));
        ASSERT_TRUE(test::LoadsAfter(
            view(), [&] { button("searchButton")->click(); }, QStringLiteral("lumadex:search")));
        EXPECT_EQ(listed(), c.list);
        // q is the trimmed text with its asterisks dropped, so *arcana* gives arcana and c*ross
        // gives cross, matching what the list found.
        EXPECT_EQ(formValue(view()->url(), QStringLiteral("q")), c.query);
        const QString text = test::Evaluate(view(), QStringLiteral("document.body.innerText")).toString();
        // The page states the count in words for one entry and in digits for two.
        EXPECT_TRUE(text.contains(c.result)) << text.toStdString();
        for (const QString& term : c.list)
            EXPECT_TRUE(text.contains(term)) << text.toStdString();
    }
}

TEST_F(GlossaryWindowTest, DisplayAndDoubleClickShowTheEntryPage) {
    openAndWait();
    // A single click copies the term into the box and leaves the list unchanged.
    choose(QStringLiteral("The Fool"));
    EXPECT_EQ(box()->text(), QStringLiteral("The Fool"));
    EXPECT_EQ(listed(), test::AlphabeticalFixtureTerms()); // a click changes nothing else
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { button("displayButton")->click(); }, QStringLiteral("lumadex:glossary/the-fool")));
    // After Display, pendingLink still holds the entry's address.
    EXPECT_EQ(window()->pendingLink(), QStringLiteral("lumadex:glossary/the-fool"));
    // The page's own script did not run; its stylesheet and card picture did load.
    EXPECT_EQ(view()->title(), QStringLiteral("The Fool"));
    // 77px is the fixture stylesheet's margin and 40 is the fixture picture's width, so neither
    // could come from defaults.
    EXPECT_EQ(test::Evaluate(view(), QStringLiteral("getComputedStyle(document.body).marginLeft")).toString(),
              QStringLiteral("77px"));
    EXPECT_EQ(test::Evaluate(view(), QStringLiteral("document.images[0].naturalWidth")).toInt(), 40);

    // A double click shows the entry even in Google mode.
    mode("webMode")->click();
    // The point is worked out once and used for both the click and the double click that follows
    // it.
    const int row = int(listed().indexOf(QStringLiteral("Celtic Cross")));
    const QModelIndex index = list()->model()->index(row, 0);
    const QPoint at = list()->visualRect(index).center();
    ASSERT_TRUE(test::LoadsAfter(
        view(),
        [&] {
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
        },
        QStringLiteral("lumadex:glossary/celtic-cross")));
    // The double click opened no web search and raised no message, even in Google mode.
    EXPECT_TRUE(test::recorder().openedUrls.empty());
    EXPECT_TRUE(messages().isEmpty());

    // Display in Google mode is a web search and leaves the page alone.
    button("displayButton")->click();
    // Exactly one web search, and the view still shows Celtic Cross.
    EXPECT_EQ(test::recorder().openedUrls.size(), 1u);
    EXPECT_EQ(view()->url(), QUrl(QStringLiteral("lumadex:glossary/celtic-cross")));
}

// Trick Link's data: address is not loaded. The view shows the refusal page, which names the
// address instead.
TEST_F(GlossaryWindowTest, DisplayRefusesAddressesTheViewMustNotOpen) {
    openAndWait();
    choose(QStringLiteral("Trick Link"));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { button("displayButton")->click(); }, QLatin1String(RefusedAddress)));
    EXPECT_TRUE(test::Evaluate(view(), QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QStringLiteral("did not open data:text/html")));
    // Links in a page to places of another kind are refused the same way.
    for (const QString& address : {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:void(0)"),
                                   QStringLiteral("mailto:someone@example.org")}) {
        // Each address is added to the page as a link by script and then clicked.
        const QString click = QStringLiteral("var a = document.createElement('a'); a.href = '%1'; a.textContent = 'x';"
                                             " document.body.appendChild(a); a.click();")
                                  .arg(address);
        ASSERT_TRUE(test::LoadsAfter(
            view(), [&] { test::Evaluate(view(), click); }, QLatin1String(RefusedAddress)));
        // The refusal page carries the clicked address in its address field.
        EXPECT_EQ(formValue(view()->url(), QStringLiteral("address")), address);
    }
}

// A web server on this machine that answers every request "not found" and notes every connection made to it.
class LocalWebServer {
public:
    LocalWebServer() {
        // Listens on a free loopback port. Every connection is accepted and counted as it arrives.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { acceptAll(); });
    }
    QString address(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(QLatin1String(path));
    }
    // Connects to the server itself and waits until that connection is accepted. A connection the view opened
    // earlier reached the server before it, so `connections` then counts it too.
    void connectOnce() {
        // Parented to the server, so the socket lives as long as the server does.
        auto* socket = new QTcpSocket(&m_server);
        const int before = connections;
        socket->connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        QSignalSpy accepted(&m_server, &QTcpServer::newConnection);
        // Loops until the count passes its old value. A spy timeout also ends the loop, so a
        // connection that never arrives cannot hang the test.
        while (connections == before && accepted.wait(30000)) {
        }
        // own counts this helper's connections, so connections equal to own means the view made
        // none.
        ++own;
    }

    int connections = 0;
    int own = 0;
    QStringList requests;

private:
    void acceptAll() {
        // Drains every pending connection, since one signal can stand for several.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++connections;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Only the request line is kept, up to the first carriage return, for example GET
                // /img.png HTTP/1.1.
                requests << QString::fromLatin1(socket->readAll().split('\r').first());
                // Answers 404 with an empty body and hangs up, so even a request that got through
                // would return no content.
                socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                socket->disconnectFromHost();
            });
        }
    }
    QTcpServer m_server;
};

// Entry pages are strangers' data: showing one must not reach the network, nor move the view by itself. Only a click
// on a link leaves for the web, and then in the user's browser.
TEST_F(GlossaryWindowTest, AnEntryPageReachesNothingOnTheWebAndALinkClickOpensTheBrowser) {
    LocalWebServer web;
    const QString glossary = folder.file(QStringLiteral("tarot.dll"));
    const QString hostile = QStringLiteral("lumadex:glossary/hostile");
    // Each element that can fetch, follow or send on load points at its own path on the local
    // server, so any request that arrived would name its source.
    const QString page =
        QStringLiteral(
            "<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"%1\"><link rel=\"prefetch\" href=\"%2\">"
            "<link rel=\"preload\" as=\"image\" href=\"%3\"><link rel=\"icon\" href=\"%4\">"
            "<style>@import url(%5); body { background: url(%6) }</style>"
            "<meta http-equiv=\"refresh\" content=\"0; url=%7\"></head><body><p>Hostile</p><img src=\"%8\">"
            "<iframe src=\"%9\"></iframe><video src=\"%10\" autoplay></video><audio src=\"%11\" autoplay></audio>"
            "<picture><source srcset=\"%12\"><img src=\"lumadex:card/1\"></picture><object data=\"%13\"></object>"
            "<a id=\"out\" href=\"%14\" ping=\"%15\">out</a><form action=\"%16\"><input id=\"send\" "
            "type=\"submit\"></form></body></html>")
            .arg(web.address("style.css"), web.address("prefetch"), web.address("preload.png"), web.address("icon.png"),
                 web.address("import.css"), web.address("background.png"), web.address("refresh"),
                 web.address("img.png"), web.address("frame"))
            .arg(web.address("video.mp4"), web.address("audio.mp3"), web.address("source.png"), web.address("object"),
                 web.address("clicked"), web.address("ping"), web.address("form"));
    // The hostile term and its page are written into the glossary before the window opens.
    test::AddTerm(glossary, QStringLiteral("Hostile"), hostile);
    test::AddPage(glossary, hostile, page.toUtf8());
    openAndWait();
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { window()->showEntry(hostile); }, hostile));
    // The page asks for everything as it loads, and for the refresh right after; a round trip through the page, then
    // a connection of our own, come after all of it.
    EXPECT_TRUE(test::Evaluate(view(), QStringLiteral("document.body.innerText")).toString().contains("Hostile"));
    // Our own connection goes last, so connections equal to own proves the view opened none, and
    // requests stays empty.
    web.connectOnce();
    EXPECT_EQ(web.connections, web.own);
    EXPECT_EQ(web.requests, QStringList());
    // The meta refresh did not move the view.
    EXPECT_EQ(view()->url(), QUrl(hostile));

    // The form submit opens nothing. Only the link click reaches the recorder, as one opened URL.
    test::Evaluate(view(), QStringLiteral("document.getElementById('send').click()"));
    test::Evaluate(view(), QStringLiteral("document.getElementById('out').click()"));
    EXPECT_EQ(test::recorder().openedUrls, std::vector<QUrl>{QUrl(web.address("clicked"))});
    // A term whose link is on the web opens there too.
    window()->showEntry(web.address("term"));
    EXPECT_EQ(test::recorder().openedUrls,
              std::vector<QUrl>({QUrl(web.address("clicked")), QUrl(web.address("term"))}));
    // A script round trip lets anything the view began settle before the second check.
    test::Evaluate(view(), QStringLiteral("document.readyState"));
    web.connectOnce();
    EXPECT_EQ(web.connections, web.own);
    EXPECT_EQ(web.requests, QStringList());
    EXPECT_EQ(view()->url(), QUrl(hostile));
}

TEST_F(GlossaryWindowTest, DisplayMessagesForAnEmptyBoxOrAnEmptyList) {
    openAndWait();
    // A wildcard search for zzz leaves the list empty.
    mode("wildcardMode")->click();
    box()->setText(QStringLiteral("zzz"));
    button("searchButton")->click();
    test::recorder().messages.clear();
    // Display with an empty list reports the term as not found.
    button("displayButton")->click();
    EXPECT_EQ(messages(), QStringList{NotFound});
    emptyBoxQuietly();
    // With the box emptied without its handler, Display asks for a term and refills the list.
    button("displayButton")->click();
    EXPECT_EQ(messages(), QStringList({NotFound, EnterSearchTerm}));
    EXPECT_EQ(listed(), test::AlphabeticalFixtureTerms()); // each term exactly once
}

TEST_F(GlossaryWindowTest, MessagesLeaveTheFocusInTheSearchBox) {
    GlossaryWindow* glossary = openAndWait();
    // Focus is only given within the active window, so the window is activated first.
    QApplication::setActiveWindow(glossary);
    button("searchButton")->setFocus();
    button("searchButton")->click();
    EXPECT_EQ(messages(), QStringList{EnterSearchTerm});
    // After the message, focus is back in the box rather than on the button that was clicked.
    EXPECT_TRUE(box()->hasFocus());
    mode("wildcardMode")->setFocus();
    mode("wildcardMode")->click(); // a mode change also puts the focus in the box, and lists nothing new
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(listed(), test::AlphabeticalFixtureTerms());
}

TEST_F(GlossaryWindowTest, UpdateAddsTermsTheListShowsInTheirPlacesOnceItIsFilledAgain) {
    openAndWait();
    const QString update = folder.file(QStringLiteral("update.dll"));
    // Three new terms with different first letters, one starting lowercase and one starting with
    // an accent, test how the refilled list is ordered.
    test::ExecSql(update, {"CREATE TABLE tarot (\"Key\" TEXT, Link TEXT, Names TEXT)",
                           "INSERT INTO tarot VALUES ('Zodiac Spread', 'lumadex:glossary/zodiac-spread', 'astro')",
                           "INSERT INTO tarot VALUES ('Éliphas Lévi', 'lumadex:glossary/levi', 'astro')",
                           "INSERT INTO tarot VALUES ('arcanum', 'lumadex:glossary/arcanum', 'astro')"});
    test::recorder().openAnswers.push_back(update);
    // The updates folder is made so the test can check that the file dialog opens there.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("updates")));
    int ticks = 0;
    test::DriveProgressWindowWhenShown(&ticks);
    // Triggering the menu action runs the update. The recorder answers the dialog with update.dll,
    // and the helper drives the progress window.
    control<QAction>("updateAction")->trigger();
    ASSERT_EQ(test::recorder().dialogs.size(), 1u);
    EXPECT_EQ(test::recorder().dialogs[0].fileName, folder.file(QStringLiteral("updates")))
        << "the dialog opens on the shipped updates";
    EXPECT_EQ(ticks, 51);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("Dirav Urazevedoz Successfully Updated\rPlease restart dictionary ")});
    // The open list still shows only the old terms; the new ones appear only once it is refilled.
    EXPECT_EQ(listed(), test::AlphabeticalFixtureTerms());
    // Setting text and then clearing it fires the change handler, which refills the list from the
    // updated glossary.
    box()->setText(QStringLiteral("x"));
    box()->clear();
    // The order ignores case and accents. arcanum comes before Card of the Day, and Éliphas Lévi
    // falls between Court Cards and Major Arcana.
    EXPECT_EQ(listed(), QStringList({"arcanum", "Card of the Day", "Cartomancy", "Celtic Cross", "Court Cards",
                                     "Éliphas Lévi", "Major Arcana", "Minor Arcana", "Querent", "Reversal", "The Fool",
                                     "Trick Link", "Zodiac Spread"}));
    // A search lists its finds in the same order.
    mode("wildcardMode")->click();
    box()->setText(QStringLiteral("a"));
    button("searchButton")->click();
    // Terms with no a in them are left out: Celtic Cross, Querent, The Fool and Trick Link.
    EXPECT_EQ(listed(), QStringList({"arcanum", "Card of the Day", "Cartomancy", "Court Cards", "Éliphas Lévi",
                                     "Major Arcana", "Minor Arcana", "Reversal", "Zodiac Spread"}));
}

TEST_F(GlossaryWindowTest, OfflineShowsTheNoticeUntilTheGlossaryOpensAgain) {
    // Set before opening, since the glossary checks the connection when it opens.
    test::recorder().online = false;
    openGlossary();
    ASSERT_NE(window()->browser(), nullptr);
    auto* notice = test::Child<QLabel>(window()->browser(), "offlineNotice");
    ASSERT_NE(notice, nullptr);
    // The notice replaces the view, but the list still fills from the local file.
    EXPECT_TRUE(view()->isHidden());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("You must be connected to the internet in order to use this software."));
    EXPECT_EQ(listed(), test::AlphabeticalFixtureTerms());

    // Connecting changes nothing while the glossary stays open: a browser window opened again still shows the notice,
    // and the entry asked for stays pending.
    test::recorder().online = true;
    // Closing the browser window and flushing deferred deletes makes the next Display build a new
    // one.
    window()->browser()->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    choose(QStringLiteral("Cartomancy"));
    button("displayButton")->click();
    ASSERT_NE(window()->browser(), nullptr);
    EXPECT_TRUE(view()->isHidden());
    EXPECT_EQ(window()->pendingLink(), QStringLiteral("lumadex:glossary/cartomancy"));

    // Opened again, the glossary asks anew and shows that entry.
    button("backButton")->click();
    openGlossary();
    // The spy is made right after opening, before the event loop can run the first load.
    QSignalSpy finished(view(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(view()->isVisible());
    EXPECT_EQ(view()->url(), QUrl(QStringLiteral("lumadex:glossary/cartomancy")));
}

TEST_F(GlossaryWindowTest, BackReturnsToTheLauncherAndReopensOnTheLastEntry) {
    openAndWait();
    mode("wildcardMode")->click();
    box()->setText(QStringLiteral("quer"));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { button("searchButton")->click(); }, QStringLiteral("lumadex:search")));
    ASSERT_EQ(listed(), QStringList{QStringLiteral("Querent")});
    choose(QStringLiteral("Querent"));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { button("displayButton")->click(); }, QStringLiteral("lumadex:glossary/querent")));
    GlossaryWindow* glossary = window();
    // Back records only back. The browser window goes away through a deferred delete, hence the
    // flush before the checks.
    button("backButton")->click();
    EXPECT_EQ(moves, QStringList({"back"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(glossary->isVisible());
    EXPECT_EQ(glossary->browser(), nullptr) << "the browser window closes with the glossary";
    EXPECT_EQ(glossary->findChild<QWebEngineView*>(), nullptr);

    // The hidden window is passed back in, so no second set of connections is made and the last
    // entry loads again.
    openGlossary();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    QSignalSpy finished(view(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(view()->url(), QUrl(QStringLiteral("lumadex:glossary/querent")));
    // Nothing of the search survives the closing.
    EXPECT_TRUE(mode("exactMode")->isChecked());
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_EQ(listed(), test::AlphabeticalFixtureTerms());

    // Any other way out closes the window, which ends the program.
    button("exitButton")->click();
    // closed is recorded for Exit only, never for Back.
    EXPECT_EQ(moves, QStringList({"back", "closed"}));
}

TEST_F(GlossaryWindowTest, ToolbarMenusAndPromotionalLabels) {
    openAndWait();
    auto* toolBar = control<QToolBar>("browserToolBar");
    ASSERT_NE(toolBar, nullptr);
    auto tool = [&](const char* name) { return test::Child<QAction>(toolBar, name); };
    // Home shows the glossary index, which lists the terms, including Card of the Day.
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { tool("browserHome")->trigger(); }, QLatin1String(GlossaryIndexAddress)));
    EXPECT_TRUE(test::Evaluate(view(), QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QStringLiteral("Card of the Day")));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { tool("browserSearch")->trigger(); }, QLatin1String(GlossarySearchAddress)));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { tool("browserBack")->trigger(); }, QLatin1String(GlossaryIndexAddress)));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { tool("browserForward")->trigger(); }, QLatin1String(GlossarySearchAddress)));
    // Going back past the start is ignored.
    tool("browserStop")->trigger();
    tool("browserRefresh")->trigger();

    // Each menu action and promotional label opens one address through the recorder, in this
    // order.
    control<QAction>("onlineHelpAction")->trigger();
    control<QAction>("homePageAction")->trigger();
    control<QAction>("softwareUpdateAction")->trigger();
    for (const char* label : {"homePageLink", "journalLink", "coBrandLink", "fullBrandLink"})
        QTest::mouseClick(control<ClickableLabel>(label), Qt::LeftButton);
    // The home page action, the home page link and the journal link all open the home page
    // address.
    const std::vector<QUrl> expected{QUrl(OnlineHelpAddress()), QUrl(HomePageAddress()), QUrl(DownloadPageAddress()),
                                     QUrl(HomePageAddress()),   QUrl(HomePageAddress()), QUrl(CoBrandAddress()),
                                     QUrl(FullBrandAddress())};
    EXPECT_EQ(test::recorder().openedUrls, expected);
    control<QAction>("aboutAction")->trigger();
    EXPECT_EQ(moves, QStringList{"about"});
    QStringList captions;
    // The empty captions are the menus' separators.
    for (QAction* action : control<QMenu>("fileMenu")->actions() + control<QMenu>("helpMenu")->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&Update", "", "&Back", "", "E&xit", "&Online Help", "&Visit Us Online", "",
                                     "Check for Software &Update", "", "&About Software"}));
    // The File menu's Back and Exit do what the buttons do.
    control<QAction>("backAction")->trigger();
    // The File menu's Back hides the window, just as the Back button does.
    EXPECT_FALSE(window()->isVisible());
    openGlossary();
    control<QAction>("exitAction")->trigger();
    EXPECT_EQ(moves, QStringList({"about", "back", "closed"}));
}

TEST_F(GlossaryWindowTest, AClosedBrowserWindowReopensForADisplay) {
    openAndWait();
    window()->browser()->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the flush the window has no browser window.
    ASSERT_EQ(window()->browser(), nullptr);
    choose(QStringLiteral("Cartomancy"));
    // Display reopens the browser window, which loads the chosen entry as it opens.
    button("displayButton")->click();
    ASSERT_NE(window()->browser(), nullptr);
    EXPECT_TRUE(test::LoadsAfter(
        view(), [] {}, QStringLiteral("lumadex:glossary/cartomancy")));
    EXPECT_TRUE(window()->pendingLink().isEmpty()); // the opening used it
}

TEST_F(GlossaryWindowTest, APendingSearchEngineAddressWritesTheFormThenShowsTheBoxText) {
    openAndWait();
    window()->browser()->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A single quote, double quotes, a closing script tag and a backslash must all reach the form
    // value intact, with only the outer spaces trimmed.
    const QString tricky = QStringLiteral("it's \"quoted\" </script> \\ ");
    box()->setText(tricky);
    // The browser window is closed, so this address waits until it reopens; the form then receives
    // the box text.
    window()->showEntry(QLatin1String(SearchEngineAddress));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [] {}, QStringLiteral("lumadex:search")));
    EXPECT_EQ(formValue(view()->url(), QStringLiteral("q")), tricky.trimmed());
}

TEST_F(GlossaryWindowTest, TheKeyboardAloneSearchesChoosesAndOpensAnEntry) {
    GlossaryWindow* glossary = openAndWait();
    QApplication::setActiveWindow(glossary);
    ASSERT_TRUE(box()->hasFocus()) << "the search box takes the typing at once";
    QTest::keyClicks(box(), QStringLiteral("Celtic"));
    QTest::keyClick(box(), Qt::Key_Return);
    // Enter in exact mode narrows the list to the single match.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Celtic Cross")});
    ASSERT_TRUE(test::TabTo(glossary, list()));
    ASSERT_TRUE(test::LoadsAfter(
        view(),
        [&] {
            // Down selects the only row, and Return in the list opens its entry.
            test::PressKey(glossary, Qt::Key_Down);
            test::PressKey(glossary, Qt::Key_Return);
        },
        QStringLiteral("lumadex:glossary/celtic-cross")));
    EXPECT_TRUE(messages().isEmpty());
}

// The box shows the term under the keyboard's cursor as a click would show it, and the list keeps the focus.
TEST_F(GlossaryWindowTest, MovingThroughTheListByKeyboardKeepsTheBoxInStep) {
    GlossaryWindow* glossary = openAndWait();
    QApplication::setActiveWindow(glossary);
    QTest::keyClicks(box(), QStringLiteral("Cel"));
    ASSERT_TRUE(test::TabTo(glossary, list()));
    EXPECT_EQ(box()->text(), QStringLiteral("Cel")) << "reaching the list chooses nothing";
    const QStringList terms = test::AlphabeticalFixtureTerms();
    // With the list cut to four rows below its header, Page Down moves by about a page and lands
    // past the second term.
    list()->setFixedHeight(list()->header()->height() + 4 * list()->sizeHintForRow(0)); // Page keys move by some
    const struct {
        Qt::Key key;
        QString shown;
    } moves[] = {{Qt::Key_Down, terms[1]},  {Qt::Key_Down, terms[2]}, {Qt::Key_End, terms.last()},
                 {Qt::Key_Up, terms[8]},    {Qt::Key_Home, terms[0]}, {Qt::Key_PageDown, QString()},
                 {Qt::Key_PageUp, terms[0]}};
    for (const auto& move : moves) {
        test::PressKey(glossary, move.key);
        const QString current = list()->currentIndex().data().toString();
        // A null shown means only that Page Down must pass the second row.
        if (!move.shown.isNull()) {
            EXPECT_EQ(current, move.shown) << "key " << move.key;
        } else {
            EXPECT_GT(terms.indexOf(current), 1) << "Page Down moves by a page";
        }
        EXPECT_EQ(box()->text(), current) << "key " << move.key;
        EXPECT_TRUE(list()->hasFocus());
        EXPECT_EQ(listed(), terms) << "the box's change handler left the list as it was";
    }
    test::PressKey(glossary, Qt::Key_Down);
    // Down from the first term reaches Cartomancy, whose entry Return then opens.
    ASSERT_EQ(box()->text(), terms[1]);
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { test::PressKey(glossary, Qt::Key_Return); }, QStringLiteral("lumadex:glossary/cartomancy")));
    EXPECT_TRUE(messages().isEmpty());
}

// Tab reads the window as it is laid out: the toolbar's links, the search panel top to bottom, the entry page, then
// the footer left to right; Shift+Tab reads it backwards. The page keeps Tab among its own links and hands it on.
TEST_F(GlossaryWindowTest, TabReadsTheWindowInItsLayoutOrderThroughTheEntryPage) {
    GlossaryWindow* glossary = openAndWait();
    glossary->activateWindow();
    // Waiting until the window is active makes sure key presses go to it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(glossary));
    ASSERT_TRUE(box()->hasFocus());
    const auto leavePage = [&](bool forward) {
        QSignalSpy moved(qApp, &QApplication::focusChanged); // the page answers the key in its own time
        if (forward)
            test::PressKey(glossary, Qt::Key_Tab);
        else
            test::PressKey(glossary, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(moved.wait());
        const QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    };
    // Tab enters the group of search options at whichever option Qt offers; arrows move within it.
    const auto walk = [&](QWidget* last, bool backwards = false) {
        QStringList visited = test::TabWalk(glossary, last, backwards);
        // Whichever option Qt enters at is renamed searchOption, so the expected order does not
        // depend on which option is checked.
        for (QString& name : visited)
            if (name.endsWith(QLatin1String("Mode")))
                name = QStringLiteral("searchOption");
        return visited;
    };

    // Forward from the box: the button, the list, Display, then into the page.
    EXPECT_EQ(walk(view()), QStringList({"searchButton", "termList", "displayButton", "entryView"}));
    // Tab inside the page leaves it at the first footer link.
    EXPECT_EQ(leavePage(true), QStringLiteral("coBrandLink"));
    EXPECT_EQ(walk(box()), QStringList({"fullBrandLink", "backButton", "exitButton", "journalLink", "homePageLink",
                                        "searchOption", "searchBox"}));

    // Backward from the box, the walk ends inside the page, and Shift+Tab from there leaves it at
    // Display.
    EXPECT_EQ(walk(view(), true), QStringList({"searchOption", "homePageLink", "journalLink", "exitButton",
                                               "backButton", "fullBrandLink", "coBrandLink", "entryView"}));
    EXPECT_EQ(leavePage(false), QStringLiteral("displayButton"));
}

TEST_F(GlossaryWindowTest, EveryControlTabReachesShowsItsFocus) {
    InstallKeyboardConventions(); // as the application does
    GlossaryWindow* glossary = openAndWait();
    glossary->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(glossary));
    // The entry page, in the browser window, draws its own focus, which a grab of the view does not show.
    EXPECT_EQ(test::FocusNotShown(glossary, {QStringLiteral("browserWindow")}), QStringList());
}

TEST_F(GlossaryWindowTest, EveryButtonHasItsOwnAltKey) {
    GlossaryWindow* glossary = openAndWait();
    QStringList taken; // the menus' and the labelled box's
    for (const QAction* menu : glossary->menuBar()->actions())
        taken << QKeySequence::mnemonic(menu->text()).toString();
    for (const QLabel* label : glossary->findChildren<QLabel*>())
        if (label->buddy())
            taken << QKeySequence::mnemonic(label->text()).toString();
    QList<QAbstractButton*> buttons;
    // Only buttons that can take focus are checked.
    for (QAbstractButton* button : glossary->findChildren<QAbstractButton*>())
        if (button->focusPolicy() != Qt::NoFocus) // the toolbar's buttons stand for menu items and keys
            buttons << button;
    // Each focusable button's Alt letter must differ from every other button's and from those
    // already used by the menus and the labelled box.
    EXPECT_TRUE(test::MnemonicsUnique(buttons, taken));
}

} // namespace
} // namespace lumadex
