// The tutor driven by the keyboard alone: choose a group, memorize, turn the cards, start a test and answer.
#include "KeyboardWalk.h"
#include "Mnemonics.h"
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "Fixtures.h"
#include "platform/KeyboardConventions.h"
#include "tutor/AnswerOption.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace lumadex;

namespace {

class TutorKeyboard : public test::TutorWindowTest {
protected:
    void SetUp() override {
        TutorWindowTest::SetUp();
        InstallKeyboardConventions(); // as the application does
    }
    QString shownCardName() const { return memorizeControl<QLabel>(QStringLiteral("cardName"))->text(); }
};

// Walks the settings, memorize and test pages using only Tab, Space, Return and the arrow and page
// keys, and checks the focus lands where the next key is expected.
TEST_F(TutorKeyboard, MemorizeTurnTheCardsAndAnswerAQuestionWithNoMouse) {
    openWindow();
    auto* major = settingsControl<QCheckBox>(QStringLiteral("majorArcana"));
    // The box may start either ticked or not, so the first Space only has to change its state; a
    // second Space turns it back on if the first one cleared it.
    ASSERT_TRUE(test::TabTo(window, major));
    const bool wasChecked = major->isChecked();
    test::PressKey(window, Qt::Key_Space);
    ASSERT_NE(major->isChecked(), wasChecked);
    if (!major->isChecked())
        test::PressKey(window, Qt::Key_Space);
    ASSERT_TRUE(major->isChecked());
    // TestTypeNames[0] is the description test.
    auto* description = settingsControl<QRadioButton>(test::TestTypeNames[0]);
    ASSERT_TRUE(test::TabTo(window, description));
    test::PressKey(window, Qt::Key_Space);
    ASSERT_TRUE(description->isChecked());
    ASSERT_TRUE(test::TabTo(window, settingsControl<QPushButton>(QStringLiteral("memorizeButton"))));
    test::PressKey(window, Qt::Key_Return);
    // Tab 2 is the memorize page; the tests use 0 goals, 1 settings, 2 memorize, 3 test, 4 results
    // and 5 progress.
    ASSERT_EQ(currentTab(), 2);
    EXPECT_TRUE(memorizeControl<QPushButton>(QStringLiteral("nextButton"))->hasFocus()) << "paging on is one key away";

    // Each key with the card name expected after it, starting at Card 1: Right gives 2, PageDown
    // 3, Left 2, PageUp 1, Left at the first card stays on 1, and Return presses the focused Next
    // button, giving 2.
    const struct {
        Qt::Key key;
        const char* shown;
    } turns[] = {{Qt::Key_Right, "Card 2"},  {Qt::Key_PageDown, "Card 3"}, {Qt::Key_Left, "Card 2"},
                 {Qt::Key_PageUp, "Card 1"}, {Qt::Key_Left, "Card 1"},     {Qt::Key_Return, "Card 2"}};
    for (const auto& turn : turns) {
        test::PressKey(window, turn.key);
        EXPECT_EQ(shownCardName(), QLatin1String(turn.shown)) << "after key " << turn.key;
    }

    ASSERT_TRUE(test::TabTo(window, memorizeControl<QPushButton>(QStringLiteral("testButton"))));
    test::PressKey(window, Qt::Key_Return);
    ASSERT_EQ(currentTab(), 3);
    auto* count = testControl<QLabel>(QStringLiteral("questionCount"));
    const QString first = count->text();
    // Tab reaches the group of answers at whichever option the group offers first.
    for (int presses = 0; presses < 60 && !qobject_cast<AnswerOption*>(QApplication::focusWidget()); ++presses)
        test::PressKey(window, Qt::Key_Tab);
    ASSERT_NE(qobject_cast<AnswerOption*>(QApplication::focusWidget()), nullptr);
    // Space picks the focused option, which answers the question.
    test::PressKey(window, Qt::Key_Space);
    auto* next = testControl<QPushButton>(QStringLiteral("nextQuestionButton"));
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(next->hasFocus()) << "once answered, Enter goes on";
    test::PressKey(window, Qt::Key_Return);
    // A changed question counter shows that Return moved on to the next question.
    EXPECT_NE(count->text(), first);
}

// Wherever Tab goes on each page, the control it reaches shows that it has the focus.
TEST_F(TutorKeyboard, EveryControlTabReachesShowsItsFocusOnEachPage) {
    // A single goal in the user's goals file gives the goals page a filled editor for Tab to walk
    // through.
    QDir().mkpath(folder.userFolder());
    test::WriteBytes(folder.userFile(QStringLiteral("goals.txt")),
                     "\"Cups\",#2026-06-01#,#2026-06-30#,\"Learn them\",#FALSE#,10\r\n");
    openWindow();
    // Keyboard focus only takes effect in the active window, so the walks wait until it is active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // FocusNotShown lists the controls Tab reached that did not show their focus, so an empty list
    // is expected and the page name labels any failure.
    auto walk = [this](const char* page) { EXPECT_EQ(test::FocusNotShown(window), QStringList()) << page; };
    selectTab(0);
    walk("goals");
    selectTab(5);
    walk("progress");
    selectTab(1);
    // Major Arcana only, description test, Beginner: the memorize and test pages then run over the
    // four Major Arcana cards.
    choose(true, false, true, 0);
    walk("settings");
    click(settingsControl<QPushButton>(QStringLiteral("memorizeButton")));
    walk("memorize");
    click(memorizeControl<QPushButton>(QStringLiteral("testButton")));
    walk("test");
    // Answers at most four questions, one for each Major Arcana card, by clicking the first
    // visible option each time; the loop stops early if the window has already left the test tab.
    for (int question = 0; question < 4 && currentTab() == 3; ++question) {
        for (AnswerOption* option : page("testPage")->findChildren<AnswerOption*>()) {
            if (option->isVisible()) {
                click(option);
                break;
            }
        }
        click(testControl<QPushButton>(QStringLiteral("nextQuestionButton")));
    }
    ASSERT_EQ(currentTab(), 4);
    walk("results");
}

// The window's own buttons and menus stand beside every page; captions made from card data have no Alt key.
TEST_F(TutorKeyboard, EveryButtonHasItsOwnAltKeyOnEachPage) {
    openWindow();
    QStringList menus;
    // Menu Alt keys are counted as taken on every page, because a button's Alt key must not clash
    // with them.
    for (const QAction* menu : window->menuBar()->actions())
        menus << QKeySequence::mnemonic(menu->text()).toString();
    // The Back and Exit buttons are outside the pages, so they are added to each page's buttons.
    const QList<QAbstractButton*> always{windowControl<QAbstractButton>(QStringLiteral("backButton")),
                                         windowControl<QAbstractButton>(QStringLiteral("exitButton"))};
    for (const char* name : {"GoalsTab", "settingsPage", "memorizePage", "testPage", "resultsPage"}) {
        QList<QAbstractButton*> buttons = always;
        QStringList taken = menus;
        // A label with a buddy takes an Alt key of its own that moves the focus to its buddy, so
        // its letter counts as taken.
        for (const QLabel* label : page(name)->findChildren<QLabel*>())
            if (label->buddy())
                taken << QKeySequence::mnemonic(label->text()).toString();
        for (QAbstractButton* button : page(name)->findChildren<QAbstractButton*>()) {
            // Answer options and keyword boxes take their captions from the deck, so they are left
            // out.
            const bool fromCardData =
                qobject_cast<AnswerOption*>(button) || button->objectName().startsWith(QLatin1String("keywordBox"));
            if (!fromCardData)
                buttons << button;
        }
        EXPECT_TRUE(test::MnemonicsUnique(buttons, taken)) << name;
    }
}

} // namespace
