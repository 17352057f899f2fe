// What the program writes for a user lives in the user's data folder; an earlier build's goals move in once.
#include "ShellFixture.h"

#include "QtPrinting.h"
#include "TestPlatform.h"
#include "goals/GoalsTab.h"
#include "platform/ProgramFolder.h"
#include "tutor/TutorWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QByteArray EarlierGoals = "\"Major Arcana\",#2026-06-01#,#2026-06-11#,\"All 22\",#FALSE#,25\r\n";
const QByteArray UsersGoals = "\"Court cards\",#2026-06-20#,#2026-07-01#,\"\",#FALSE#,0\r\n";

struct MovingCase {
    const char* name;
    const char* earlierFile; // where an earlier build left goals.txt, under the program's root; "" for nowhere
    bool userHasGoals;       // the data folder holds a goals.txt already
    const char* userFolder;  // the data folder, under the user's folder; "blocked/lumadex" lies under a file
    QByteArray userGoalsAfter;
    const char* message;    // the start of the one message; "" for none
    bool saysAgain = false; // the next start tries again, and says so again
};

class MovingInTest : public ShellTest, public ::testing::WithParamInterface<MovingCase> {};

TEST_P(MovingInTest, EarlierGoalsAreCopiedOnceAndNeverMoved) {
    const MovingCase& c = GetParam();
    // Laid out as installed: bin/ for the program, share/lumadex/ for the data, lib/lumadex/ where an earlier
    // install put the whole program folder.
    const QString root = folder.path();
    for (const char* made : {"bin", "share/lumadex", "lib/lumadex"})
        ASSERT_TRUE(QDir(root).mkpath(QLatin1String(made)));
    SetProgramFolder(root + QStringLiteral("/bin"));
    const QString userFolder = folder.userFolder() + QLatin1Char('/') + QLatin1String(c.userFolder);
    platform().userDataFolder = [userFolder] { return userFolder; };
    if (QLatin1String(c.userFolder).startsWith(QLatin1String("blocked"))) {
        ASSERT_TRUE(QDir().mkpath(folder.userFolder()));
        WriteBytes(folder.userFile(QStringLiteral("blocked")), "a file where a folder would have to go");
    }
    const QString earlier = root + QLatin1Char('/') + QLatin1String(c.earlierFile);
    if (*c.earlierFile)
        WriteBytes(earlier, EarlierGoals);
    const QString userGoals = userFolder + QStringLiteral("/goals.txt");
    if (c.userHasGoals) {
        ASSERT_TRUE(QDir().mkpath(userFolder));
        WriteBytes(userGoals, UsersGoals);
    }

    ASSERT_TRUE(app->start());
    EXPECT_EQ(readBytes(userGoals), c.userGoalsAfter);
    if (*c.earlierFile) {
        EXPECT_EQ(readBytes(earlier), EarlierGoals) << "the earlier file stays as it was";
    }
    const QStringList said = recorder().messageTexts();
    if (*c.message) {
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith(QString::fromUtf8(c.message))) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(earlier))) << said[0].toStdString();
    } else {
        EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
        if (!c.userHasGoals) {
            EXPECT_FALSE(QFileInfo::exists(userFolder)) << "nothing to keep, so no folder is made";
        }
    }

    // The next start finds the user's goals (or, after a failure, tries again and says so again).
    app = std::make_unique<LumadexApp>([](QString&) -> GlossaryModule* { return nullptr; });
    recorder().messages.clear();
    ASSERT_TRUE(app->start());
    EXPECT_EQ(recorder().messages.size(), c.saysAgain ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Starts, MovingInTest,
                         ::testing::Values(MovingCase{"beside_the_program", "bin/goals.txt", false, "lumadex",
                                                      EarlierGoals, "Your goals were copied from "},
                                           MovingCase{"in_an_earlier_install", "lib/lumadex/goals.txt", false,
                                                      "deep/new/lumadex", EarlierGoals, "Your goals were copied from "},
                                           MovingCase{"user_has_goals_already", "bin/goals.txt", true, "lumadex",
                                                      UsersGoals, ""},
                                           MovingCase{"no_earlier_goals", "", false, "lumadex", "<missing>", ""},
                                           MovingCase{"data_folder_cannot_be_made", "bin/goals.txt", false,
                                                      "blocked/lumadex", "<missing>", "Your goals in ", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, TheGoalsPageSavesIntoTheUsersDataFolderAndNothingBesideTheProgram) {
    app->showTutor();
    auto* goals = app->tutor()->findChild<GoalsTab*>();
    ASSERT_NE(goals, nullptr);
    goals->findChild<QPushButton*>(QStringLiteral("newGoalButton"))->click();
    QTest::keyClicks(goals->findChild<QLineEdit*>(QStringLiteral("goalName")), QStringLiteral("Learn the Cups"));
    goals->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    EXPECT_TRUE(recorder().messages.empty()) << recorder().messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(readBytes(folder.userFile(QStringLiteral("goals.txt"))).startsWith("\"Learn the Cups\","));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("goals.txt"))));
    EXPECT_EQ(QFileInfo(folder.userFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0)
        << "the data folder is the user's alone";
}

} // namespace
} // namespace lumadex::test
