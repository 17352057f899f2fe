/*
 * Tests the goal store functions, which share one goal table returned by GoalTable() and the
 * goals.txt file in the program folder. LoadGoals fills the table from the file. AppendGoal and
 * UpdateGoal are followed by SaveGoals to reach the file, while MarkGoalsAchieved and RemoveGoals
 * write at once, and when that write fails neither the file nor the table changes. Each line holds
 * a quoted name, #-wrapped dates, a quoted description, an #TRUE# or #FALSE# flag and a
 * percentage, and ends in CRLF. A file that loaded only in part is copied aside before it is first
 * rewritten, and a file that cannot be read at all is never rewritten.
 */
#include "goals/GoalsFile.h"

#include "Fixtures.h"
#include "TestPlatform.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Status = GoalFileResult::Status;

// Returns "<missing>" rather than an empty array when the file cannot be opened, so a missing file
// and an empty file compare differently.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList names() {
    QStringList result;
    for (const GoalRecord& goal : GoalTable())
        result << goal.GoalName;
    return result;
}

// SetUp clears the shared table because it outlives each test. GoalsFilePath() later equals path,
// which shows the store works inside this temporary folder.
class GoalStore : public testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        GoalTable().clear();
    }
    test::TempProgramFolder folder;
    const QString path = folder.file("goals.txt");

    // Appends goals named "Goal 0", "Goal 1" and so on, then saves them, so the file exists with
    // that many lines before the test goes on.
    void addGoals(int count) {
        for (int i = 0; i < count; ++i)
            AppendGoal(QStringLiteral("Goal %1").arg(i), QDate(2026, 1, 1), QDate(2026, 2, 1), "");
        ASSERT_TRUE(SaveGoals().ok());
    }
};

TEST_F(GoalStore, NoFileMeansNoGoalsAndTheFirstSaveCreatesOneLine) {
    EXPECT_TRUE(LoadGoals().ok());
    EXPECT_FALSE(HasGoals());
    EXPECT_TRUE(SaveGoals().ok());
    // With nothing to write, no file is created. Compare the end of
    // RemovingGoalsRewritesOnceAndReloads, where an emptied table leaves an existing empty file.
    EXPECT_FALSE(QFile::exists(path)) << "an empty table leaves the file alone";

    AppendGoal("Learn, then teach", QDate(2026, 6, 1), QDate(2026, 6, 8), "first\r\nsecond");
    ASSERT_TRUE(SaveGoals().ok());
    // The comma inside the quoted name is kept as text, and the description's CRLF is written as
    // it is inside its quotes. A new goal starts at #FALSE# and 0.
    EXPECT_EQ(readBytes(path), "\"Learn, then teach\",#2026-06-01#,#2026-06-08#,\"first\r\nsecond\",#FALSE#,0\r\n");
    ASSERT_TRUE(LoadGoals().ok());
    ASSERT_EQ(GoalTable().size(), 1u);
    EXPECT_EQ(GoalTable()[0],
              (GoalRecord{"Learn, then teach", QDate(2026, 6, 1), QDate(2026, 6, 8), "first\r\nsecond", false, 0}));
    EXPECT_EQ(GoalsFilePath(), path);
}

TEST_F(GoalStore, UpdateKeepsTheAchievedFlagAndMarkingSaves) {
    addGoals(3);
    ASSERT_TRUE(MarkGoalsAchieved({0, 2}).ok());
    ASSERT_TRUE(LoadGoals().ok());
    EXPECT_TRUE(GoalTable()[0].Achieved);
    EXPECT_FALSE(GoalTable()[1].Achieved);
    EXPECT_TRUE(GoalTable()[2].Achieved);

    // UpdateGoal takes the new fields and the percentage 60, but leaves Achieved as it was, so the
    // reload still shows true.
    UpdateGoal(0, "Renamed", QDate(2026, 3, 1), QDate(2026, 3, 5), "new", 60);
    ASSERT_TRUE(SaveGoals().ok());
    ASSERT_TRUE(LoadGoals().ok());
    EXPECT_EQ(GoalTable()[0], (GoalRecord{"Renamed", QDate(2026, 3, 1), QDate(2026, 3, 5), "new", true, 60}));
}

TEST_F(GoalStore, RemovingGoalsRewritesOnceAndReloads) {
    addGoals(5);
    // The indexes are given out of order and refer to positions before any removal: removing 3 and
    // 1 from five goals leaves 0, 2 and 4.
    ASSERT_TRUE(RemoveGoals({3, 1}).ok());
    EXPECT_EQ(names(), QStringList({"Goal 0", "Goal 2", "Goal 4"}));

    ASSERT_TRUE(RemoveGoals({0, 1, 2}).ok());
    EXPECT_FALSE(HasGoals());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readBytes(path), QByteArray());
}

// A file that could not be read in full: the readable goals are loaded, the file stays as it was until the
// next rewrite, which first keeps it as goals.txt.bak (or the next free backup name).
TEST_F(GoalStore, DamagedFileIsKeptAsABackupBeforeTheFirstRewrite) {
    const QByteArray damaged = "\"Kept\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n"
                               "\"Lost?\",#2026-13-01#,#2026-01-05#,\"\",#FALSE#,0\r\n";
    test::WriteBytes(path, damaged);
    // The name goals.txt.bak is already taken here, so this older backup must survive and the copy
    // has to go to .bak.2.
    test::WriteBytes(path + ".bak", "an older backup");

    const GoalFileResult loaded = LoadGoals();
    EXPECT_EQ(loaded.status, Status::Damaged);
    EXPECT_EQ(loaded.line, 2);
    EXPECT_EQ(loaded.detail, "the starting date is not a valid date written #yyyy-mm-dd#");
    EXPECT_EQ(names(), QStringList({"Kept"}));
    // Loading alone leaves the damaged bytes on disk untouched.
    EXPECT_EQ(readBytes(path), damaged);

    AppendGoal("New", QDate(2026, 2, 1), QDate(2026, 2, 3), "");
    const GoalFileResult saved = SaveGoals();
    EXPECT_TRUE(saved.ok());
    EXPECT_EQ(saved.backupPath, path + ".bak.2");
    EXPECT_EQ(readBytes(path + ".bak.2"), damaged);
    EXPECT_EQ(readBytes(path + ".bak"), "an older backup");

    // The file is whole again: later rewrites make no further copies.
    ASSERT_TRUE(LoadGoals().ok());
    EXPECT_EQ(names(), QStringList({"Kept", "New"}));
    // After that rewrite the file loads cleanly, so the next rewrite reports no backupPath.
    EXPECT_TRUE(RemoveGoals({0}).backupPath.isEmpty());
    EXPECT_FALSE(QFile::exists(path + ".bak.3"));
}

TEST_F(GoalStore, RemovingFromADamagedFileAlsoKeepsItFirst) {
    const QByteArray damaged = "\"A\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n\"B\",#2026-01-01#";
    test::WriteBytes(path, damaged);
    EXPECT_EQ(LoadGoals().status, Status::Damaged);
    const GoalFileResult removed = RemoveGoals({0});
    EXPECT_TRUE(removed.ok());
    // backupPath names the file that now holds the damaged bytes, while the main file is rewritten
    // with no goals.
    EXPECT_EQ(readBytes(removed.backupPath), damaged);
    EXPECT_EQ(readBytes(path), QByteArray());
}

TEST_F(GoalStore, AFileThatCannotBeReadIsNeverOverwritten) {
    QDir().mkdir(path); // a folder in place of the file: it exists but cannot be read
    EXPECT_EQ(LoadGoals().status, Status::Unreadable);
    AppendGoal("New", QDate(2026, 2, 1), QDate(2026, 2, 3), "");
    // A file that could not be read is not copied aside first, so saving refuses with NotBackedUp
    // and the folder stays where it is.
    EXPECT_EQ(SaveGoals().status, Status::NotBackedUp);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(GoalStore, AFolderThatCannotBeWrittenLeavesFileAndTableAsTheyWere) {
    addGoals(2);
    const QByteArray before = readBytes(path);
    // A missing folder cannot take a file, whoever runs the test (root writes into read-only folders).
    const QString previous = ProgramFolder();
    // The program folder now points at a folder that does not exist, so every write fails.
    SetProgramFolder(folder.file("missing"));
    const GoalFileResult marked = MarkGoalsAchieved({1});
    EXPECT_EQ(marked.status, Status::NotWritten);
    EXPECT_FALSE(marked.detail.isEmpty());
    // The failed mark leaves the in-memory flag false as well, not only the file.
    EXPECT_FALSE(GoalTable()[1].Achieved);
    EXPECT_EQ(RemoveGoals({0}).status, Status::NotWritten);
    EXPECT_EQ(GoalTable().size(), 2u);
    // The real folder is restored before the file is read, so path refers to the original file
    // again.
    SetProgramFolder(previous);
    EXPECT_EQ(readBytes(path), before);
}

// One input for ValidateGoal and its expected message. An empty message means the goal is valid.
struct ValidationCase {
    const char* name;
    QDate start;
    QDate end;
    const char* description;
    const char* message;
};

class GoalValidation : public testing::TestWithParam<ValidationCase> {};

// The rules are checked in order: dates first, then a blank name, then double quotes. So an empty
// name with equal dates reports the date rule. A name made only of spaces passes the blank-name
// rule.
TEST_P(GoalValidation, FirstFailingRuleSpeaks) {
    const ValidationCase& c = GetParam();
    EXPECT_EQ(ValidateGoal(c.name, c.start, c.end, c.description), QString::fromUtf8(c.message));
}

const char* const DateRule = "Starting date can't be same or later than ending date.";
const char* const NameRule = "Goal name can't be blank.";
const char* const QuoteRule = "A goal's name and description can't contain double quotes (\"). Please use single "
                              "quotes instead.";

INSTANTIATE_TEST_SUITE_P(GoalStore, GoalValidation,
                         testing::Values(ValidationCase{"a", QDate(2026, 1, 1), QDate(2026, 1, 2), "", ""},
                                         ValidationCase{"   ", QDate(2026, 1, 1), QDate(2026, 1, 2), "", ""},
                                         ValidationCase{"a", QDate(2026, 1, 1), QDate(2026, 1, 1), "", DateRule},
                                         ValidationCase{"a", QDate(2026, 1, 2), QDate(2026, 1, 1), "", DateRule},
                                         ValidationCase{"", QDate(2026, 1, 1), QDate(2026, 1, 1), "", DateRule},
                                         ValidationCase{"", QDate(2026, 1, 1), QDate(2026, 1, 2), "", NameRule},
                                         ValidationCase{"say \"hi\"", QDate(2026, 1, 1), QDate(2026, 1, 2), "",
                                                        QuoteRule},
                                         ValidationCase{"a", QDate(2026, 1, 1), QDate(2026, 1, 2), "\"", QuoteRule}));

} // namespace
} // namespace lumadex
