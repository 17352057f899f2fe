// The launcher driven by the keyboard alone.
#include "ShellFixture.h"

#include "shell/LauncherWindow.h"
#include "tutor/TutorWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

using KeyboardTest = ShellTest;

// Tabs through `window` until `target` has the focus; false when a full round never reaches it.
bool tabTo(QWidget* window, QWidget* target) {
    for (int presses = 0; presses < 30 && !target->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    return target->hasFocus();
}

TEST_F(KeyboardTest, TabAndEnterOnTheLauncherOpenTheTutor) {
    app->showLauncher();
    LauncherWindow* launcher = app->launcher();
    QApplication::setActiveWindow(launcher);
    auto* tutorButton = launcherControl<QPushButton>("tutorButton");
    ASSERT_TRUE(tabTo(launcher, tutorButton));
    QTest::keyClick(tutorButton, Qt::Key_Return);
    ASSERT_NE(app->tutor(), nullptr);
    EXPECT_TRUE(app->tutor()->isVisible());
    EXPECT_FALSE(programEnded());
}

} // namespace
} // namespace lumadex::test
