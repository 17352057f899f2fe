/*
 * Checks GoalsFile, which loads goals from one text file and writes every change straight back to
 * it. Each goal is one CRLF-terminated line: quoted name, dates between hashes, quoted
 * description, a hashed TRUE or FALSE, and a percentage. After a partial read, the lines that
 * could not be read are carried behind the written goals. The original file is first copied to a
 * free backup name. Failed writes leave both the file and the in-memory list unchanged.
 * validateGoal's messages are checked at the end.
 */
#include "goals/core/GoalsFile.h"

#include "Fixtures.h"
#include "GoalPrinting.h"
#include "SmallFilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace lumadex {
namespace {

using Status = GoalFileResult::Status;

// Returns the marker "<missing>" when the file cannot be opened. A missing file then never equals
// an expected content, not even the empty one.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Each test gets a fresh temporary folder with a GoalsFile on goals/goals.txt inside it. SetUp
// creates the folder; the file itself is not created.
class GoalStore : public testing::Test {
protected:
    QTemporaryDir dir;
    const QString folder = dir.filePath("goals"); // a folder of its own, so a test can take it away
    const QString path = folder + "/goals.txt";
    GoalsFile goals{path};

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }

    // Each add writes the file, so after this call the file holds count goals. All of them share
    // the same dates and have an empty description.
    void addGoals(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(goals.add(QStringLiteral("Goal %1").arg(i), QDate(2026, 1, 1), QDate(2026, 2, 1), "").ok());
    }

    QStringList names() const {
        QStringList result;
        for (const Goal& goal : goals.goals())
            result << goal.name;
        return result;
    }
};

// Each change the goals page can make, on a file that holds at least two goals.
struct Change {
    const char* name;
    // Runs one change on the given file and returns its result. The update and mark cases assume
    // the goal indices they use exist.
    std::function<GoalFileResult(GoalsFile&)> make;
};

// update targets index 1 and mark and remove target index 0, so every file these run on needs at
// least two goals.
const auto EveryChange = testing::Values(
    Change{"add", [](GoalsFile& g) { return g.add("Third", QDate(2026, 7, 1), QDate(2026, 7, 9), "x"); }},
    Change{"update",
           [](GoalsFile& g) {
               return g.update(1, {"Renamed", QDate(2026, 6, 20), QDate(2026, 7, 2), "", false, 50});
           }},
    Change{"mark", [](GoalsFile& g) { return g.markAchieved({0}); }},
    Change{"remove", [](GoalsFile& g) { return g.remove({0}); }});

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// Names each instantiated case after its change, for example "add".
std::string changeName(const testing::TestParamInfo<Change>& info) {
    return info.param.name;
}

// A missing file loads as an empty list without error.
TEST_F(GoalStore, NoFileMeansNoGoalsAndTheFirstSaveCreatesOneLine) {
    EXPECT_TRUE(goals.load().ok());
    EXPECT_TRUE(goals.isEmpty());
    EXPECT_TRUE(goals.save().ok());
    EXPECT_FALSE(QFile::exists(path)) << "an empty list leaves the file alone";

    // The description's CRLF is written inside the quotes as it is, and reading it back yields the
    // same Goal.
    ASSERT_TRUE(goals.add("Learn, then teach", QDate(2026, 6, 1), QDate(2026, 6, 8), "first\r\nsecond").ok());
    EXPECT_EQ(readBytes(path), "\"Learn, then teach\",#2026-06-01#,#2026-06-08#,\"first\r\nsecond\",#FALSE#,0\r\n");
    GoalsFile reread(path);
    ASSERT_TRUE(reread.load().ok());
    ASSERT_EQ(reread.goals().size(), 1u);
    EXPECT_EQ(reread.goals()[0],
              (Goal{"Learn, then teach", QDate(2026, 6, 1), QDate(2026, 6, 8), "first\r\nsecond", false, 0}));
}

TEST_F(GoalStore, UpdateKeepsTheAchievedFlagAndMarkingSaves) {
    addGoals(3);
    // markAchieved takes a list of indices and writes the file; the reload shows flags set on
    // goals 0 and 2 only.
    ASSERT_TRUE(goals.markAchieved({0, 2}).ok());
    ASSERT_TRUE(goals.load().ok());
    EXPECT_TRUE(goals.goals()[0].achieved);
    EXPECT_FALSE(goals.goals()[1].achieved);
    EXPECT_TRUE(goals.goals()[2].achieved);

    // The achieved flag passed to update is ignored, and the file's true flag stays. The other
    // fields, including the percentage, are replaced.
    ASSERT_TRUE(goals.update(0, {"Renamed", QDate(2026, 3, 1), QDate(2026, 3, 5), "new", false, 60}).ok());
    ASSERT_TRUE(goals.load().ok());
    EXPECT_EQ(goals.goals()[0], (Goal{"Renamed", QDate(2026, 3, 1), QDate(2026, 3, 5), "new", true, 60}));
}

TEST_F(GoalStore, RemovingGoalsRewritesTheFileWithoutThem) {
    addGoals(5);
    // The indices to remove need not be sorted.
    ASSERT_TRUE(goals.remove({3, 1}).ok());
    EXPECT_EQ(names(), QStringList({"Goal 0", "Goal 2", "Goal 4"}));

    ASSERT_TRUE(goals.remove({0, 1, 2}).ok());
    EXPECT_TRUE(goals.isEmpty());
    // Removing every goal leaves an existing zero-byte file. An empty save on a missing file
    // creates nothing.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readBytes(path), QByteArray());
}

// Two files side by side do not share their goals.
TEST_F(GoalStore, EachFileKeepsItsOwnGoals) {
    addGoals(2);
    GoalsFile other(dir.filePath("other.txt"));
    ASSERT_TRUE(other.add("Elsewhere", QDate(2026, 1, 1), QDate(2026, 1, 2), "").ok());
    EXPECT_EQ(names(), QStringList({"Goal 0", "Goal 1"}));
    ASSERT_TRUE(goals.load().ok());
    EXPECT_EQ(names(), QStringList({"Goal 0", "Goal 1"}));
    EXPECT_EQ(other.goals().size(), 1u);
}

// A file that could not be read in full: the readable goals are loaded, the file stays as it was until the
// next rewrite, which first keeps it as goals.txt.bak (or the next free backup name).
TEST_F(GoalStore, DamagedFileIsKeptAsABackupBeforeTheFirstRewrite) {
    // The second line's month of 13 makes the read stop there.
    const QByteArray damaged = "\"Kept\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n"
                               "\"Lost?\",#2026-13-01#,#2026-01-05#,\"\",#FALSE#,0\r\n";
    test::WriteBytes(path, damaged);
    test::WriteBytes(path + ".bak", "an older backup");

    // The line number counts from 1. Only the goals before the bad line are loaded, and loading
    // does not touch the file.
    const GoalFileResult loaded = goals.load();
    EXPECT_EQ(loaded.status, Status::Damaged);
    EXPECT_EQ(loaded.line, 2);
    EXPECT_EQ(loaded.detail, "the starting date is not a valid date written #yyyy-mm-dd#");
    EXPECT_EQ(names(), QStringList({"Kept"}));
    EXPECT_EQ(readBytes(path), damaged);

    const GoalFileResult saved = goals.add("New", QDate(2026, 2, 1), QDate(2026, 2, 3), "");
    EXPECT_TRUE(saved.ok());
    // The .bak name is already taken, so the copy goes to .bak.2 and the older backup keeps its
    // contents.
    EXPECT_EQ(saved.backupPath, path + ".bak.2");
    EXPECT_EQ(readBytes(path + ".bak.2"), damaged);
    EXPECT_EQ(readBytes(path + ".bak"), "an older backup");

    // Later rewrites in the same run make no further copies.
    EXPECT_TRUE(goals.remove({0}).backupPath.isEmpty());
    EXPECT_FALSE(QFile::exists(path + ".bak.3"));
}

// What could not be read stays in the file, after the goals that could, through every change; the goals read
// before it are written as the change leaves them.
class UnreadLines : public testing::TestWithParam<Change> {};

// The file holds two good goals, a blank line, a bad line, and then a line that is valid but comes
// after the bad one.
TEST_P(UnreadLines, StayInTheFileThroughEveryChange) {
    QTemporaryDir dir;
    const QString path = dir.filePath("goals.txt");
    const QByteArray unread = "\"Lost?\",#2026-13-01#,#2026-01-05#,\"\",#FALSE#,0\r\n"
                              "\"After it\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n";
    test::WriteBytes(path, "\"One\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n"
                           "\"Two\",#2026-02-01#,#2026-02-05#,\"\",#FALSE#,0\r\n\r\n" +
                               unread);
    GoalsFile goals(path);
    ASSERT_EQ(goals.load().status, Status::Damaged);

    ASSERT_TRUE(GetParam().make(goals).ok());
    const GoalList changed = goals.goals();
    // The unread part follows the last written goal line directly. The blank line is not carried,
    // and the valid line after the bad one stays among the unread text.
    EXPECT_TRUE(readBytes(path).endsWith("0\r\n" + unread)) << readBytes(path).toStdString();
    GoalsFile reread(path);
    const GoalFileResult again = reread.load();
    EXPECT_EQ(again.status, Status::Damaged);
    // The first unread line comes right after the written goals. So the reread stops there and
    // loads exactly the changed list, leaving out the valid line after it.
    EXPECT_EQ(again.line, int(changed.size()) + 1);
    EXPECT_EQ(reread.goals(), changed);
}

INSTANTIATE_TEST_SUITE_P(GoalStore, UnreadLines, EveryChange, changeName);

// A damaged file in the older code page: what could not be read is carried in UTF-8 like the rest, so the next
// read still understands every character.
TEST_F(GoalStore, UnreadLinesOfAnOlderCodePageAreKeptAsText) {
    // The second line is unreadable because of its flag value, not its encoding.
    test::WriteBytes(path, "\"Caf\xE9\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n"
                           "\"Th\xE9\",#2026-01-01#,#2026-01-05#,\"\",#MAYBE#,0\r\n");
    ASSERT_EQ(goals.load().status, Status::Damaged);
    ASSERT_TRUE(goals.add("New", QDate(2026, 2, 1), QDate(2026, 2, 3), "").ok());
    // The new goal goes after the loaded goals and before the unread line. Both old lines are
    // re-encoded to UTF-8.
    EXPECT_EQ(readBytes(path), "\"Caf\xC3\xA9\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n"
                               "\"New\",#2026-02-01#,#2026-02-03#,\"\",#FALSE#,0\r\n"
                               "\"Th\xC3\xA9\",#2026-01-01#,#2026-01-05#,\"\",#MAYBE#,0\r\n");
    ASSERT_EQ(goals.load().status, Status::Damaged);
    EXPECT_EQ(names(), QStringList({QStringLiteral("Caf\u00E9"), "New"}));
}

TEST_F(GoalStore, RemovingFromADamagedFileAlsoKeepsItFirst) {
    // The last line is cut short and has no line end.
    const QByteArray damaged = "\"A\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n\"B\",#2026-01-01#";
    test::WriteBytes(path, damaged);
    EXPECT_EQ(goals.load().status, Status::Damaged);
    const GoalFileResult removed = goals.remove({0});
    EXPECT_TRUE(removed.ok());
    EXPECT_EQ(readBytes(removed.backupPath), damaged);
    // The unread tail is written back exactly, with no line end added.
    EXPECT_EQ(readBytes(path), "\"B\",#2026-01-01#");
}

// A file saved by an editor that puts a byte-order mark first and wrote one character in Windows-1252.
TEST_F(GoalStore, AByteOrderMarkBeforeAnOlderCodePageReadsEveryGoal) {
    // The byte-order mark is skipped before the line is read.
    test::WriteBytes(path, "\xEF\xBB\xBF\"Caf\xE9 readings\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n"
                           "\"Swords\",#2026-02-01#,#2026-02-05#,\"\",#TRUE#,100\r\n");
    EXPECT_TRUE(goals.load().ok());
    EXPECT_EQ(names(), QStringList({QStringLiteral("Caf\u00E9 readings"), "Swords"}));
}

TEST_F(GoalStore, AFileThatCannotBeReadIsNeverOverwritten) {
    // The path exists but cannot be opened as a file.
    QDir().mkdir(path); // a folder in place of the file: it exists but cannot be read
    EXPECT_EQ(goals.load().status, Status::Unreadable);
    // No backup can be made of a file that could not be read, so the change is refused and the
    // goal is not kept in the list.
    EXPECT_EQ(goals.add("New", QDate(2026, 2, 1), QDate(2026, 2, 3), "").status, Status::NotBackedUp);
    EXPECT_TRUE(goals.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(GoalStore, AFolderThatCannotBeWrittenLeavesFileAndListAsTheyWere) {
    addGoals(2);
    const QByteArray before = readBytes(path);
    // A missing folder cannot take a file, whoever runs the test (root writes into read-only folders).
    ASSERT_TRUE(QDir().rename(folder, folder + "-away"));
    // Every change fails with a reason and leaves the list as it was: no flag is set, no goal is
    // added, renamed or removed.
    const GoalFileResult marked = goals.markAchieved({1});
    EXPECT_EQ(marked.status, Status::NotWritten);
    EXPECT_FALSE(marked.detail.isEmpty());
    EXPECT_FALSE(goals.goals()[1].achieved);
    EXPECT_EQ(goals.add("New", QDate(2026, 2, 1), QDate(2026, 2, 3), "").status, Status::NotWritten);
    EXPECT_EQ(goals.update(0, {"Renamed", QDate(2026, 3, 1), QDate(2026, 3, 5), "", false, 5}).status,
              Status::NotWritten);
    EXPECT_EQ(goals.remove({0}).status, Status::NotWritten);
    EXPECT_EQ(names(), QStringList({"Goal 0", "Goal 1"}));
    EXPECT_EQ(goals.goals()[0].achievedPercent, 0);
    ASSERT_TRUE(QDir().rename(folder + "-away", folder));
    // Once the folder is back, the file holds the same bytes as before the failed changes.
    EXPECT_EQ(readBytes(path), before);
}

// A full disk: every change fails with the system's reason, goals.txt keeps every byte it had, no stray file is
// left beside it, and the list stays as it was.
class GoalsOnAFullDisk : public testing::TestWithParam<Change> {};

TEST_P(GoalsOnAFullDisk, LeaveTheFileAsItWasAndSayWhy) {
    // The test is skipped where the small filesystem cannot be mounted.
    test::SmallFilesystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNotMounted();
    const QString path = disk.file("goals.txt");
    const QByteArray before = "\"Major Arcana\",#2026-06-01#,#2026-06-11#,\"All 22\",#FALSE#,25\r\n"
                              "\"Court cards\",#2026-06-20#,#2026-07-01#,\"\",#FALSE#,0\r\n";
    test::WriteBytes(path, before);
    GoalsFile goals(path);
    ASSERT_TRUE(goals.load().ok());
    const GoalList listed = goals.goals();
    // The disk is filled only after the load, so only the write meets the full disk.
    ASSERT_TRUE(disk.fill());

    const GoalFileResult result = GetParam().make(goals);
    EXPECT_EQ(result.status, Status::NotWritten);
    // The detail carries the system's own text for a full disk.
    EXPECT_TRUE(result.detail.contains("No space left on device")) << result.detail.toStdString();
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(goals.goals(), listed);
    // Only the filler and goals.txt are left, so a failed write leaves no other file behind.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList({"filler", "goals.txt"}));
}

INSTANTIATE_TEST_SUITE_P(GoalStore, GoalsOnAFullDisk, EveryChange, changeName);

// A damaged file on a full disk: its backup copy cannot be made, so nothing is changed and no empty copy is left.
TEST(GoalStoreOnAFullDisk, ADamagedFileIsNotTouchedWhenItsBackupDoesNotFit) {
    test::SmallFilesystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNotMounted();
    const QString path = disk.file("goals.txt");
    const QByteArray damaged = "\"Kept\",#2026-01-01#,#2026-01-05#,\"\",#FALSE#,0\r\n\"Cut\",#2026-01-01#";
    test::WriteBytes(path, damaged);
    GoalsFile goals(path);
    ASSERT_EQ(goals.load().status, Status::Damaged);
    ASSERT_TRUE(disk.fill());

    const GoalFileResult result = goals.add("New", QDate(2026, 2, 1), QDate(2026, 2, 3), "");
    // The failed backup stops the change before goals.txt is rewritten.
    EXPECT_EQ(result.status, Status::NotBackedUp);
    EXPECT_FALSE(result.detail.isEmpty());
    EXPECT_EQ(readBytes(path), damaged);
    // No partial backup file is left behind.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList({"filler", "goals.txt"}));
}

struct ValidationCase {
    const char* name;
    QDate start;
    QDate end;
    const char* description;
    const char* message;
};

void PrintTo(const ValidationCase& c, std::ostream* out) {
    *out << '"' << c.name << "\", \"" << c.description << '"';
}

class GoalValidation : public testing::TestWithParam<ValidationCase> {};

// An empty expected message means the goal is valid.
TEST_P(GoalValidation, FirstFailingRuleSpeaks) {
    const ValidationCase& c = GetParam();
    EXPECT_EQ(validateGoal(c.name, c.start, c.end, c.description), QString::fromUtf8(c.message));
}

const char* const DateRule = "Starting date can't be same or later than ending date.";
const char* const NameRule = "Goal name can't be blank.";
const char* const QuoteRule = "A goal's name and description can't contain double quotes (\"). Please use single "
                              "quotes instead.";

// The date rule is checked before the name rule: an empty name with equal dates reports the date
// rule. A name of spaces only passes, and a double quote fails in either the name or the
// description.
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
