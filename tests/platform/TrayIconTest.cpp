#include "platform/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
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
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "the offscreen platform has no tray host";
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

} // namespace
