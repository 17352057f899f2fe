// A stray click does not throw away a test in progress.
#include "KeyboardWalk.h"
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "platform/KeyboardConventions.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace lumadex;

namespace {

// The three ways out of the test tab that the cases try.
enum class Way { OtherTab, Back, Exit };

// One case: its name becomes the test's suffix, way is how the test tab is left, testRunning says
// whether a test is started first, and answer is the reply queued for the question the window may
// ask.
struct LeavingCase {
    const char* name;
    Way way;
    bool testRunning;
    MsgResult answer;
};

class TutorLeaving : public test::TutorWindowTest, public ::testing::WithParamInterface<LeavingCase> {
protected:
    // Performs the way out: selecting the Settings tab, or clicking the window's Back or Exit
    // button.
    void leave(Way way) {
        switch (way) {
        case Way::OtherTab:
            selectTab(1);
            break;
        case Way::Back:
            click(windowControl<QPushButton>(QStringLiteral("backButton")));
            break;
        case Way::Exit:
            click(windowControl<QPushButton>(QStringLiteral("exitButton")));
            break;
        }
    }
    // Whether the way out took effect: the Settings tab is current, exactly one Back request was
    // logged, or exactly one close was logged. The return after the switch covers a value outside
    // the enum.
    bool left(Way way) const {
        switch (way) {
        case Way::OtherTab:
            return currentTab() == 1;
        case Way::Back:
            return log.back == 1;
        case Way::Exit:
            return log.closed == 1;
        }
        return false;
    }
};

TEST_P(TutorLeaving, AsksBeforeAbandoningARunningTestAndStaysOnNo) {
    const LeavingCase& c = GetParam();
    openWindow();
    // Major Arcana, description test, Beginner: enough cards for a test to start.
    choose(true, false, true, 0);
    if (c.testRunning) {
        // The Settings page's test button starts the test at once, so there is a test on tab 3 to
        // abandon.
        click(settingsControl<QPushButton>(QStringLiteral("testButton")));
        ASSERT_EQ(currentTab(), 3);
    }
    // Clearing drops any message from starting the test; the queued answer is what the recorder
    // gives the next question the window asks.
    test::recorder().messages.clear();
    test::recorder().answers.push_back(c.answer);
    // Each question now notes the tab shown when it is asked, so the loop below can check the
    // question came while the test was still on screen and before the window changed tabs.
    recordTabsWhenAsked();

    leave(c.way);
    // Runs zero times when nothing was asked.
    for (int shown : tabsWhenAsked)
        EXPECT_EQ(shown, 3) << "asked with the test still on show";
    // Only a running test makes the window ask; without one, every way out leaves silently.
    const QStringList asked = c.testRunning ? QStringList{QStringLiteral("Abandon this test?")} : QStringList{};
    EXPECT_EQ(test::recorder().messageTexts(), asked);
    // The window stays only when a test is running and the reply is No. With Yes, or with no test,
    // the way out must succeed.
    const bool stays = c.testRunning && c.answer == MsgResult::No;
    EXPECT_EQ(left(c.way), !stays);
    if (stays) {
        EXPECT_EQ(currentTab(), 3);
        EXPECT_TRUE(window->isVisible());
    }
}

// Eight cases: each way with Yes and No while a test runs, plus Exit and Back with no test. The
// name field becomes the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(Ways, TutorLeaving,
                         ::testing::Values(LeavingCase{"tab_yes", Way::OtherTab, true, MsgResult::Yes},
                                           LeavingCase{"tab_no", Way::OtherTab, true, MsgResult::No},
                                           LeavingCase{"back_yes", Way::Back, true, MsgResult::Yes},
                                           LeavingCase{"back_no", Way::Back, true, MsgResult::No},
                                           LeavingCase{"exit_yes", Way::Exit, true, MsgResult::Yes},
                                           LeavingCase{"exit_no", Way::Exit, true, MsgResult::No},
                                           LeavingCase{"exit_without_a_test", Way::Exit, false, MsgResult::No},
                                           LeavingCase{"back_without_a_test", Way::Back, false, MsgResult::No}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ways out of the goals editor; CloseWindow closes the window directly.
enum class GoalsWay { OtherTab, Back, Exit, CloseWindow };

// One goals case: typed is appended to the goal's name when edited is set, answer is the reply
// queued for the save question, leaves is whether the way out must succeed, and fileAfter is the
// expected goals file.
struct GoalsLeavingCase {
    const char* name;
    GoalsWay way;
    bool edited;
    QString typed;
    MsgResult answer;
    bool leaves;
    QByteArray fileAfter; // empty: as it was
};

// A file with one goal named Cups and an empty description, written fresh before each case.
const QByteArray OneGoal = "\"Cups\",#2026-06-01#,#2026-06-30#,\"\",#FALSE#,10\r\n";

// The goals editor, driven by the keyboard, left with or without unsaved changes by each way out of it.
class TutorGoalsLeaving : public test::TutorWindowTest, public ::testing::WithParamInterface<GoalsLeavingCase> {
protected:
    // Each case starts with the user folder in place and the goals file holding OneGoal.
    void SetUp() override {
        TutorWindowTest::SetUp();
        InstallKeyboardConventions(); // as the application does
        ASSERT_TRUE(QDir().mkpath(folder.userFolder()));
        test::WriteBytes(goalsFile(), OneGoal);
    }
    QString goalsFile() const { return folder.userFile(QStringLiteral("goals.txt")); }
    // An empty result when the file cannot be opened, which never equals OneGoal, so a goals file
    // that was deleted fails the comparison.
    QByteArray goalsBytes() const {
        QFile file(goalsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every way here uses the keyboard except CloseWindow. Ctrl+Tab moves from the goals tab to
    // the next one, and Alt+B and Alt+X are the Back and Exit buttons' Alt keys.
    void leave(GoalsWay way) {
        switch (way) {
        case GoalsWay::OtherTab:
            test::PressKey(window, Qt::Key_Tab, Qt::ControlModifier);
            break;
        case GoalsWay::Back:
            pressAltKey(Qt::Key_B, QStringLiteral("backButton"));
            break;
        case GoalsWay::Exit:
            pressAltKey(Qt::Key_X, QStringLiteral("exitButton"));
            break;
        case GoalsWay::CloseWindow:
            window->close();
            break;
        }
    }
    // A button's Alt key presses it a moment later, as the button shows itself pressed.
    void pressAltKey(Qt::Key key, const QString& buttonName) {
        // The spy is set up before the key is pressed so that a click sent during the press is not
        // missed; wait() runs the event loop until the click arrives or times out.
        QSignalSpy pressed(windowControl<QPushButton>(buttonName), &QAbstractButton::clicked);
        test::PressKey(window, key, Qt::AltModifier);
        ASSERT_TRUE(pressed.wait()) << buttonName.toStdString();
    }
    // Exit and a direct close both count as leaving once the window has logged one close.
    bool left(GoalsWay way) const {
        switch (way) {
        case GoalsWay::OtherTab:
            return currentTab() == 1;
        case GoalsWay::Back:
            return log.back == 1;
        case GoalsWay::Exit:
        case GoalsWay::CloseWindow:
            return log.closed == 1;
        }
        return false;
    }
};

TEST_P(TutorGoalsLeaving, AsksToSaveDiscardOrGoBack) {
    const GoalsLeavingCase& c = GetParam();
    openWindow();
    window->activateWindow(); // the Alt keys answer in the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Ctrl+Shift+Backtab moves one tab back; the assertion checks that this lands on the goals
    // tab.
    test::PressKey(window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(currentTab(), 0);
    // The editor shows the name from OneGoal.
    auto* name = on<QLineEdit>("GoalsTab", QStringLiteral("goalName"));
    ASSERT_EQ(name->text(), QStringLiteral("Cups"));
    if (c.edited) {
        ASSERT_TRUE(test::TabTo(window, name));
        // End moves the cursor after the name, so the typed text is appended: Cups plus " and
        // Wands" gives "Cups and Wands", the name in Renamed.
        test::PressKey(window, Qt::Key_End);
        QTest::keyClicks(name, c.typed);
    }
    test::recorder().messages.clear();
    test::recorder().answers.push_back(c.answer);
    recordTabsWhenAsked();

    leave(c.way);
    for (int shown : tabsWhenAsked)
        EXPECT_EQ(shown, 0) << "asked with the goals still on show";
    QStringList asked;
    if (c.edited)
        asked << QStringLiteral("Save the changes to your goals?");
    // A refused save adds a second message. Typing double quotes into the name makes the save
    // fail, so the window stays even though the reply was Save.
    if (c.edited && c.answer == MsgResult::Save && !c.leaves)
        asked << QStringLiteral("A goal's name and description can't contain double quotes (\"). Please use single "
                                "quotes instead.");
    EXPECT_EQ(test::recorder().messageTexts(), asked);
    EXPECT_EQ(left(c.way), c.leaves);
    // An empty fileAfter means the file must still hold exactly OneGoal.
    EXPECT_EQ(goalsBytes(), c.fileAfter.isEmpty() ? OneGoal : c.fileAfter);
    if (!c.leaves) {
        EXPECT_EQ(currentTab(), 0);
        EXPECT_TRUE(window->isVisible());
        // When the window stays, the edit is not lost; in the unchanged cases typed is empty, so
        // the name is still Cups.
        EXPECT_EQ(name->text(), QStringLiteral("Cups") + c.typed) << "the changes wait in the editor";
    }
}

// The file expected after saving the " and Wands" edit: only the name field differs from OneGoal.
const QByteArray Renamed = "\"Cups and Wands\",#2026-06-01#,#2026-06-30#,\"\",#FALSE#,10\r\n";

// Eighteen cases. Every way is tried unchanged, with Save, with Discard and with Cancel; a refused
// save is tried for Tab and Exit only. In the unchanged cases the Cancel reply is queued but never
// used.
INSTANTIATE_TEST_SUITE_P(
    Ways, TutorGoalsLeaving,
    ::testing::Values(
        GoalsLeavingCase{"tab_unchanged", GoalsWay::OtherTab, false, {}, MsgResult::Cancel, true, {}},
        GoalsLeavingCase{"tab_save", GoalsWay::OtherTab, true, " and Wands", MsgResult::Save, true, Renamed},
        GoalsLeavingCase{"tab_discard", GoalsWay::OtherTab, true, " and Wands", MsgResult::Discard, true, {}},
        GoalsLeavingCase{"tab_cancel", GoalsWay::OtherTab, true, " and Wands", MsgResult::Cancel, false, {}},
        GoalsLeavingCase{"tab_refused_save", GoalsWay::OtherTab, true, " \"Wands\"", MsgResult::Save, false, {}},
        GoalsLeavingCase{"back_unchanged", GoalsWay::Back, false, {}, MsgResult::Cancel, true, {}},
        GoalsLeavingCase{"back_save", GoalsWay::Back, true, " and Wands", MsgResult::Save, true, Renamed},
        GoalsLeavingCase{"back_discard", GoalsWay::Back, true, " and Wands", MsgResult::Discard, true, {}},
        GoalsLeavingCase{"back_cancel", GoalsWay::Back, true, " and Wands", MsgResult::Cancel, false, {}},
        GoalsLeavingCase{"exit_unchanged", GoalsWay::Exit, false, {}, MsgResult::Cancel, true, {}},
        GoalsLeavingCase{"exit_save", GoalsWay::Exit, true, " and Wands", MsgResult::Save, true, Renamed},
        GoalsLeavingCase{"exit_discard", GoalsWay::Exit, true, " and Wands", MsgResult::Discard, true, {}},
        GoalsLeavingCase{"exit_cancel", GoalsWay::Exit, true, " and Wands", MsgResult::Cancel, false, {}},
        GoalsLeavingCase{"exit_refused_save", GoalsWay::Exit, true, " \"Wands\"", MsgResult::Save, false, {}},
        GoalsLeavingCase{"close_unchanged", GoalsWay::CloseWindow, false, {}, MsgResult::Cancel, true, {}},
        GoalsLeavingCase{"close_save", GoalsWay::CloseWindow, true, " and Wands", MsgResult::Save, true, Renamed},
        GoalsLeavingCase{"close_discard", GoalsWay::CloseWindow, true, " and Wands", MsgResult::Discard, true, {}},
        GoalsLeavingCase{"close_cancel", GoalsWay::CloseWindow, true, " and Wands", MsgResult::Cancel, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
