#include "platform/TrayIcon.h"

#include "TestPlatform.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

TEST(TrayDecisions, DoubleClickAndActivateRestoreEverythingElseDoesNothing) {
    EXPECT_EQ(TrayActionFor(QSystemTrayIcon::DoubleClick), TrayAction::Restore);
    EXPECT_EQ(TrayActionFor(QSystemTrayIcon::Trigger), TrayAction::Restore)
        << "StatusNotifier desktops send only Trigger";
    EXPECT_EQ(TrayActionFor(QSystemTrayIcon::Context), TrayAction::None) << "the desktop opens the menu itself";
    EXPECT_EQ(TrayActionFor(QSystemTrayIcon::MiddleClick), TrayAction::None);
    EXPECT_EQ(TrayActionFor(QSystemTrayIcon::Unknown), TrayAction::None);
}

TEST(TrayDecisions, WithoutATrayTheWindowIsOnlyMinimised) {
    EXPECT_EQ(TrayPlacementFor(true), TrayPlacement::HiddenWithIcon);
    EXPECT_EQ(TrayPlacementFor(false), TrayPlacement::Minimised);
}

TEST(TrayIconModule, MenuHasShowAsBoldDefaultThenExitAndSaysWhichWasChosen) {
    QWidget window;
    TrayIcon tray(&window, QIcon());
    const QList<QAction*> items = tray.menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Show"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Exit"));
    EXPECT_EQ(tray.menu()->defaultAction(), items[0]);
    EXPECT_TRUE(items[0]->font().bold());
    EXPECT_FALSE(items[1]->font().bold());
    EXPECT_EQ(tray.menu()->findChild<QAction*>(QStringLiteral("showAction")), items[0]);
    EXPECT_EQ(tray.menu()->findChild<QAction*>(QStringLiteral("exitAction")), items[1]);

    QSignalSpy shows(&tray, &TrayIcon::showRequested);
    QSignalSpy exits(&tray, &TrayIcon::exitRequested);
    items[0]->trigger();
    items[1]->trigger();
    EXPECT_EQ(shows.count(), 1);
    EXPECT_EQ(exits.count(), 1);
}

TEST(TrayIconModule, WhereThereIsNoTrayTheWindowStaysReachableMinimised) {
    test::recorder().trayAvailable = false; // as on the offscreen platform
    QWidget window;
    window.show();
    TrayIcon tray(&window, QIcon());
    tray.goToTray();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
    EXPECT_FALSE(tray.isIconShown());
    tray.removeIcon(); // no icon: nothing to do, no harm
    EXPECT_FALSE(tray.isIconShown());
}

// A window hidden behind an icon, on a desktop whose tray host is running until a test ends it.
class TrayHost : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        test::recorder().trayAvailable = true;
        window.show();
        tray.goToTray();
    }
    void TearDown() override { test::InstallRecordingPlatform(); }

    static QIcon someIcon() {
        QPixmap picture(16, 16);
        picture.fill(Qt::darkMagenta);
        return QIcon(picture);
    }
    QTimer* watch() const { return tray.findChild<QTimer*>(QStringLiteral("trayHostWatch")); }

    QWidget window;
    TrayIcon tray{&window, someIcon()};
};

// A panel that restarts or closes takes the tray host with it, and Qt says nothing: the hidden window must not
// stay unmapped with no icon anywhere.
TEST_F(TrayHost, WhenTheHostEndsTheHiddenWindowComesBackMinimised) {
    ASSERT_FALSE(window.isVisible());
    ASSERT_TRUE(tray.isIconShown());
    ASSERT_TRUE(watch() && watch()->isActive()) << "the host is watched while the window is hidden";

    watch()->setInterval(0); // the next look at once, rather than in a few seconds
    QSignalSpy looks(watch(), &QTimer::timeout);
    ASSERT_TRUE(looks.wait());
    EXPECT_FALSE(window.isVisible()) << "while the tray is there the window stays in it";

    test::recorder().trayAvailable = false;
    ASSERT_TRUE(looks.wait());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
    EXPECT_FALSE(tray.isIconShown());
    EXPECT_FALSE(watch()->isActive());
}

TEST_F(TrayHost, ShowingTheWindowFromTheTrayEndsTheWatch) {
    ASSERT_TRUE(watch());
    tray.removeIcon(); // what "Show" does after showing the window
    EXPECT_FALSE(watch()->isActive());
}

} // namespace
