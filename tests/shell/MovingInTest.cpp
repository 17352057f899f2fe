// What the program writes for a user lives in the user's data folder; an earlier build's goals move in once.
#include "ShellFixture.h"

#include "GlossaryFixture.h"

#include "TestPlatform.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "glossary/core/GlossaryFiles.h"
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

// A file that cannot be opened reads as "<missing>". The cases use that marker as the expected
// content where no goals file may exist.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// One goals record each. Only their bytes are compared, so the earlier build's record and the
// user's own must simply differ.
const QByteArray EarlierGoals = "\"Major Arcana\",#2026-06-01#,#2026-06-11#,\"All 22\",#FALSE#,25\r\n";
const QByteArray UsersGoals = "\"Court cards\",#2026-06-20#,#2026-07-01#,\"\",#FALSE#,0\r\n";

// One first start of the program: where earlier goals lie, what the data folder holds, and what
// the start must leave and say.
struct MovingCase {
    const char* name;
    const char* earlierFile; // where an earlier build left goals.txt, under the program's root; "" for nowhere
    bool userHasGoals;       // the data folder holds a goals.txt already
    const char* userFolder;  // the data folder, under the user's folder; "blocked/lumadex" lies under a file
    // The exact bytes of the data folder's goals.txt after the first start, or "<missing>" when
    // none may exist.
    QByteArray userGoalsAfter;
    const char* message;    // the start of the one message; "" for none
    bool saysAgain = false; // the next start tries again, and says so again
};

class MovingInTest : public ShellTest, public ::testing::WithParamInterface<MovingCase> {};

// Each case builds an installed layout, starts the program twice, and checks what the first start
// copied and said and what the second start said.
TEST_P(MovingInTest, EarlierGoalsAreCopiedOnceAndNeverMoved) {
    const MovingCase& c = GetParam();
    // Laid out as installed: bin/ for the program, share/lumadex/ for the data, lib/lumadex/ where an earlier
    // install put the whole program folder.
    const QString root = folder.path();
    // mkpath also makes intermediate folders, so "share/lumadex" creates share first.
    for (const char* made : {"bin", "share/lumadex", "lib/lumadex"})
        ASSERT_TRUE(QDir(root).mkpath(QLatin1String(made)));
    // With bin/ as the program folder, goals beside the program are bin/goals.txt. An earlier
    // install's goals are under lib/lumadex.
    SetProgramFolder(root + QStringLiteral("/bin"));
    const QString userFolder = folder.userFolder() + QLatin1Char('/') + QLatin1String(c.userFolder);
    // Replaces the data folder TempProgramFolder set up for this fixture. Its destructor restores
    // the previous one afterwards.
    platform().userDataFolder = [userFolder] { return userFolder; };
    // A plain file named "blocked" stands where the data folder's parent would have to be, so
    // making "blocked/lumadex" fails and so does the copy.
    if (QLatin1String(c.userFolder).startsWith(QLatin1String("blocked"))) {
        ASSERT_TRUE(QDir().mkpath(folder.userFolder()));
        WriteBytes(folder.userFile(QStringLiteral("blocked")), "a file where a folder would have to go");
    }
    const QString earlier = root + QLatin1Char('/') + QLatin1String(c.earlierFile);
    // An empty `earlierFile` string means no earlier goals exist; only its first character is
    // tested.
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
        // The message names the earlier file in the platform's native separators, as the user
        // would see the path.
        EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(earlier))) << said[0].toStdString();
    } else {
        EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
        if (!c.userHasGoals) {
            // When there is nothing to copy and nothing already there, the start must not create
            // the data folder at all.
            EXPECT_FALSE(QFileInfo::exists(userFolder)) << "nothing to keep, so no folder is made";
        }
    }

    // The next start finds the user's goals (or, after a failure, tries again and says so again).
    app = std::make_unique<LumadexApp>([](QString&) -> GlossaryModule* { return nullptr; });
    // Forgets the first start's messages, so the count below sees only what the second start said.
    recorder().messages.clear();
    ASSERT_TRUE(app->start());
    // After a copy, the user's goals.txt exists, so the second start copies nothing and stays
    // silent. In the blocked case the folder still cannot be made, so the same message comes once
    // more.
    EXPECT_EQ(recorder().messages.size(), c.saysAgain ? 1u : 0u);
}

// In the second case the data folder lies two levels deep and does not exist yet, so the copy must
// create its parents. Test names come from the `name` field.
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

// An earlier build merged update files into the tarot.dll of its program folder.
struct MergedTermsCase {
    const char* name;
    const char* earlierFile;  // where the earlier tarot.dll lies, under the program's root
    QStringList earlierExtra; // its rows beyond the shipped glossary's, as "Key|Link"
    bool installed;           // share/lumadex holds the shipped glossary; else bin/ does (a build folder)
    bool userHasMergedTerms;  // the data folder holds merged terms already
    // Rows appear as "Key|Link|astro", as GlossaryRows reads them. An empty list means no merged
    // file may exist.
    QStringList mergedAfter;  // the user's merged rows after the start
    const char* message;      // the one message; "" for none
};

class MovingMergedTermsTest : public ShellTest, public ::testing::WithParamInterface<MergedTermsCase> {};

TEST_P(MovingMergedTermsTest, TheTermsTheShippedGlossaryLacksMoveInOnce) {
    const MergedTermsCase& c = GetParam();
    const QString root = folder.path();
    for (const char* made : {"bin", "lib/lumadex"})
        ASSERT_TRUE(QDir(root).mkpath(QLatin1String(made)));
    if (c.installed) {
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("share/lumadex")));
    }
    SetProgramFolder(root + QStringLiteral("/bin"));
    // Installed, the shipped glossary lies in share/lumadex. Otherwise it lies in bin/, the same
    // file as the earlier tarot.dll beside the program.
    const QString shipped =
        root + (c.installed ? QStringLiteral("/share/lumadex") : QStringLiteral("/bin")) + QStringLiteral("/tarot.dll");
    // Both files start with the same tables and the same two shipped rows. Only the extra rows
    // added below count as merged by the user.
    const char* shippedRows[] = {schema::TermsTable, schema::PagesTable,
                                 "INSERT INTO tarot VALUES ('Wands', 'l:wands', 'astro')",
                                 "INSERT INTO tarot VALUES ('Cups', 'l:cups', 'astro')"};
    const QString earlier = root + QLatin1Char('/') + QLatin1String(c.earlierFile);
    // In a build folder, `shipped` and `earlier` are one path. The set keeps it once, so the rows
    // are not inserted twice.
    for (const QString& file : QSet<QString>{shipped, earlier}) // one file in a build folder
        for (const char* sql : shippedRows)
            ExecSql(file, {sql});
    for (const QString& row : c.earlierExtra) {
        const QStringList fields = row.split(QLatin1Char('|'));
        Database db(earlier);
        Statement insert(db, "INSERT INTO tarot VALUES (?, ?, 'astro')");
        insert.bind(1, fields[0]).bind(2, fields[1]).run();
        Statement page(db, "INSERT INTO pages VALUES (?, 'page of ' || ?)");
        page.bind(1, fields[1]).bind(2, fields[0]).run();
    }
    const QString merged = folder.userFile(QStringLiteral("merged-terms.db"));
    if (c.userHasMergedTerms) {
        // The user's merged file gets its own row, Mine, so the checks can tell whether the start
        // left that file as it was.
        createMergedGlossary(merged);
        ExecSql(merged, {"INSERT INTO tarot VALUES ('Mine', 'l:mine', 'astro')"});
    }
    // Snapshots taken before the start. Comparing them afterwards shows the start only read both
    // files.
    const QByteArray shippedBefore = readBytes(shipped);
    const QByteArray earlierBefore = readBytes(earlier);

    ASSERT_TRUE(app->start());
    const QStringList said = recorder().messageTexts();
    if (*c.message) {
        ASSERT_EQ(said.size(), 1);
        // The template takes the earlier file as %1 and the merged file as %2, both in native
        // separators.
        EXPECT_EQ(said[0], QString::fromUtf8(c.message).arg(QDir::toNativeSeparators(earlier),
                                                            QDir::toNativeSeparators(merged)));
    } else {
        EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
    }
    if (c.mergedAfter.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(merged));
    } else {
        EXPECT_EQ(GlossaryRows(merged), c.mergedAfter);
        if (!c.userHasMergedTerms) {
            // Reading the shipped file together with the merged one finds "page of Swords", so the
            // pages rows moved along with their terms.
            EXPECT_EQ(GlossaryReader({shipped, merged}).page(QStringLiteral("l:swords")), QByteArray("page of Swords"));
        }
    }
    EXPECT_EQ(readBytes(shipped), shippedBefore);
    EXPECT_EQ(readBytes(earlier), earlierBefore);

    // A fresh application for the second start, with a loader that gives no module. Only start()
    // is exercised here.
    app = std::make_unique<LumadexApp>([](QString&) -> GlossaryModule* { return nullptr; });
    recorder().messages.clear();
    ASSERT_TRUE(app->start());
    EXPECT_TRUE(recorder().messages.empty()) << "said once";
}

// Singular and plural forms of the one message. The count and wording must match the number of
// rows moved.
const char* OneMoved = "1 glossary term you merged earlier was copied from %1 to %2, where Lumadex keeps them from "
                       "now on.\rThe old file stays where it was.";
const char* TwoMoved = "2 glossary terms you merged earlier were copied from %1 to %2, where Lumadex keeps them from "
                       "now on.\rThe old file stays where it was.";

// In a build folder the earlier and shipped files are the same, so nothing counts as merged. When
// the user already has merged terms, their file is kept and nothing is said.
INSTANTIATE_TEST_SUITE_P(
    Starts, MovingMergedTermsTest,
    ::testing::Values(
        MergedTermsCase{"beside_the_program",
                        "bin/tarot.dll",
                        {"Swords|l:swords"},
                        true,
                        false,
                        {"Swords|l:swords|astro"},
                        OneMoved},
        MergedTermsCase{"in_an_earlier_install",
                        "lib/lumadex/tarot.dll",
                        {"Swords|l:swords", "Coins|l:coins"},
                        true,
                        false,
                        {"Swords|l:swords|astro", "Coins|l:coins|astro"},
                        TwoMoved},
        MergedTermsCase{"nothing_merged_earlier", "bin/tarot.dll", {}, true, false, {}, ""},
        MergedTermsCase{"build_folder_reads_its_own", "bin/tarot.dll", {"Swords|l:swords"}, false, false, {}, ""},
        MergedTermsCase{
            "user_merged_already", "bin/tarot.dll", {"Swords|l:swords"}, true, true, {"Mine|l:mine|astro"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Creates a goal through the goals page's own buttons and checks where the file landed.
TEST_F(ShellTest, TheGoalsPageSavesIntoTheUsersDataFolderAndNothingBesideTheProgram) {
    app->showTutor();
    auto* goals = app->tutor()->findChild<GoalsTab*>();
    ASSERT_NE(goals, nullptr);
    goals->findChild<QPushButton*>(QStringLiteral("newGoalButton"))->click();
    QTest::keyClicks(goals->findChild<QLineEdit*>(QStringLiteral("goalName")), QStringLiteral("Learn the Cups"));
    goals->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    EXPECT_TRUE(recorder().messages.empty()) << recorder().messageTexts().join(QLatin1Char('|')).toStdString();
    // The saved record begins with the quoted goal name and a comma, the same layout as the
    // records above.
    EXPECT_TRUE(readBytes(folder.userFile(QStringLiteral("goals.txt"))).startsWith("\"Learn the Cups\","));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("goals.txt"))));
    // Neither the group nor others may read the data folder.
    EXPECT_EQ(QFileInfo(folder.userFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0)
        << "the data folder is the user's alone";
}

} // namespace
} // namespace lumadex::test
