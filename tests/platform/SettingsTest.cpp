#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

QString storeFile() {
    QSettings probe(QSettings::IniFormat, QSettings::UserScope, SettingsAppName(), SettingsAppName());
    return probe.fileName();
}

TEST(SettingsStore, AbsentKeysGiveTheCallersDefault) {
    EXPECT_EQ(GetSetting(QStringLiteral("NeverWritten"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(QStringLiteral("NeverWritten"), QStringLiteral("False")), QStringLiteral("False"));
}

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

TEST(SettingsStore, UnreadableStoreYieldsDefaultsWithoutCrashing) {
    SaveSetting(QStringLiteral("Difficulty"), QStringLiteral("2"));
    const QString path = storeFile();
    QFile::remove(path);
    QDir().mkpath(path); // a folder where the file should be: nothing can be read or written
    EXPECT_EQ(GetSetting(QStringLiteral("Difficulty"), QStringLiteral("0")), QStringLiteral("0"));
    SaveSetting(QStringLiteral("Difficulty"), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(QStringLiteral("Difficulty"), QStringLiteral("0")), QStringLiteral("0"));
    QDir(path).removeRecursively();
}

} // namespace
