// The tutor window opened offscreen and clicked as a user would: opening, settings, memorizing, leaving.
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "platform/SettingsStore.h"
#include "tutor/MemorizeTab.h"
#include "tutor/PictureBox.h"
#include "tutor/SettingsTab.h"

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

using TutorWindowBehaviour = test::TutorWindowTest;

TEST_F(TutorWindowBehaviour, OpensOnSettingsWithTheDefaultsAndOnlyTheFirstTwoTabsAvailable) {
    openWindow();
    const QStringList captions{" My Personal Goal ", "     Settings       ", "  Memorize Cards  ",
                               "      Take Test     ", "       Results        "};
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_EQ(window->SSTab1->tabText(tab), captions[tab]);
    EXPECT_EQ(currentTab(), 1);
    EXPECT_TRUE(tabEnabled(0) && tabEnabled(1));
    EXPECT_FALSE(tabEnabled(2) || tabEnabled(3) || tabEnabled(4));

    SettingsTab* s = window->settingsTab;
    EXPECT_TRUE(s->chkMajor->isChecked() && s->chkMinor->isChecked());
    for (QCheckBox* suit : s->chkGroup)
        EXPECT_TRUE(suit->isChecked() && suit->isEnabled());
    EXPECT_TRUE(s->optTestType[1]->isChecked()) << "Keywords";
    EXPECT_TRUE(s->optDifficulty[0]->isChecked()) << "Beginner";
    EXPECT_FALSE(s->chkReversed->isEnabled());
    EXPECT_FALSE(s->cmdDictionary->isEnabled());
    EXPECT_TRUE(s->optDontRun->isChecked());
    EXPECT_FALSE(s->chkSysTray->isChecked() || s->chkSysTray->isEnabled());

    // An unavailable tab cannot be chosen with the mouse.
    QTabBar* bar = window->SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(3).center());
    EXPECT_EQ(currentTab(), 1);
}

TEST_F(TutorWindowBehaviour, StoredPreferencesRunTheClickRulesAndOddValuesReadAsDefaults) {
    SaveSetting(QStringLiteral("MinorArcana"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("Cups"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("Wands"), QStringLiteral("yes"));
    SaveSetting(QStringLiteral("TestType"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("Difficulty"), QStringLiteral("7"));
    openWindow();
    SettingsTab* s = window->settingsTab;
    EXPECT_FALSE(s->chkMinor->isChecked());
    EXPECT_FALSE(s->chkGroup[0]->isChecked());
    EXPECT_TRUE(s->chkGroup[1]->isChecked());
    for (QCheckBox* suit : s->chkGroup)
        EXPECT_FALSE(suit->isEnabled());
    EXPECT_TRUE(s->optTestType[0]->isChecked());
    EXPECT_TRUE(s->chkReversed->isEnabled());
    EXPECT_TRUE(s->optDifficulty[0]->isChecked());
}

TEST_F(TutorWindowBehaviour, EnablingRulesFollowTheGroupAndTestTypeBoxes) {
    openWindow();
    SettingsTab* s = window->settingsTab;
    click(s->chkMinor);
    for (QCheckBox* suit : s->chkGroup)
        EXPECT_FALSE(suit->isEnabled());
    click(s->chkMajor);
    // The memorize page itself is unavailable now; its button's own state is what counts.
    EXPECT_FALSE(window->memorizeTab->cmdNext->isEnabledTo(window->memorizeTab));
    EXPECT_FALSE(s->chkReversed->isEnabled());
    click(s->chkMinor);
    EXPECT_TRUE(window->memorizeTab->cmdNext->isEnabledTo(window->memorizeTab));
    EXPECT_TRUE(s->chkReversed->isEnabled()) << "either group box enables it";

    for (int i = 0; i < 3; ++i)
        click(s->chkGroup[size_t(i)]);
    click(s->chkGroup[3]);
    EXPECT_TRUE(s->chkGroup[3]->isChecked()) << "the last checked suit stays checked";

    click(s->optTestType[0]);
    EXPECT_TRUE(s->chkReversed->isEnabled());
    click(s->optTestType[1]);
    EXPECT_FALSE(s->chkReversed->isEnabled());
}

TEST_F(TutorWindowBehaviour, SavingStoresTheChoicesAsDefaults) {
    openWindow();
    choose(true, true, true, 2);
    click(window->settingsTab->chkGroup[1]);
    click(window->settingsTab->cmdSaveSettings);
    const std::pair<const char*, const char*> stored[] = {
        {"MajorArcana", "1"}, {"MinorArcana", "1"}, {"Cups", "1"},       {"Wands", "0"},           {"Pentacles", "1"},
        {"Swords", "1"},      {"TestType", "0"},    {"Difficulty", "2"}, {"RunAtSysTray", "False"}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(GetSetting(QLatin1String(key), QStringLiteral("absent")).toStdString(), value) << key;
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(TutorWindowBehaviour, WithNoGroupChosenNeitherCommandStarts) {
    openWindow();
    choose(false, false, true, 0);
    for (QPushButton* command : {window->settingsTab->cmdSetOption, window->settingsTab->cmdStartTest2}) {
        test::recorder().messages.clear();
        click(command);
        ASSERT_EQ(test::recorder().messageTexts(), QStringList{QStringLiteral("Select at least one option.")});
        EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::None);
        EXPECT_EQ(currentTab(), 1);
        EXPECT_FALSE(tabEnabled(2) || tabEnabled(3));
    }
}

TEST_F(TutorWindowBehaviour, ACardFileThatCannotBeOpenedIsReportedAndTheSettingsTabStays) {
    const QString learn = folder.file(QStringLiteral("learn.dll"));
    for (const QByteArray& content : {QByteArray(), QByteArray("this is no database, only some text")}) {
        QFile::remove(learn);
        if (!content.isEmpty())
            test::WriteBytes(learn, content);
        openWindow();
        for (QPushButton* command : {window->settingsTab->cmdSetOption, window->settingsTab->cmdStartTest2}) {
            test::recorder().messages.clear();
            click(command);
            ASSERT_EQ(test::recorder().messages.size(), 1u);
            EXPECT_TRUE(test::recorder().messages[0].text.startsWith(
                QStringLiteral("The card file learn.dll cannot be opened.\r")));
            EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);
            EXPECT_EQ(currentTab(), 1);
            EXPECT_FALSE(tabEnabled(2) || tabEnabled(3));
        }
        delete window.data();
    }
}

TEST_F(TutorWindowBehaviour, MemorizePagesThroughTheDeckAndDisablesAButtonOnlyWhenPressedAtItsEnd) {
    openWindow();
    MemorizeTab* m = window->memorizeTab;
    choose(true, false, false, 0);
    click(window->settingsTab->cmdSetOption);
    EXPECT_EQ(currentTab(), 2);
    EXPECT_TRUE(tabEnabled(2));
    EXPECT_FALSE(tabEnabled(3) || tabEnabled(4));

    EXPECT_EQ(m->lblCardNameMemorize->text(), QStringLiteral("Card 1"));
    EXPECT_EQ(m->txtNormalMeaning->toPlainText(), QStringLiteral("Upright meaning of card 1"));
    EXPECT_EQ(m->txtReverseMeaning->toPlainText(), QStringLiteral("Reversed meaning of card 1"));
    EXPECT_EQ(m->txtKeywords->toPlainText(), QStringLiteral("keyword 1.1, keyword 1.2, keyword 1.3, keyword 1.4, "
                                                            "keyword 1.5, keyword 1.6, keyword 1.7, "));
    // Upright the coloured half is on top; the turned copy has it below.
    const QImage upright = m->picCardMemorize->picture();
    const QImage turned = m->picCardMemorizeReversed->picture();
    ASSERT_FALSE(upright.isNull() || turned.isNull());
    EXPECT_EQ(upright.pixel(10, 5), test::CardColour(1).rgb());
    EXPECT_EQ(turned.pixel(turned.width() / 2, turned.height() / 10), QColor(Qt::white).rgb());
    EXPECT_EQ(turned.pixel(turned.width() / 2, turned.height() * 9 / 10), test::CardColour(1).rgb());

    for (int i = 0; i < 3; ++i)
        click(m->cmdNext);
    EXPECT_EQ(m->lblCardNameMemorize->text(), QStringLiteral("Card 4"));
    EXPECT_TRUE(m->cmdNext->isEnabled()) << "reaching the last card leaves Next enabled";
    click(m->cmdNext);
    EXPECT_FALSE(m->cmdNext->isEnabled());
    EXPECT_EQ(m->lblCardNameMemorize->text(), QStringLiteral("Card 4"));
    click(m->cmdPrevious);
    EXPECT_TRUE(m->cmdNext->isEnabled());
    EXPECT_EQ(m->lblCardNameMemorize->text(), QStringLiteral("Card 3"));
    click(m->cmdPrevious);
    click(m->cmdPrevious);
    EXPECT_TRUE(m->cmdPrevious->isEnabled());
    click(m->cmdPrevious);
    EXPECT_FALSE(m->cmdPrevious->isEnabled());
    EXPECT_EQ(m->lblCardNameMemorize->text(), QStringLiteral("Card 1"));

    // A new selection shows the first card of the new deck.
    window->SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(tabEnabled(2));
    choose(false, true, false, 0);
    for (int i = 0; i < 3; ++i)
        click(window->settingsTab->chkGroup[size_t(i)]);
    click(window->settingsTab->cmdSetOption);
    EXPECT_EQ(m->lblCardNameMemorize->text(), QStringLiteral("Card 13"));
}

// Back asks the application for the launcher, which then closes this window; every other way out closes it.
TEST_F(TutorWindowBehaviour, BackAsksForTheLauncherWhileEveryOtherWayOutClosesTheWindow) {
    struct Way {
        const char* name;
        std::function<void(TutorWindow*)> leave;
        int back;
        int closed;
    };
    const Way ways[] = {
        {"Back", [this](TutorWindow* w) { click(w->cmdBack); }, 1, 0},
        {"&Back", [](TutorWindow* w) { w->mnuBack->trigger(); }, 1, 0},
        {"Exit", [this](TutorWindow* w) { click(w->cmdNav1); }, 0, 1},
        {"&Exit", [](TutorWindow* w) { w->mnuExit1->trigger(); }, 0, 1},
        {"close box", [](TutorWindow* w) { w->close(); }, 0, 1},
    };
    for (const Way& way : ways) {
        log = {};
        openWindow();
        way.leave(window);
        EXPECT_EQ(window && window->isVisible(), way.closed == 0) << way.name;
        EXPECT_EQ(log.back, way.back) << way.name;
        EXPECT_EQ(log.closed, way.closed) << way.name;
        delete window.data();
    }
}

TEST_F(TutorWindowBehaviour, TheGlossaryShortcutAsksForTheGlossaryAndCanBeUnchecked) {
    openWindow();
    SettingsTab* s = window->settingsTab;
    click(s->chkDictionary);
    EXPECT_TRUE(s->cmdDictionary->isEnabled());
    window->uncheckGlossaryShortcut();
    EXPECT_FALSE(s->chkDictionary->isChecked());
    EXPECT_FALSE(s->cmdDictionary->isEnabled());

    click(s->chkDictionary);
    click(s->cmdDictionary);
    EXPECT_EQ(log.glossary, 1);
    EXPECT_EQ(log.closed, 0) << "the application closes it on its way to the glossary";
}

TEST_F(TutorWindowBehaviour, MenusAndLinksOpenTheirPagesAndTabs) {
    openWindow();
    window->mnuTabGoals->trigger();
    EXPECT_EQ(currentTab(), 0);
    window->mnuTabSettings->trigger();
    EXPECT_EQ(currentTab(), 1);

    window->mnuOnline->trigger();
    window->mnuVisit->trigger();
    window->mnuUpdate->trigger();
    for (ClickableLabel* label : {window->Label6, window->lblCobrand, window->lblFullBrand})
        QTest::mouseClick(label, Qt::LeftButton);
    const std::vector<QUrl> expected{QUrl(OnlineHelpAddress()), QUrl(HomePageAddress()), QUrl(DownloadPageAddress()),
                                     QUrl(HomePageAddress()),   QUrl(CoBrandAddress()),  QUrl(FullBrandAddress())};
    EXPECT_EQ(test::recorder().openedUrls, expected);

    window->mnuAbout->trigger();
    EXPECT_EQ(log.about, 1);
}

} // namespace
