/*
 * Exercises the settings store through GetSetting and SaveSetting. Keys never written give the
 * caller's default, and saved text reads back exactly as written. It also lands in an INI file
 * under a [Settings] group. A store that cannot be read or written leaves either defaults or the
 * values chosen in this run in use. storeFile gives the path QSettings resolves, so tests can read
 * or break that file. The parameterised suite moves the user-scope INI root, breaks the store one
 * of three ways and checks that the recording platform got exactly one exclamation message.
 */
#include "platform/SettingsStore.h"

#include "SmallFilesystem.h"
#include "TestPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// Returns the INI path QSettings resolves for user scope, with SettingsAppName() as both
// organisation and application; it follows any QSettings::setPath made before the call, and
// nothing is read or written through the probe.
QString storeFile() {
    QSettings probe(QSettings::IniFormat, QSettings::UserScope, SettingsAppName(), SettingsAppName());
    return probe.fileName();
}

TEST(SettingsStore, AbsentKeysGiveTheCallersDefault) {
    EXPECT_EQ(GetSetting(QStringLiteral("NeverWritten"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(QStringLiteral("NeverWritten"), QStringLiteral("False")), QStringLiteral("False"));
}

// Writing "true" after "True" must replace the value with the new case, and the raw file is then
// read so the check does not rest on what the process holds in memory.
TEST(SettingsStore, SavedValueReadsBackExactlyAndFromANewStore) {
    SaveSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("True"));
    EXPECT_EQ(GetSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("False")), QStringLiteral("True"));
    SaveSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("true"));
    EXPECT_EQ(GetSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("False")), QStringLiteral("true"))
        << "the store keeps the text as written; its reader compares it";

    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Settings]")) << text.constData();
    EXPECT_TRUE(text.contains("RunAtSysTray=true")) << text.constData();
}

// The store file is swapped for a directory at the same path, so GetSetting must give the default
// "0" rather than the earlier "2", while a later SaveSetting is still honoured for this run.
TEST(SettingsStore, UnreadableStoreYieldsDefaultsWithoutCrashing) {
    SaveSetting(QStringLiteral("Difficulty"), QStringLiteral("2"));
    const QString path = storeFile();
    QFile::remove(path);
    QDir().mkpath(path); // a folder where the file should be: nothing can be read or written
    EXPECT_EQ(GetSetting(QStringLiteral("Difficulty"), QStringLiteral("0")), QStringLiteral("0"));
    SaveSetting(QStringLiteral("Difficulty"), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(QStringLiteral("Difficulty"), QStringLiteral("0")), QStringLiteral("1"))
        << "a value chosen in this run stays in use when it cannot be saved";
    // Removes the directory so the store path is free again for later tests in the same process.
    QDir(path).removeRecursively();
}

// A store that cannot be written (a full disk, a folder where the file goes): the user is told once, and the
// values chosen in this run stay in use rather than falling back to the defaults.
struct UnwritableCase {
    // FullDisk and ReadOnlyHome need the mounted small filesystem; FolderInTheWay needs only a
    // temporary folder.
    enum class Way { FullDisk, ReadOnlyHome, FolderInTheWay };
    const char* name;
    Way way;
    bool keepsStoredValues; // the file itself can still be read
};

// previousRoot is computed at construction, before the test body calls setPath; two parent steps
// up from root/organisation/application.ini give the root, which TearDown puts back so later tests
// use the usual location.
class UnwritableSettings : public ::testing::TestWithParam<UnwritableCase> {
protected:
    void TearDown() override { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, previousRoot); }
    const QString previousRoot = QFileInfo(QFileInfo(storeFile()).path()).path();
};

TEST_P(UnwritableSettings, SayOnceThatPreferencesCannotBeSavedAndKeepTheValuesInUse) {
    test::InstallRecordingPlatform();
    test::SmallFilesystem disk;
    QTemporaryDir home;
    using Way = UnwritableCase::Way;
    const Way way = GetParam().way;
    // Only the two disk-based ways skip when the small filesystem cannot be mounted.
    if (way != Way::FolderInTheWay) {
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNotMounted();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, disk.path());
    } else {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    }
    // Taken after setPath, so it names the file under the new root.
    const QString store = storeFile();
    // One save that succeeds first creates the file, so each way breaks a store that already
    // exists.
    SaveSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("True"));
    ASSERT_TRUE(QFileInfo(store).isFile());
    if (way == Way::FullDisk) {
        ASSERT_TRUE(disk.fill());
    } else if (way == Way::ReadOnlyHome) {
        ASSERT_TRUE(disk.makeReadOnly());
    } else {
        QFile::remove(store);
        ASSERT_TRUE(QDir().mkpath(store));
    }

    // Two saves that both fail but give a single message show the warning is given once per run.
    SaveSetting(QStringLiteral("Difficulty"), QStringLiteral("2"));
    SaveSetting(QStringLiteral("TestType"), QStringLiteral("1"));
    ASSERT_EQ(test::recorder().messages.size(), 1u) << "said once, not at every save";
    // The two sentences are joined by a carriage return, and the path is shown with native
    // separators.
    EXPECT_EQ(test::recorder().messages[0].text,
              QStringLiteral("Your preferences cannot be saved: %1 cannot be written.\rThe choices you make stay in "
                             "use until Lumadex ends.")
                  .arg(QDir::toNativeSeparators(store)));
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(GetSetting(QStringLiteral("Difficulty"), QStringLiteral("0")), QStringLiteral("2"));
    EXPECT_EQ(GetSetting(QStringLiteral("TestType"), QStringLiteral("0")), QStringLiteral("1"));
    // Skipped for FolderInTheWay, where the file holding RunAtSysTray was deleted.
    if (GetParam().keepsStoredValues) {
        EXPECT_EQ(GetSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("False")), QStringLiteral("True"));
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, UnwritableSettings,
                         ::testing::Values(UnwritableCase{"full_disk", UnwritableCase::Way::FullDisk, true},
                                           UnwritableCase{"read_only_home", UnwritableCase::Way::ReadOnlyHome, true},
                                           UnwritableCase{"folder_in_the_way", UnwritableCase::Way::FolderInTheWay,
                                                          false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
