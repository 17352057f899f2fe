// The desktop's opener for addresses: a browser that cannot be started must not pass for one that opened the page.
#include "platform/Platform.h"

#include "Fixtures.h"
#include "TestPlatform.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

struct OpenerCase {
    const char* name;
    const char* opener; // the xdg-open on PATH; none when empty
};

class DesktopOpener : public ::testing::TestWithParam<OpenerCase> {
protected:
    void SetUp() override {
        const Platform before = platform();
        InstallDesktopPlatform();
        open = platform().openUrl;
        platform() = before;
        test::InstallRecordingPlatform();
    }
    // PATH is saved by the member initializer when the fixture is built and is put back after each
    // case.
    void TearDown() override { qputenv("PATH", path); }

    std::function<void(const QUrl&)> open;
    const QByteArray path = qgetenv("PATH");
};

TEST_P(DesktopOpener, AnOpenerThatIsMissingOrFailsIsReportedWithTheAddress) {
    QTemporaryDir bin;
    // An empty opener text writes no script, so no xdg-open exists on PATH.
    if (*GetParam().opener) {
        test::WriteBytes(bin.filePath(QStringLiteral("xdg-open")), GetParam().opener);
        // Owner read and execute only, so the shell can run the script.
        QFile::setPermissions(bin.filePath(QStringLiteral("xdg-open")), QFile::ReadOwner | QFile::ExeOwner);
    }
    // With no opener of ours, PATH holds nothing else: the system's own must not be found either.
    qputenv("PATH", *GetParam().opener ? bin.path().toLocal8Bit() + ":/usr/bin:/bin" : bin.path().toLocal8Bit());
    QObject failure;
    std::vector<QUrl> failed;
    platform().openUrlFailed = [&](const QUrl& address) {
        failed.push_back(address);
        failure.setObjectName(QStringLiteral("failed"));
    };
    QSignalSpy reported(&failure, &QObject::objectNameChanged);
    const QUrl address(QStringLiteral("file:///usr/share/lumadex/help/help.html#start"));
    open(address);
    // The failure may be reported at once, as with a missing opener, or only after the process
    // ends; renaming the object turns the callback into a signal the spy can wait for, up to 30
    // seconds.
    if (failed.empty()) {
        ASSERT_TRUE(reported.wait(30000));
    }
    EXPECT_EQ(failed, std::vector<QUrl>{address});
    // Each script writes its first argument to "given" before it exits or is killed, which shows
    // the address arrived whole as one argument, fragment included.
    if (*GetParam().opener) {
        QFile given(bin.filePath(QStringLiteral("given")));
        ASSERT_TRUE(given.open(QIODevice::ReadOnly));
        EXPECT_EQ(given.readAll(), "file:///usr/share/lumadex/help/help.html#start\n") << "one argument, as given";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Openers, DesktopOpener,
    ::testing::Values(OpenerCase{"missing", ""},
                      OpenerCase{"failing", "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/given\"\nexit 3\n"},
                      OpenerCase{"killed", "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/given\"\nkill -9 $$\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
