// A second start brings the running program forward through the local socket beside the lock.
#include "ShellFixture.h"

#include "TestPlatform.h"
#include "platform/InstanceChannel.h"
#include "shell/LauncherWindow.h"
#include "tutor/TutorWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

using SecondStartTest = ShellTest;

// Lets the event loop deliver what arrived on the sockets, until `done` or a bounded number of rounds.
template <typename Done> bool deliverUntil(Done done) {
    for (int round = 0; round < 200 && !done(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return done();
}

TEST_F(SecondStartTest, TheSecondStartAsksTheRunningProgramForwardAfterItsMessage) {
    InstanceChannel running;
    ASSERT_TRUE(running.listen(channelName()));
    int requests = 0;
    QObject::connect(&running, &InstanceChannel::raiseRequested, [&] { ++requests; });

    recorder().anotherInstance = true;
    EXPECT_FALSE(app->start());
    EXPECT_EQ(recorder().messageTexts(), QStringList{QStringLiteral("Application is already running")});
    EXPECT_TRUE(deliverUntil([&] { return requests > 0; }));
    EXPECT_EQ(requests, 1);
}

TEST_F(SecondStartTest, TheRunningProgramRaisesTheWindowTheUserWorksIn) {
    ASSERT_TRUE(app->start());
    app->showTutor();
    TutorWindow* tutor = app->tutor();
    tutor->setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);

    ASSERT_TRUE(InstanceChannel::askToRaise(channelName()));
    EXPECT_TRUE(deliverUntil([&] { return !tutor->isMinimized(); }));
    EXPECT_TRUE(tutor->isVisible());
    EXPECT_TRUE(tutor->isMaximized()) << "coming forward keeps the window maximised";
    EXPECT_FALSE(programEnded());
}

TEST_F(SecondStartTest, NobodyListeningIsNoRequest) {
    EXPECT_FALSE(InstanceChannel::askToRaise(channelName()));
}

} // namespace
} // namespace lumadex::test
