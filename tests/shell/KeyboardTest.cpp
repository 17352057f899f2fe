// The launcher driven by the keyboard alone.
#include "KeyboardWalk.h"
#include "Mnemonics.h"
#include "ShellFixture.h"
#include "TestPlatform.h"
#include "platform/HelpLinks.h"

#include "shell/LauncherWindow.h"
#include "tutor/TutorWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

using KeyboardTest = ShellTest;

// TabTo moves focus to the tutor button, then Return is sent to the button itself; the tutor must
// open without ending the program.
TEST_F(KeyboardTest, TabAndEnterOnTheLauncherOpenTheTutor) {
    app->showLauncher();
    LauncherWindow* launcher = app->launcher();
    auto* tutorButton = launcherControl<QPushButton>("tutorButton");
    ASSERT_TRUE(TabTo(launcher, tutorButton));
    QTest::keyClick(tutorButton, Qt::Key_Return);
    ASSERT_NE(app->tutor(), nullptr);
    EXPECT_TRUE(app->tutor()->isVisible());
    EXPECT_FALSE(programEnded());
}

TEST_F(KeyboardTest, TabReadsTheLauncherTopToBottomAndEnterFollowsALink) {
    app->showLauncher();
    LauncherWindow* launcher = app->launcher();
    launcher->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(launcher));
    // The launcher opens with focus on the glossary button, so TabCycle lists the stops from the
    // tutor button round to it.
    EXPECT_TRUE(launcherControl<QPushButton>("glossaryButton")->hasFocus()) << "the first choice, not a link";
    EXPECT_EQ(TabCycle(launcher),
              QStringList({"tutorButton", "readingCircleLink", "fullBrandLink", "coBrandLink", "glossaryButton"}));
    // coBrandLink answers Return and readingCircleLink answers Space; the readingCircleLink
    // address is the home page, which fixes the order checked below.
    ASSERT_TRUE(TabTo(launcher, launcherControl("coBrandLink")));
    PressKey(launcher, Qt::Key_Return);
    ASSERT_TRUE(TabTo(launcher, launcherControl("readingCircleLink")));
    PressKey(launcher, Qt::Key_Space);
    EXPECT_EQ(recorder().openedUrls, std::vector<QUrl>({QUrl(CoBrandAddress()), QUrl(HomePageAddress())}));
    EXPECT_TRUE(launcher->isVisible());
    // Called without the list of exceptions that the About test passes for its default button.
    EXPECT_EQ(FocusNotShown(launcher), QStringList());
}

TEST_F(KeyboardTest, EveryLauncherButtonHasItsOwnAltKey) {
    app->showLauncher();
    // Covers every QAbstractButton child of the launcher, links included if they are buttons, not
    // just the push buttons.
    EXPECT_TRUE(MnemonicsUnique(app->launcher()->findChildren<QAbstractButton*>()));
}

} // namespace
} // namespace lumadex::test
