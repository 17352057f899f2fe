// The glossary window, opened offscreen over a small fixture glossary, with a real web view.
#include "glossary/EntryPages.h"
#include "glossary/GlossaryWindow.h"
#include "glossary/SearchPanel.h"
#include "glossary/WebSearch.h"
#include "glossary/EntryBrowser.h"
#include "glossary/Glossary.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"

#include "Fixtures.h"
#include "GlossaryFixture.h"
#include "TestPlatform.h"
#include "WebViewHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QWebEngineView>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

const QString EnterSearchTerm = QStringLiteral("Please Enter Search Term");
const QString NotFound = QStringLiteral(
    "Keyword not found - Please search in google\rOr write to us so that we can add the term in our dictionary");

class GlossaryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        test::BuildFixtureProgramFolder(folder.path());
        PendingLink.clear();
        ConnectionState = 0;
    }
    void TearDown() override { delete current.data(); }

    // Opens the glossary as the application does, recording what its window asks for.
    void openGlossary() {
        const bool fresh = !current;
        current = OpenGlossary(current);
        if (!fresh)
            return;
        QObject::connect(current, &GlossaryWindow::backRequested, [this] { moves << QStringLiteral("back"); });
        QObject::connect(current, &GlossaryWindow::aboutRequested, [this] { moves << QStringLiteral("about"); });
        QObject::connect(current, &GlossaryWindow::closed, [this] { moves << QStringLiteral("closed"); });
    }
    GlossaryWindow* glossaryWindow() const { return current; }

    // Opens the glossary and waits for its first page.
    GlossaryWindow* openAndWait() {
        openGlossary();
        GlossaryWindow* window = glossaryWindow();
        // The first page loads once control returns to the event loop.
        QSignalSpy finished(window->browser()->WB, &QWebEngineView::loadFinished);
        EXPECT_TRUE(finished.wait(30000));
        return window;
    }
    SearchPanel* panel() { return glossaryWindow()->picLeft; }
    QWebEngineView* view() { return glossaryWindow()->browser()->WB; }
    QStringList messages() const { return test::recorder().messageTexts(); }
    void choose(const QString& term) {
        const int row = int(panel()->listedTerms().indexOf(term));
        ASSERT_GE(row, 0) << term.toStdString();
        const QModelIndex index = panel()->lstKeys->model()->index(row, 0);
        panel()->lstKeys->scrollTo(index);
        QTest::mouseClick(panel()->lstKeys->viewport(), Qt::LeftButton, {},
                          panel()->lstKeys->visualRect(index).center());
    }

    test::TempProgramFolder folder;
    QPointer<GlossaryWindow> current;
    QStringList moves;
};

TEST_F(GlossaryWindowTest, OpensWithEveryTermTheDesignLayoutAndTheHomePage) {
    GlossaryWindow* window = openAndWait();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lumadex v1.65"));
    EXPECT_EQ(window->centralWidget()->size() + QSize(0, window->TB->height()), QSize(660, 472));
    EXPECT_EQ(window->browser()->windowTitle(), QStringLiteral("Lumadex v1.55"));
    EXPECT_EQ(panel()->listedTerms(), test::FixtureTerms());
    EXPECT_EQ(panel()->lstKeys->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Keywords"));
    EXPECT_TRUE(panel()->optExact->isChecked());
    EXPECT_EQ(panel()->Label1->text(), QStringLiteral("Type in the Key&word to find:"));
    EXPECT_TRUE(view()->isVisible());
    EXPECT_FALSE(window->browser()->lblCaption->isVisible());
    EXPECT_EQ(view()->url(), QUrl(HomePageAddress()));
    EXPECT_TRUE(PendingLink.isEmpty());

    QStringList keys, tips;
    for (QAction* action : window->TB->actions()) {
        if (action->isSeparator() || action->text().isEmpty() || qobject_cast<QWidgetAction*>(action))
            continue;
        keys << action->objectName();
        tips << action->toolTip();
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
    }
    const QStringList expected{"Back", "Forward", "Stop", "Refresh", "Home", "Search"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(tips, expected);

    // Resizing keeps Display under the list and Back directly left of Exit, 20 pixels from the right edge.
    for (const QSize size : {QSize(660, 500), QSize(900, 700), QSize(620, 420)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        const QRect list = panel()->lstKeys->geometry();
        EXPECT_EQ(panel()->cmdDisplay->geometry().top(), list.bottom() + 1);
        const QRect back = window->cmdBack->geometry(), exit = window->cmdExit->geometry();
        EXPECT_EQ(back.right() + 1, exit.left());
        EXPECT_EQ(window->cmdExit->parentWidget()->width() - exit.right() - 1, 20);
        EXPECT_EQ(window->browser()->parentWidget()->geometry(), window->MDIClient->viewport()->rect());
    }
}

struct SearchCase {
    const char* mode; // "exact", "wild", "google"
    const char* text;
    bool enter;       // Enter in the box, else the Search button
    QStringList list; // the list afterwards
    QString message;
};

TEST_F(GlossaryWindowTest, SearchPathsFillTheListAndTellWhatWentWrong) {
    openAndWait();
    const QStringList all = test::FixtureTerms();
    const QStringList arcana{"Major Arcana", "Minor Arcana"};
    const SearchCase cases[] = {
        {"exact", "maj", true, {"Major Arcana"}, {}},
        {"exact", "  MAJ  ", false, {"Major Arcana"}, {}},
        {"exact", "arcana", true, {}, NotFound},
        {"exact", "   ", true, all, {}},
        {"exact", "   ", false, all, EnterSearchTerm},
        {"wild", "arcana", false, arcana, {}},
        {"wild", "*arcana*", true, arcana, {}},
        {"wild", "card ", true, {"Card of the Day"}, {}},
        {"wild", "*", false, all, {}},
        {"wild", "zzz", false, {}, NotFound},
        {"google", "tarot", true, all, {}},
        {"google", "", false, all, EnterSearchTerm},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " '" + c.text + (c.enter ? "' Enter" : "' button"));
        panel()->txtKey->clear(); // the full list comes back
        ASSERT_EQ(panel()->listedTerms(), all);
        test::recorder().messages.clear();
        QRadioButton* option = *c.mode == 'e'   ? panel()->optExact
                               : *c.mode == 'w' ? panel()->optWildCard
                                                : panel()->optGoogle;
        option->click();
        panel()->txtKey->setText(QString::fromUtf8(c.text));
        if (c.enter)
            QTest::keyClick(panel()->txtKey, Qt::Key_Return);
        else
            panel()->cmdSearch->click();
        EXPECT_EQ(panel()->listedTerms(), c.list);
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    EXPECT_TRUE(test::recorder().openedUrls.empty() == false);
    EXPECT_EQ(test::recorder().openedUrls.back(), WebSearchUrl(QStringLiteral("tarot"), HomePageAddress()));
}

TEST_F(GlossaryWindowTest, EnterWithAnEmptyBoxRefillsTheListThenAsks) {
    openAndWait();
    panel()->optWildCard->click();
    panel()->txtKey->setText(QStringLiteral("zzz"));
    panel()->cmdSearch->click();
    ASSERT_TRUE(panel()->listedTerms().isEmpty());
    // Clearing would refill the list itself; a key press on an already empty box must do it too.
    panel()->txtKey->blockSignals(true);
    panel()->txtKey->clear();
    panel()->txtKey->blockSignals(false);
    test::recorder().messages.clear();
    panel()->txtKey_KeyPress(13);
    EXPECT_EQ(panel()->listedTerms(), test::FixtureTerms());
    EXPECT_EQ(messages(), QStringList{EnterSearchTerm});
    // Google mode hands even an empty text to the web search.
    panel()->optGoogle->click();
    panel()->txtKey_KeyPress(13);
    EXPECT_EQ(test::recorder().openedUrls.size(), 1u);
}

TEST_F(GlossaryWindowTest, SearchButtonShowsTheSearchTextInTheBrowser) {
    openAndWait();
    panel()->txtKey->setText(QStringLiteral("  celtic "));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { panel()->cmdSearch->click(); }, QStringLiteral("lumadex:search")));
    EXPECT_EQ(FormValue(view()->url(), QStringLiteral("q")), QStringLiteral("celtic"));
    const QString text = test::Evaluate(view(), QStringLiteral("document.body.innerText")).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("One entry holds every word of"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Celtic Cross"))) << text.toStdString();
}

TEST_F(GlossaryWindowTest, DisplayAndDoubleClickShowTheEntryPage) {
    openAndWait();
    choose(QStringLiteral("The Fool"));
    EXPECT_EQ(panel()->txtKey->text(), QStringLiteral("The Fool"));
    EXPECT_EQ(panel()->listedTerms(), test::FixtureTerms()); // a click changes nothing else
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { panel()->cmdDisplay->click(); }, QStringLiteral("lumadex:glossary/the-fool")));
    EXPECT_EQ(PendingLink, QStringLiteral("lumadex:glossary/the-fool"));
    // The page's own script did not run; its stylesheet and card picture did load.
    EXPECT_EQ(view()->title(), QStringLiteral("The Fool"));
    EXPECT_EQ(test::Evaluate(view(), QStringLiteral("getComputedStyle(document.body).marginLeft")).toString(),
              QStringLiteral("77px"));
    EXPECT_EQ(test::Evaluate(view(), QStringLiteral("document.images[0].naturalWidth")).toInt(), 40);

    // A double click shows the entry even in Google mode.
    panel()->optGoogle->click();
    const int row = int(panel()->listedTerms().indexOf(QStringLiteral("Celtic Cross")));
    const QModelIndex index = panel()->lstKeys->model()->index(row, 0);
    const QPoint at = panel()->lstKeys->visualRect(index).center();
    ASSERT_TRUE(test::LoadsAfter(
        view(),
        [&] {
            QTest::mouseClick(panel()->lstKeys->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(panel()->lstKeys->viewport(), Qt::LeftButton, {}, at);
        },
        QStringLiteral("lumadex:glossary/celtic-cross")));
    EXPECT_TRUE(test::recorder().openedUrls.empty());
    EXPECT_TRUE(messages().isEmpty());

    // Display in Google mode is a web search and leaves the page alone.
    panel()->cmdDisplay->click();
    EXPECT_EQ(test::recorder().openedUrls.size(), 1u);
    EXPECT_EQ(view()->url(), QUrl(QStringLiteral("lumadex:glossary/celtic-cross")));
}

TEST_F(GlossaryWindowTest, DisplayRefusesAddressesTheViewMustNotOpen) {
    openAndWait();
    choose(QStringLiteral("Trick Link"));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { panel()->cmdDisplay->click(); }, QLatin1String(RefusedAddress)));
    EXPECT_TRUE(test::Evaluate(view(), QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QStringLiteral("did not open data:text/html")));
    // Links in a page to places of another kind are refused the same way.
    for (const QString& address : {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:void(0)"),
                                   QStringLiteral("mailto:someone@example.org")}) {
        const QString click = QStringLiteral("var a = document.createElement('a'); a.href = '%1'; a.textContent = 'x';"
                                             " document.body.appendChild(a); a.click();")
                                  .arg(address);
        ASSERT_TRUE(test::LoadsAfter(
            view(), [&] { test::Evaluate(view(), click); }, QLatin1String(RefusedAddress)));
        EXPECT_EQ(FormValue(view()->url(), QStringLiteral("address")), address);
    }
}

TEST_F(GlossaryWindowTest, DisplayMessagesForAnEmptyBoxOrAnEmptyList) {
    openAndWait();
    panel()->optWildCard->click();
    panel()->txtKey->setText(QStringLiteral("zzz"));
    panel()->cmdSearch->click();
    test::recorder().messages.clear();
    panel()->cmdDisplay->click();
    EXPECT_EQ(messages(), QStringList{NotFound});
    panel()->txtKey->blockSignals(true);
    panel()->txtKey->clear();
    panel()->txtKey->blockSignals(false);
    panel()->cmdDisplay->click();
    EXPECT_EQ(messages(), QStringList({NotFound, EnterSearchTerm}));
    EXPECT_EQ(panel()->listedTerms(), test::FixtureTerms()); // each term exactly once
}

TEST_F(GlossaryWindowTest, MessagesLeaveTheFocusInTheSearchBox) {
    GlossaryWindow* window = openAndWait();
    QApplication::setActiveWindow(window);
    panel()->cmdSearch->setFocus();
    panel()->cmdSearch->click();
    EXPECT_EQ(messages(), QStringList{EnterSearchTerm});
    EXPECT_TRUE(panel()->txtKey->hasFocus());
    panel()->optWildCard->setFocus();
    panel()->optWildCard->click(); // a mode change also puts the focus in the box, and lists nothing new
    EXPECT_TRUE(panel()->txtKey->hasFocus());
    EXPECT_EQ(panel()->listedTerms(), test::FixtureTerms());
}

TEST_F(GlossaryWindowTest, UpdateAddsTermsTheListShowsOnceItIsFilledAgain) {
    GlossaryWindow* window = openAndWait();
    const QString update = folder.file(QStringLiteral("update.dll"));
    test::ExecSql(update, {"CREATE TABLE tarot (\"Key\" TEXT, Link TEXT, Names TEXT)",
                           "INSERT INTO tarot VALUES ('Zodiac Spread', 'lumadex:glossary/zodiac-spread', 'astro')"});
    test::recorder().openAnswers.push_back(update);
    int ticks = 0;
    test::DriveProgressWindowWhenShown(&ticks);
    window->mnuUpdate->trigger();
    EXPECT_EQ(ticks, 51);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("Dirav Urazevedoz Successfully Updated\rPlease restart dictionary ")});
    EXPECT_EQ(panel()->listedTerms(), test::FixtureTerms());
    panel()->txtKey->setText(QStringLiteral("x"));
    panel()->txtKey->clear();
    EXPECT_EQ(panel()->listedTerms(), test::FixtureTerms() + QStringList{QStringLiteral("Zodiac Spread")});
}

TEST_F(GlossaryWindowTest, OfflineShowsTheNoticeInsteadOfTheView) {
    test::recorder().online = false;
    openGlossary();
    EntryBrowser* browser = glossaryWindow()->browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(ConnectionState, 0);
    EXPECT_TRUE(browser->WB->isHidden());
    EXPECT_TRUE(browser->lblCaption->isVisible());
    EXPECT_EQ(browser->lblCaption->text(),
              QStringLiteral("You must be connected to the internet in order to use this software."));
    EXPECT_EQ(panel()->listedTerms(), test::FixtureTerms());
}

TEST_F(GlossaryWindowTest, BackReturnsToTheLauncherAndReopensOnTheLastEntry) {
    openAndWait();
    choose(QStringLiteral("Querent"));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { panel()->cmdDisplay->click(); }, QStringLiteral("lumadex:glossary/querent")));
    QPointer<GlossaryWindow> first = glossaryWindow();
    first->cmdBack->click();
    EXPECT_EQ(moves, QStringList({"back"}));
    first->close(); // as the application does on its way to the launcher
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    openGlossary();
    ASSERT_NE(glossaryWindow(), nullptr);
    QSignalSpy finished(view(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(view()->url(), QUrl(QStringLiteral("lumadex:glossary/querent")));

    // Exit closes the window itself.
    glossaryWindow()->cmdExit->click();
    EXPECT_EQ(moves, QStringList({"back", "closed", "closed"}));
}

TEST_F(GlossaryWindowTest, ToolbarMenusAndPromotionalLabels) {
    GlossaryWindow* window = openAndWait();
    auto button = [&](const char* key) { return window->TB->findChild<QAction*>(QLatin1String(key)); };
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { button("Home")->trigger(); }, QLatin1String(GlossaryIndexAddress)));
    EXPECT_TRUE(test::Evaluate(view(), QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QStringLiteral("Card of the Day")));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { button("Search")->trigger(); }, QLatin1String(GlossarySearchAddress)));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { button("Back")->trigger(); }, QLatin1String(GlossaryIndexAddress)));
    ASSERT_TRUE(test::LoadsAfter(
        view(), [&] { button("Forward")->trigger(); }, QLatin1String(GlossarySearchAddress)));
    // Going back past the start is ignored.
    button("Stop")->trigger();
    button("Refresh")->trigger();

    window->mnuOnline->trigger();
    window->mnuVisit->trigger();
    window->mnuUpdateSoftware->trigger();
    QTest::mouseClick(window->Label61, Qt::LeftButton);
    QTest::mouseClick(window->Label4, Qt::LeftButton);
    QTest::mouseClick(window->lblCobrand, Qt::LeftButton);
    QTest::mouseClick(window->lblFullBrand, Qt::LeftButton);
    const std::vector<QUrl> expected{QUrl(OnlineHelpAddress()), QUrl(HomePageAddress()), QUrl(DownloadPageAddress()),
                                     QUrl(HomePageAddress()),   QUrl(HomePageAddress()), QUrl(CoBrandAddress()),
                                     QUrl(FullBrandAddress())};
    EXPECT_EQ(test::recorder().openedUrls, expected);
    window->mnuAbout->trigger();
    EXPECT_EQ(moves, QStringList{"about"});
    QStringList captions;
    for (QAction* action : window->mnuFile->actions() + window->mnuHelp->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&Update", "", "&Back", "", "E&xit", "&Online Help", "&Visit Us Online", "",
                                     "Check for Software &Update", "", "&About Software"}));
}

TEST_F(GlossaryWindowTest, AClosedBrowserWindowReopensForADisplay) {
    openAndWait();
    glossaryWindow()->browser()->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(glossaryWindow()->browser(), nullptr);
    choose(QStringLiteral("Cartomancy"));
    panel()->cmdDisplay->click();
    ASSERT_NE(glossaryWindow()->browser(), nullptr);
    EXPECT_TRUE(test::LoadsAfter(
        view(), [] {}, QStringLiteral("lumadex:glossary/cartomancy")));
    EXPECT_TRUE(PendingLink.isEmpty()); // the opening used it
}

TEST_F(GlossaryWindowTest, APendingSearchEngineAddressWritesTheFormThenShowsTheBoxText) {
    openAndWait();
    glossaryWindow()->browser()->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString tricky = QStringLiteral("it's \"quoted\" </script> \\ ");
    panel()->txtKey->setText(tricky);
    PendingLink = QLatin1String(SearchEngineAddress);
    glossaryWindow()->showBrowser();
    ASSERT_TRUE(test::LoadsAfter(
        view(), [] {}, QStringLiteral("lumadex:search")));
    EXPECT_EQ(FormValue(view()->url(), QStringLiteral("q")), tricky.trimmed());
}

} // namespace
} // namespace lumadex
