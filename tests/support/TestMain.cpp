// The main of every test program: an application object, and private settings, data, runtime and temporary folders,
// so no test touches the real user's preferences and test programs running side by side never see each
// other's temporary files.
#include "TestPlatform.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QLatin1String("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QLatin1String("/data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home.path() + QLatin1String("/runtime")).toUtf8());
    QDir().mkpath(home.path() + QLatin1String("/runtime"));
    QDir().mkpath(home.path() + QLatin1String("/tmp"));
    qputenv("TMPDIR", (home.path() + QLatin1String("/tmp")).toUtf8());
    QFile::setPermissions(home.path() + QLatin1String("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    lumadex::test::InstallRecordingPlatform();
    return RUN_ALL_TESTS();
}
