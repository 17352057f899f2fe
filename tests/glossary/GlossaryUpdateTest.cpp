// messages and progress window.
// Merging update files into the glossary: the merge rules, the bad files, and the File menu's Update with its
#include "platform/Version.h"
#include "glossary/GlossaryUpdate.h"
#include "glossary/UpdateImport.h"
#include "glossary/UpdateProgressDialog.h"

#include "Fixtures.h"
#include "GlossaryFixture.h"
#include "TestPlatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressBar>
#include <QTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Outcome = UpdateResult::Outcome;

// The glossary's own tarot layout; most update files in these tests are built with the same three
// columns.
const char* const GlossaryTable = "CREATE TABLE tarot (\"Key\" TEXT, Link TEXT, Names TEXT)";
// Pages are keyed by link, and Body is a blob holding the entry's HTML.
const char* const PagesTable = "CREATE TABLE pages (Link TEXT PRIMARY KEY, Body BLOB NOT NULL)";

// Each test starts with a glossary of two entries, Cups and Wands, in a temporary program folder.
// Only l:cups has a page.
class GlossaryUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed first, so the messages and file dialogs of the code under test are recorded
        // rather than shown.
        test::InstallRecordingPlatform();
        test::ExecSql(glossary, {GlossaryTable, PagesTable, "INSERT INTO tarot VALUES ('Cups', 'l:cups', 'astro')",
                                 "INSERT INTO tarot VALUES ('Wands', 'l:wands', 'astro')",
                                 "INSERT INTO pages VALUES ('l:cups', 'old cups page')"});
    }
    // Path of a named file inside this test's program folder.
    QString file(const char* name) const { return folder.file(QLatin1String(name)); }

    test::TempProgramFolder folder;
    // folder is declared before glossary, so it already exists when glossary's path is taken from
    // it.
    const QString glossary = folder.file(QStringLiteral("tarot.dll"));
    // The glossary's rows, as GlossaryRows reports them, before any merge. Each check compares
    // against this list plus whatever a case adds.
    const QStringList before{QStringLiteral("Cups|l:cups|astro"), QStringLiteral("Wands|l:wands|astro")};
};

// One update file, and what merging it into a copy of the glossary must yield.
struct MergeCase {
    const char* name;
    std::vector<const char*> update; // SQL that builds the update file
    Outcome outcome;
    // These rows keep the update's order and are appended after the glossary's own rows.
    QStringList added; // rows that join the glossary, in order
};

TEST_F(GlossaryUpdateTest, MergeAddsRowsWhoseLinkIsNewAndStopsAtAWronglyMarkedRow) {
    // In the first case, l:swords is new and joins. Swords again repeats a link from earlier in
    // the same update and is skipped, and Other name reuses the known l:cups and is skipped. Cups
    // with l:cups-2 joins because only the link decides, and L:CUPS joins because links compare
    // case-sensitively. In the second case, a row marked Astro rather than astro stops the merge
    // with WrongFile, but the two rows before it stay. A NULL mark is also WrongFile, while a
    // table with no Names column counts as marked astro.
    const MergeCase cases[] = {
        {"new links, a repeated link, a known link and a known key",
         {GlossaryTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')",
          "INSERT INTO tarot VALUES ('Swords again', 'l:swords', 'astro')",
          "INSERT INTO tarot VALUES ('Other name', 'l:cups', 'astro')",
          "INSERT INTO tarot VALUES ('Cups', 'l:cups-2', 'astro')",
          "INSERT INTO tarot VALUES ('Case', 'L:CUPS', 'astro')"},
         Outcome::Merged,
         {"Swords|l:swords|astro", "Cups|l:cups-2|astro", "Case|L:CUPS|astro"}},
        {"third row marked otherwise",
         {GlossaryTable, "INSERT INTO tarot VALUES ('A', 'l:a', 'astro')",
          "INSERT INTO tarot VALUES ('B', 'l:b', 'astro')", "INSERT INTO tarot VALUES ('C', 'l:c', 'Astro')",
          "INSERT INTO tarot VALUES ('D', 'l:d', 'astro')"},
         Outcome::WrongFile,
         {"A|l:a|astro", "B|l:b|astro"}},
        {"an empty mark is no mark",
         {GlossaryTable, "INSERT INTO tarot VALUES ('A', 'l:a', NULL)"},
         Outcome::WrongFile,
         {}},
        {"no Names field counts as marked",
         {"CREATE TABLE tarot (\"Key\" TEXT, Link TEXT)", "INSERT INTO tarot VALUES ('A', 'l:a')"},
         Outcome::Merged,
         {"A|l:a|astro"}},
        {"no Link field",
         {"CREATE TABLE tarot (\"Key\" TEXT, Names TEXT)", "INSERT INTO tarot VALUES ('A', 'astro')"},
         Outcome::MissingField,
         {}},
        {"no Key field",
         {"CREATE TABLE tarot (Link TEXT, Names TEXT)", "INSERT INTO tarot VALUES ('l:a', 'astro')"},
         Outcome::MissingField,
         {}},
        {"empty table", {GlossaryTable}, Outcome::NothingToUpdate, {}},
        {"no tarot table", {"CREATE TABLE other (x)"}, Outcome::NothingToUpdate, {}},
    };
    // Each case works on its own copy of the glossary in a fresh folder, so no case sees rows from
    // another.
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempProgramFolder fresh;
        const QString target = fresh.file(QStringLiteral("tarot.dll"));
        QFile::copy(glossary, target);
        const QString update = fresh.file(QStringLiteral("update.dll"));
        // Each statement runs as its own ExecSql call, in order.
        for (const char* sql : c.update)
            test::ExecSql(update, {sql});
        const UpdateResult result = MergeGlossaryUpdate(update, target);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.added, c.added.size());
        // The glossary's original rows are unchanged, and only the expected rows are appended
        // after them.
        EXPECT_EQ(test::GlossaryRows(target), before + c.added);
    }
}

// A plain text file, an empty file and a missing file all report NothingToUpdate and leave the
// glossary unchanged.
TEST_F(GlossaryUpdateTest, FilesThatAreNoUpdateChangeNothing) {
    test::WriteBytes(file("text.dll"), "This is a plain text file, not a database.");
    test::WriteBytes(file("empty.dll"), "");
    for (const char* name : {"text.dll", "empty.dll", "missing.dll"}) {
        EXPECT_EQ(MergeGlossaryUpdate(file(name), glossary).outcome, Outcome::NothingToUpdate) << name;
        EXPECT_EQ(test::GlossaryRows(glossary), before) << name;
    }
    // Merging the glossary into itself counts as Merged with zero added, because every link is
    // already known.
    const UpdateResult itself = MergeGlossaryUpdate(glossary, glossary);
    EXPECT_EQ(itself.outcome, Outcome::Merged);
    EXPECT_EQ(itself.added, 0);
    EXPECT_EQ(test::GlossaryRows(glossary), before);
}

TEST_F(GlossaryUpdateTest, AGlossaryThatCannotBeReadOrWrittenIsReportedAndKeptWhole) {
    // Two rows to merge; the strict glossary below rejects the second through a CHECK constraint.
    test::ExecSql(file("update.dll"), {GlossaryTable, "INSERT INTO tarot VALUES ('A', 'l:a', 'astro')",
                                       "INSERT INTO tarot VALUES ('Boom', 'l:boom', 'astro')"});
    // A glossary that refuses the second row: the first must not stay behind either.
    test::ExecSql(file("strict.dll"),
                  {"CREATE TABLE tarot (\"Key\" TEXT CHECK (\"Key\" <> 'Boom'), Link TEXT, Names TEXT)"});
    // The merge must be all or nothing. When Boom is refused, A is undone too, added is 0 and a
    // reason is given.
    const UpdateResult refused = MergeGlossaryUpdate(file("update.dll"), file("strict.dll"));
    EXPECT_EQ(refused.outcome, Outcome::GlossaryFailed);
    EXPECT_EQ(refused.added, 0);
    EXPECT_FALSE(refused.reason.isEmpty());
    EXPECT_EQ(test::GlossaryRows(file("strict.dll")), QStringList());

    // A glossary that is not a database and one that does not exist both report GlossaryFailed.
    test::WriteBytes(file("broken.dll"), "not a database at all");
    EXPECT_EQ(MergeGlossaryUpdate(file("update.dll"), file("broken.dll")).outcome, Outcome::GlossaryFailed);
    EXPECT_EQ(MergeGlossaryUpdate(file("update.dll"), file("absent.dll")).outcome, Outcome::GlossaryFailed);
}

TEST_F(GlossaryUpdateTest, PagesOfNewEntriesComeAlongAndKnownPagesStay) {
    // Swords and Coins are new and Cups is known. The update's own l:cups page must not replace
    // the glossary's, and l:other belongs to no new term, so it must not be copied.
    test::ExecSql(file("update.dll"),
                  {GlossaryTable, PagesTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')",
                   "INSERT INTO tarot VALUES ('Coins', 'l:coins', 'astro')",
                   "INSERT INTO tarot VALUES ('Cups', 'l:cups', 'astro')",
                   "INSERT INTO pages VALUES ('l:swords', 'new swords page')",
                   "INSERT INTO pages VALUES ('l:cups', 'a stranger''s cups page')",
                   "INSERT INTO pages VALUES ('l:other', 'a page of no new term')"});
    // Swords and Coins are added. Coins has no page in the update, so only the swords page
    // arrives.
    EXPECT_EQ(MergeGlossaryUpdate(file("update.dll"), glossary).added, 2);
    QStringList pages;
    sqlite3* db = nullptr;
    // The pages table is read straight from the file, sorted by link, as link=body strings.
    sqlite3_open(glossary.toUtf8().constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT Link, CAST(Body AS TEXT) FROM pages ORDER BY Link", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        pages << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + QLatin1Char('=') +
                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(pages, QStringList({"l:cups=old cups page", "l:swords=new swords page"}));
}

TEST_F(GlossaryUpdateTest, AHugeUpdateMergesCompletely) {
    // A recursive CTE builds 100,000 rows, Term 1 to Term 100000 with links l:t1 to l:t100000.
    // None of these links is already in the glossary.
    test::ExecSql(file("huge.dll"), {GlossaryTable, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                    "WHERE i < 100000) INSERT INTO tarot SELECT 'Term ' || i, "
                                                    "'l:t' || i, 'astro' FROM n"});
    const UpdateResult result = MergeGlossaryUpdate(file("huge.dll"), glossary);
    EXPECT_EQ(result.outcome, Outcome::Merged);
    EXPECT_EQ(result.added, 100000);
    const QStringList rows = test::GlossaryRows(glossary);
    // Two original rows plus 100,000 added. Checking the last row shows the order holds to the
    // very end.
    ASSERT_EQ(rows.size(), 100002);
    EXPECT_EQ(rows.last(), QStringLiteral("Term 100000|l:t100000|astro"));
}

TEST_F(GlossaryUpdateTest, UpdateCommandTellsTheOutcome) {
    // One file per outcome: good merges, wrong carries the zodiac mark, nolink lacks a Link
    // column, and text is not a database.
    test::ExecSql(file("good.dll"), {GlossaryTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')"});
    test::ExecSql(file("wrong.dll"), {GlossaryTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'zodiac')"});
    test::ExecSql(file("nolink.dll"), {"CREATE TABLE tarot (\"Key\" TEXT)", "INSERT INTO tarot VALUES ('Swords')"});
    test::WriteBytes(file("text.dll"), "plain text");
    // Message texts use \r as their line break.
    const QString success = QStringLiteral("Dirav Urazevedoz Successfully Updated\rPlease restart dictionary ");
    const struct {
        const char* chosen;
        QString message;
        int ticks; // of the progress window; 0 when it must not open
    } cases[] = {
        {"", QString(), 0}, // cancelled
        {"text.dll", QStringLiteral("There is nothing to Update"), 0},
        {"wrong.dll", QStringLiteral("This is the wrong file! Lookup online help"), 0},
        {"nolink.dll",
         QStringLiteral("This update file has no Key or Link field in its tarot table.\rNothing was added."), 0},
        {"good.dll", success, 51},
        {"tarot.dll", success, 51},
    };
    // The cases share one glossary. good.dll adds Swords, and the later tarot.dll case merges the
    // glossary into itself. Both report success and run the progress window for 51 ticks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        test::InstallRecordingPlatform();
        // The recorder answers the file dialog with this path; an empty answer means no file was
        // chosen.
        test::recorder().openAnswers.push_back(*c.chosen ? file(c.chosen) : QString());
        int ticks = 0;
        bool repainted = false;
        // Armed before the command runs, so the callback is already queued when the progress
        // window shows.
        test::DriveProgressWindowWhenShown(&ticks);
        // The callback only flags that a repaint was asked for. The test expects that on success
        // and never otherwise.
        RunGlossaryUpdate(nullptr, [&] { repainted = true; });
        QCoreApplication::processEvents(); // let the driver run when no progress window opened
        // Exactly one file dialog per run, offering update .dll files first.
        ASSERT_EQ(test::recorder().dialogs.size(), 1u);
        EXPECT_EQ(test::recorder().dialogs[0].filter, QStringLiteral("Glossary update files (*.dll);;All files (*)"));
        EXPECT_EQ(test::recorder().messageTexts(), c.message.isNull() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(repainted, c.ticks > 0);
    }
    // Across all cases only Swords joined, and only once, because the tarot.dll case added
    // nothing.
    EXPECT_EQ(test::GlossaryRows(glossary), before + QStringList{QStringLiteral("Swords|l:swords|astro")});
}

// When the glossary file is damaged, the only message is a failure with an exclamation icon, never
// the success text.
TEST_F(GlossaryUpdateTest, UpdateCommandNeverClaimsSuccessWhenTheGlossaryFails) {
    test::ExecSql(file("good.dll"), {GlossaryTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')"});
    QFile::remove(glossary);
    test::WriteBytes(glossary, "damaged");
    test::recorder().openAnswers.push_back(file("good.dll"));
    RunGlossaryUpdate(nullptr, {});
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_TRUE(test::recorder().messages[0].text.startsWith(
        QStringLiteral("The glossary tarot.dll could not be read or written, so nothing was added.\r")));
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
}

// The bar runs from 0 to 50 on a 100 ms timer in a modal window titled with the program name.
TEST(ProgressWindow, RunsFiftyOneTicksOfATenthOfASecondThenCloses) {
    UpdateProgressDialog progress;
    progress.show();
    EXPECT_EQ(progress.windowTitle(), QLatin1String(ProgramTitle));
    EXPECT_TRUE(progress.isModal());
    EXPECT_EQ(progress.Timer1->interval(), 100);
    EXPECT_TRUE(progress.Timer1->isActive());
    EXPECT_EQ(progress.PB->maximum(), 50);
    // Fifty ticks fill the bar to its maximum while the window stays up.
    for (int tick = 1; tick <= 50; ++tick)
        progress.Timer1_Timer();
    EXPECT_EQ(progress.PB->value(), 50);
    EXPECT_TRUE(progress.isVisible());
    // The fifty-first tick closes the window, hides the bar, stops the timer and resets the count
    // to 0.
    progress.Timer1_Timer();
    EXPECT_FALSE(progress.isVisible());
    EXPECT_FALSE(progress.PB->isVisibleTo(&progress));
    EXPECT_FALSE(progress.Timer1->isActive());
    EXPECT_EQ(progress.ProgressCount, 0);
}

} // namespace
} // namespace lumadex
