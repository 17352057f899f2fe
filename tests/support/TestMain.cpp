// The main of every test program: an application object, and a private settings and runtime folder so
// no test ever touches the real user's preferences.
#include "TestPlatform.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QLatin1String("/config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home.path() + QLatin1String("/runtime")).toUtf8());
    QDir().mkpath(home.path() + QLatin1String("/runtime"));
    QFile::setPermissions(home.path() + QLatin1String("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    lumadex::test::InstallRecordingPlatform();
    return RUN_ALL_TESTS();
}
