// A link text is a control a keyboard user and a screen reader can reach and follow, not only a mouse.
#include "platform/ClickableLabel.h"

#include "KeyboardWalk.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// A window of a button, a switched-off link, the link under test and another button, in that Tab order.
class LinkWindow : public ::testing::Test {
protected:
    // The widgets have no parent at first; addWidget hands them to the window, which deletes them.
    // They are added in the Tab order the tests walk.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        before = new QPushButton(QStringLiteral("Before"));
        switchedOff = new ClickableLabel(QStringLiteral("Switched off"));
        switchedOff->setEnabled(false);
        link = new ClickableLabel(QStringLiteral("Visit the Lumadex home page"));
        link->setWordWrap(false);
        after = new QPushButton(QStringLiteral("After"));
        for (QWidget* control : {static_cast<QWidget*>(before), static_cast<QWidget*>(switchedOff),
                                 static_cast<QWidget*>(link), static_cast<QWidget*>(after)})
            layout->addWidget(control);
        window.show();
        window.activateWindow();
        // Focus and key events need an active window; without this wait the focus checks could run
        // before the window is activated.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Each test starts on the first button, so one Tab goes to the next enabled control.
        before->setFocus();
    }

    QWidget window;
    QPushButton* before = nullptr;
    ClickableLabel* switchedOff = nullptr;
    ClickableLabel* link = nullptr;
    QPushButton* after = nullptr;
};

TEST_F(LinkWindow, TabReachesAnEnabledLinkOnly) {
    test::PressKey(&window, Qt::Key_Tab);
    EXPECT_TRUE(link->hasFocus()) << "the switched-off link is passed over";
    test::PressKey(&window, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    test::PressKey(&window, Qt::Key_Backtab);
    EXPECT_TRUE(link->hasFocus());
}

TEST_F(LinkWindow, EnterAndSpaceFollowTheLinkOtherKeysDoNot) {
    ASSERT_TRUE(test::TabTo(&window, link));
    QSignalSpy followed(link, &ClickableLabel::clicked);
    // Each row gives the key, its modifiers and how many clicked signals one press must give;
    // Ctrl+Return, letters and arrows give none.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int follows;
    } presses[] = {{Qt::Key_Return, Qt::NoModifier, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 1},
                   {Qt::Key_Space, Qt::NoModifier, 1},  {Qt::Key_A, Qt::NoModifier, 0},
                   {Qt::Key_Down, Qt::NoModifier, 0},   {Qt::Key_Return, Qt::ControlModifier, 0}};
    for (const auto& press : presses) {
        // Clearing the spy for each row makes each count that row's own.
        followed.clear();
        QTest::keyClick(link, press.key, press.modifiers);
        EXPECT_EQ(followed.count(), press.follows) << "key " << press.key;
    }
    // Following the link leaves the focus on it.
    EXPECT_TRUE(link->hasFocus());
}

// Under the program's style the focus frame only shows after a keyboard move, as on the buttons.
TEST_F(LinkWindow, TheFocusIsDrawnWhileTheLinkHasIt) {
    // Grabbed before any keyboard move, so no focus frame is drawn; after tabbing away the label
    // must look exactly like this again.
    const QImage unfocused = link->grab().toImage();
    ASSERT_TRUE(test::TabTo(&window, link));
    const QImage focused = link->grab().toImage();
    EXPECT_NE(focused, unfocused);
    test::PressKey(&window, Qt::Key_Tab);
    EXPECT_EQ(link->grab().toImage(), unfocused);
}

TEST_F(LinkWindow, AScreenReaderMeetsALinkItCanPress) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Link);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Visit the Lumadex home page"));
    EXPECT_TRUE(reader->state().focusable);
    QAccessibleActionInterface* actions = reader->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy followed(link, &ClickableLabel::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(followed.count(), 1);

    QSignalSpy notFollowed(switchedOff, &ClickableLabel::clicked);
    // Pressing through the switched-off label's accessible action must emit no clicked signal.
    QAccessible::queryAccessibleInterface(switchedOff)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(notFollowed.count(), 0) << "a switched-off link does nothing";
}

} // namespace
