// The tutor window opened offscreen and clicked as a user would: opening, settings, memorizing, leaving.
#include "QtPrinting.h"
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "platform/SettingsStore.h"
#include "tutor/PictureBox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace lumadex;

namespace {

// Helpers that find controls by object name on the settings and memorize pages; suit(i) indexes
// test::SuitBoxNames, so i runs from 0 to 3.
class TutorWindowBehaviour : public test::TutorWindowTest {
protected:
    QCheckBox* suit(int i) const { return settingsControl<QCheckBox>(test::SuitBoxNames[i]); }
    QCheckBox* box(const char* name) const { return settingsControl<QCheckBox>(QLatin1String(name)); }
    QRadioButton* option(const QString& name) const { return settingsControl<QRadioButton>(name); }
    QPushButton* settingsButton(const char* name) const { return settingsControl<QPushButton>(QLatin1String(name)); }
    QPushButton* memorizeButton(const char* name) const { return memorizeControl<QPushButton>(QLatin1String(name)); }
    QString memorizeText(const char* name) const {
        return memorizeControl<QPlainTextEdit>(QLatin1String(name))->toPlainText();
    }
    QString shownCardName() const { return memorizeControl<QLabel>(QStringLiteral("cardName"))->text(); }
};

TEST_F(TutorWindowBehaviour, OpensOnSettingsWithTheDefaultsAndOnlyTheFirstTwoTabsAvailable) {
    openWindow();
    auto* tabs = windowControl<QTabWidget>(QStringLiteral("tabs"));
    // The captions are compared with their padding spaces, so trimming or re-spacing a tab label
    // makes this test fail.
    const QStringList captions{" My Personal Goal ", "     Settings       ", "  Memorize Cards  ",
                               "      Take Test     ", "       Results        "};
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_EQ(tabs->tabText(tab), captions[tab]);
    // The window opens on Settings, not on the first tab.
    EXPECT_EQ(currentTab(), 1);
    EXPECT_TRUE(tabEnabled(0) && tabEnabled(1));
    EXPECT_FALSE(tabEnabled(2) || tabEnabled(3) || tabEnabled(4));

    EXPECT_TRUE(box("majorArcana")->isChecked() && box("minorArcana")->isChecked());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(suit(i)->isChecked() && suit(i)->isEnabled());
    EXPECT_TRUE(option(QStringLiteral("keywordTest"))->isChecked());
    EXPECT_TRUE(option(QStringLiteral("beginnerLevel"))->isChecked());
    // The reversed box starts disabled because the keyword test is the default; the glossary
    // button stays off until its shortcut box is ticked.
    EXPECT_FALSE(box("reversedBox")->isEnabled());
    EXPECT_FALSE(settingsButton("glossaryButton")->isEnabled());
    EXPECT_TRUE(option(QStringLiteral("dontRunAtStartup"))->isChecked());
    EXPECT_FALSE(box("startInTray")->isChecked() || box("startInTray")->isEnabled());

    // An unavailable tab cannot be chosen with the mouse.
    QTabBar* bar = tabs->tabBar();
    // The click lands at the centre of tab 3's rectangle, so it reaches the disabled tab itself
    // and not a gap in the bar.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(3).center());
    EXPECT_EQ(currentTab(), 1);
}

// Screen readers and voice control press a tab through its accessible interface, not with the mouse.
TEST_F(TutorWindowBehaviour, AnAccessibilityPressOpensOnlyAnAvailableTab) {
    openWindow();
    QTabBar* bar = windowControl<QTabWidget>(QStringLiteral("tabs"))->tabBar();
    QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
    ASSERT_TRUE(barInterface);
    const struct {
        int tab;
        bool opens;
    } presses[] = {{0, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& press : presses) {
        // Each press starts back on Settings, so a wrong switch caused by one press cannot hide a
        // failure in the next.
        selectTab(1);
        QAccessibleInterface* tab = barInterface->child(press.tab);
        ASSERT_TRUE(tab && tab->actionInterface()) << press.tab;
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(currentTab(), press.opens ? press.tab : 1) << press.tab;
        // A refused press must not leave the bar highlighting a page that did not open.
        EXPECT_EQ(bar->currentIndex(), currentTab()) << "the bar shows the page that is open";
    }
    // A refused press must raise no message box; any recorded texts are joined into the failure
    // output.
    EXPECT_TRUE(test::recorder().messages.empty()) << test::recorder().messageTexts().join("/").toStdString();
    EXPECT_FALSE(tabEnabled(2) || tabEnabled(3) || tabEnabled(4));
}

// Minimised, a window is named by its icon text (the taskbar's _NET_WM_ICON_NAME and the accessible name).
TEST_F(TutorWindowBehaviour, MinimisedTheWindowKeepsItsTitleAsItsName) {
    openWindow();
    const QString title = window->windowTitle();
    ASSERT_FALSE(title.isEmpty());
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    // The window's own icon text must match the title while it is minimised, and so must the
    // accessible name read below.
    EXPECT_EQ(window->windowIconText(), title);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.data())->text(QAccessible::Name), title);
}

TEST_F(TutorWindowBehaviour, StoredPreferencesRunTheClickRulesAndOddValuesReadAsDefaults) {
    // The stored values are read as follows: 0 leaves a box unchecked, while "yes" is neither 0
    // nor 1 and reads as checked. TestType 0 selects the description test, and Difficulty 7 falls
    // back to Beginner.
    SaveSetting(QStringLiteral("MinorArcana"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("Cups"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("Wands"), QStringLiteral("yes"));
    SaveSetting(QStringLiteral("TestType"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("Difficulty"), QStringLiteral("7"));
    openWindow();
    EXPECT_FALSE(box("minorArcana")->isChecked());
    EXPECT_FALSE(suit(0)->isChecked());
    EXPECT_TRUE(suit(1)->isChecked());
    // With Minor Arcana unchecked all four suit boxes are disabled, just as clicking the group box
    // would leave them.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(suit(i)->isEnabled());
    EXPECT_TRUE(option(QStringLiteral("descriptionTest"))->isChecked());
    // The description test, loaded from the setting, enables the reversed box.
    EXPECT_TRUE(box("reversedBox")->isEnabled());
    EXPECT_TRUE(option(QStringLiteral("beginnerLevel"))->isChecked());
}

TEST_F(TutorWindowBehaviour, EnablingRulesFollowTheGroupAndTestTypeBoxes) {
    openWindow();
    QWidget* memorize = page("memorizePage");
    QPushButton* next = memorizeButton("nextButton");
    click(box("minorArcana"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(suit(i)->isEnabled());
    // Both groups are now unchecked.
    click(box("majorArcana"));
    // The memorize page itself is unavailable now; its button's own state is what counts.
    EXPECT_FALSE(next->isEnabledTo(memorize));
    EXPECT_FALSE(box("reversedBox")->isEnabled());
    click(box("minorArcana"));
    EXPECT_TRUE(next->isEnabledTo(memorize));
    EXPECT_TRUE(box("reversedBox")->isEnabled()) << "either group box enables it";

    // Unticking the first three suits leaves only suit(3) ticked, so the click that follows must
    // be refused.
    for (int i = 0; i < 3; ++i)
        click(suit(i));
    click(suit(3));
    EXPECT_TRUE(suit(3)->isChecked()) << "the last checked suit stays checked";

    click(option(QStringLiteral("descriptionTest")));
    EXPECT_TRUE(box("reversedBox")->isEnabled());
    click(option(QStringLiteral("keywordTest")));
    EXPECT_FALSE(box("reversedBox")->isEnabled());
}

TEST_F(TutorWindowBehaviour, SavingStoresTheChoicesAsDefaults) {
    openWindow();
    // Both groups, the description test and difficulty 2 are chosen; unticking suit(1) then makes
    // Wands the one suit stored as 0.
    choose(true, true, true, 2);
    click(suit(1));
    click(settingsButton("saveDefaultsButton"));
    const std::pair<const char*, const char*> stored[] = {
        {"MajorArcana", "1"}, {"MinorArcana", "1"}, {"Cups", "1"},       {"Wands", "0"},           {"Pentacles", "1"},
        {"Swords", "1"},      {"TestType", "0"},    {"Difficulty", "2"}, {"RunAtSysTray", "False"}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(GetSetting(QLatin1String(key), QStringLiteral("absent")).toStdString(), value) << key;
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(TutorWindowBehaviour, WithNoGroupChosenNeitherCommandStarts) {
    openWindow();
    // No group is chosen; the other choices do not matter for the refusal.
    choose(false, false, true, 0);
    for (const char* command : {"memorizeButton", "testButton"}) {
        test::recorder().messages.clear();
        click(settingsButton(command));
        // Each command must give exactly this one message, shown with no icon.
        ASSERT_EQ(test::recorder().messageTexts(), QStringList{QStringLiteral("Select at least one option.")});
        EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::None);
        EXPECT_EQ(currentTab(), 1);
        EXPECT_FALSE(tabEnabled(2) || tabEnabled(3));
    }
}

TEST_F(TutorWindowBehaviour, ACardFileThatCannotBeOpenedIsReportedAndTheSettingsTabStays) {
    const QString learn = folder.file(QStringLiteral("learn.dll"));
    // First there is no card file at all, then a file of plain text; each round opens a new window
    // against the current file.
    const QByteArray contents[] = {QByteArray(), QByteArray("this is no database, only some text")};
    for (const QByteArray& content : contents) {
        // The file is removed first, so in the empty round no file exists at all.
        QFile::remove(learn);
        if (!content.isEmpty())
            test::WriteBytes(learn, content);
        openWindow();
        for (const char* command : {"memorizeButton", "testButton"}) {
            test::recorder().messages.clear();
            click(settingsButton(command));
            ASSERT_EQ(test::recorder().messages.size(), 1u);
            EXPECT_TRUE(test::recorder().messages[0].text.startsWith(
                QStringLiteral("The card file learn.dll cannot be opened.\r")));
            EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);
            EXPECT_EQ(currentTab(), 1);
            EXPECT_FALSE(tabEnabled(2) || tabEnabled(3));
        }
        // This fails only when the empty round left a file behind, meaning that an attempt to open
        // the card file created it.
        EXPECT_FALSE(QFile::exists(learn) && content.isEmpty()) << "a missing card file is never created";
        // The window is deleted so the next round opens a new one.
        delete window.data();
    }
}

TEST_F(TutorWindowBehaviour, ACardFileWithoutTheChosenCardsOrItsKeywordsIsReportedInWords) {
    const QString learn = folder.file(QStringLiteral("learn.dll"));
    // Deleting the rows of Group 0 leaves nothing for a choice of the major arcana alone.
    test::ExecSql(learn, {"DELETE FROM tblCards WHERE \"Group\" = 0"});
    openWindow();
    choose(true, false, false, 0);
    click(settingsButton("memorizeButton"));
    EXPECT_EQ(test::recorder().messageTexts(),
              QStringList{QStringLiteral("The card file learn.dll holds no cards of the chosen groups.")});
    // A selection with no cards warns with Exclamation, while an unreadable file is reported as
    // Critical.
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(currentTab(), 1);

    // Cards without the keyword table: the deck opens, the page that needs the keywords says it cannot go on.
    test::ExecSql(learn, {"DROP TABLE tblKeywords"});
    test::recorder().messages.clear();
    // The minor arcana rows remain, so the deck opens; the failure comes only when the memorize
    // page reads a card's keywords.
    choose(false, true, false, 0);
    click(settingsButton("memorizeButton"));
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_TRUE(
        test::recorder().messages[0].text.startsWith(QStringLiteral("The card cannot be read from learn.dll.\r")));
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(currentTab(), 1);
}

TEST_F(TutorWindowBehaviour, MemorizePagesThroughTheDeckAndDisablesAButtonOnlyWhenPressedAtItsEnd) {
    openWindow();
    choose(true, false, false, 0);
    click(settingsButton("memorizeButton"));
    // Tab 2 is the memorize page; it alone becomes available, while test and results stay closed.
    EXPECT_EQ(currentTab(), 2);
    EXPECT_TRUE(tabEnabled(2));
    EXPECT_FALSE(tabEnabled(3) || tabEnabled(4));

    EXPECT_EQ(shownCardName(), QStringLiteral("Card 1"));
    EXPECT_EQ(memorizeText("uprightMeaning"), QStringLiteral("Upright meaning of card 1"));
    EXPECT_EQ(memorizeText("reversedMeaning"), QStringLiteral("Reversed meaning of card 1"));
    // Every keyword is followed by a comma and a space, the last one included.
    EXPECT_EQ(memorizeText("keywords"), QStringLiteral("keyword 1.1, keyword 1.2, keyword 1.3, keyword 1.4, "
                                                       "keyword 1.5, keyword 1.6, keyword 1.7, "));
    // The card's own picture (the coloured half on top), shown upright and upside down.
    const PictureBox* upright = memorizeControl<PictureBox>(QStringLiteral("uprightPicture"));
    const PictureBox* turned = memorizeControl<PictureBox>(QStringLiteral("reversedPicture"));
    ASSERT_FALSE(upright->picture().isNull());
    // Pixel (10, 5) lies in the coloured top half of card 1's picture.
    EXPECT_EQ(upright->picture().pixel(10, 5), test::CardColour(1).rgb());
    // Both boxes hold the same image; only the upside-down flag differs.
    EXPECT_EQ(turned->picture(), upright->picture());
    EXPECT_FALSE(upright->isUpsideDown());
    EXPECT_TRUE(turned->isUpsideDown());

    QPushButton* next = memorizeButton("nextButton");
    QPushButton* previous = memorizeButton("previousButton");
    // Three presses from Card 1 reach Card 4, the last card of this deck.
    for (int i = 0; i < 3; ++i)
        click(next);
    EXPECT_EQ(shownCardName(), QStringLiteral("Card 4"));
    EXPECT_EQ(memorizeText("uprightMeaning"), QStringLiteral("Upright meaning of card 4"));
    EXPECT_TRUE(next->isEnabled()) << "reaching the last card leaves Next enabled";
    // Only a press made while on the last card disables Next; the card shown stays the same.
    click(next);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(shownCardName(), QStringLiteral("Card 4"));
    // Previous enables Next again and steps back to Card 3.
    click(previous);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(shownCardName(), QStringLiteral("Card 3"));
    // Two more presses reach Card 1 with Previous still enabled; one press on Card 1 then disables
    // it.
    click(previous);
    click(previous);
    EXPECT_TRUE(previous->isEnabled());
    click(previous);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_EQ(shownCardName(), QStringLiteral("Card 1"));

    // A new selection shows the first card of the new deck.
    selectTab(1);
    EXPECT_FALSE(tabEnabled(2));
    choose(false, true, false, 0);
    // With only the last suit ticked, the new deck's first card is Card 13.
    for (int i = 0; i < 3; ++i)
        click(suit(i));
    click(settingsButton("memorizeButton"));
    EXPECT_EQ(shownCardName(), QStringLiteral("Card 13"));
    EXPECT_EQ(memorizeText("keywords").left(13), QStringLiteral("keyword 13.1,"));
}

// Back asks the application for the launcher, which then closes this window; every other way out closes it.
TEST_F(TutorWindowBehaviour, BackAsksForTheLauncherWhileEveryOtherWayOutClosesTheWindow) {
    // One way out of the window: what triggers it, and the expected counts of back requests and
    // closes.
    struct Way {
        const char* name;
        std::function<void()> leave;
        int back;
        int closed;
    };
    const Way ways[] = {
        {"Back", [this] { click(windowControl<QPushButton>(QStringLiteral("backButton"))); }, 1, 0},
        {"&Back", [this] { windowControl<QAction>(QStringLiteral("backAction"))->trigger(); }, 1, 0},
        {"Exit", [this] { click(windowControl<QPushButton>(QStringLiteral("exitButton"))); }, 0, 1},
        {"&Exit", [this] { windowControl<QAction>(QStringLiteral("exitAction"))->trigger(); }, 0, 1},
        {"close box", [this] { window->close(); }, 0, 1},
    };
    for (const Way& way : ways) {
        // The log is cleared so each way is counted on its own.
        log = {};
        openWindow();
        way.leave();
        // The window is checked before isVisible because it can be gone after closing; only the
        // two Back ways leave it visible.
        EXPECT_EQ(window && window->isVisible(), way.closed == 0) << way.name;
        EXPECT_EQ(log.back, way.back) << way.name;
        EXPECT_EQ(log.closed, way.closed) << way.name;
        // Deleting the window lets the next way open a new one.
        delete window.data();
    }
}

TEST_F(TutorWindowBehaviour, TheGlossaryShortcutAsksForTheGlossaryAndCanBeUnchecked) {
    openWindow();

    QCheckBox* shortcut = box("glossaryShortcut");
    QPushButton* next = settingsButton("glossaryButton");
    click(shortcut);
    EXPECT_TRUE(next->isEnabled());
    // Called from outside, uncheckGlossaryShortcut unticks the box and disables the button, just
    // as a click would.
    window->uncheckGlossaryShortcut();
    EXPECT_FALSE(shortcut->isChecked());
    EXPECT_FALSE(next->isEnabled());

    click(shortcut);
    click(next);
    EXPECT_EQ(log.glossary, 1);
    EXPECT_EQ(log.closed, 0) << "the application closes it on its way to the glossary";
}

TEST_F(TutorWindowBehaviour, MenusAndLinksOpenTheirPagesAndTabs) {
    openWindow();
    // Fires a menu action found by its object name.
    const auto trigger = [this](const char* name) { windowControl<QAction>(QLatin1String(name))->trigger(); };
    trigger("goalsAction");
    EXPECT_EQ(currentTab(), 0);
    trigger("settingsAction");
    EXPECT_EQ(currentTab(), 1);

    // Three menu actions and three links each record one URL; openedUrls is compared as a whole,
    // so the order matters.
    trigger("onlineHelpAction");
    trigger("visitAction");
    trigger("updateAction");
    for (const char* link : {"homePageLink", "coBrandLink", "fullBrandLink"})
        QTest::mouseClick(windowControl<ClickableLabel>(QLatin1String(link)), Qt::LeftButton);
    // visitAction and homePageLink both open the home page, which is why it appears twice.
    const std::vector<QUrl> expected{QUrl(OnlineHelpAddress()), QUrl(HomePageAddress()), QUrl(DownloadPageAddress()),
                                     QUrl(HomePageAddress()),   QUrl(CoBrandAddress()),  QUrl(FullBrandAddress())};
    EXPECT_EQ(test::recorder().openedUrls, expected);

    trigger("aboutAction");
    // About is counted in the log rather than opening a recorded URL.
    EXPECT_EQ(log.about, 1);
}

} // namespace
