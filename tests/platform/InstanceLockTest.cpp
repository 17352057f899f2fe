/*
 * Checks that the desktop platform's single-instance check is not blocked by a lock file it finds
 * already written, and that it takes that lock over with its own process id on the first line. The
 * recording platform is installed again afterwards for later tests.
 */
#include "platform/Platform.h"

#include "TestPlatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

QString lockPath() {
    // Must match where the platform keeps its lock: the runtime folder plus the executable's base
    // name and ".lock".
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') +
           QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QLatin1String(".lock");
}

// A lock left behind by an instance that crashed or was killed must not keep the program from starting.
TEST(InstanceLock, LockOfADeadProcessDoesNotBlockTheStart) {
    QFile stale(lockPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("2147483000\nlumadex\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    InstallDesktopPlatform();
    const bool blocked = platform().isAnotherInstanceRunning();
    // The same process asks again while it holds the lock itself.
    const bool secondCallBlocked = platform().isAnotherInstanceRunning();
    test::InstallRecordingPlatform();

    EXPECT_FALSE(blocked);
    EXPECT_FALSE(secondCallBlocked) << "the running instance holds the lock itself";
    QFile mine(lockPath());
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
}

} // namespace
