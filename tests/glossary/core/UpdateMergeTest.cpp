// Merging update files into the glossary: the merge rules, the pages that come along, and the files that are no
// update or no glossary.
#include "data/Schema.h"
#include "glossary/core/UpdateMerge.h"

#include "CraftedUpdates.h"
#include "Fixtures.h"
#include "GlossaryFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Outcome = UpdateResult::Outcome;

// The schema's tarot table SQL, used as the first statement of most update files.
const char* const TermsTable = schema::TermsTable;

// Before each test, the glossary tarot.dll holds Cups and Wands and one page, for l:cups. before
// lists these rows in the Key|Link|Names form returned by GlossaryRows.
class UpdateMergeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ExecSql(glossary, {TermsTable, schema::PagesTable, "INSERT INTO tarot VALUES ('Cups', 'l:cups', 'astro')",
                                 "INSERT INTO tarot VALUES ('Wands', 'l:wands', 'astro')",
                                 "INSERT INTO pages VALUES ('l:cups', 'old cups page')"});
    }
    QString file(const char* name) const { return folder.file(QLatin1String(name)); }

    test::TempProgramFolder folder;
    const QString glossary = folder.file(QStringLiteral("tarot.dll"));
    // Expected results are this list plus the rows added, so a merge must never reorder or rewrite
    // the existing rows.
    const QStringList before{QStringLiteral("Cups|l:cups|astro"), QStringLiteral("Wands|l:wands|astro")};
};

// One case of the merge table: the SQL that builds the update file, the expected outcome, and the
// rows expected to be appended in order.
struct MergeCase {
    const char* name;
    std::vector<const char*> update; // SQL that builds the update file
    Outcome outcome;
    QStringList added; // rows that join the glossary, in order
};

TEST_F(UpdateMergeTest, MergeAddsRowsWhoseLinkIsNewAndStopsAtAWronglyMarkedRow) {
    // In the first case, Swords is added, "Swords again" repeats l:swords and "Other name" repeats
    // l:cups, so both are dropped. Cups with l:cups-2 is added even though its key exists, because
    // only the link decides, and L:CUPS differs from l:cups by case, so it is added too. In the
    // second case, row C has 'Astro', so the merge stops there with WrongFile after A and B were
    // already added.
    const MergeCase cases[] = {
        {"new links, a repeated link, a known link and a known key",
         {TermsTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')",
          "INSERT INTO tarot VALUES ('Swords again', 'l:swords', 'astro')",
          "INSERT INTO tarot VALUES ('Other name', 'l:cups', 'astro')",
          "INSERT INTO tarot VALUES ('Cups', 'l:cups-2', 'astro')",
          "INSERT INTO tarot VALUES ('Case', 'L:CUPS', 'astro')"},
         Outcome::Merged,
         {"Swords|l:swords|astro", "Cups|l:cups-2|astro", "Case|L:CUPS|astro"}},
        {"third row marked otherwise",
         {TermsTable, "INSERT INTO tarot VALUES ('A', 'l:a', 'astro')",
          "INSERT INTO tarot VALUES ('B', 'l:b', 'astro')", "INSERT INTO tarot VALUES ('C', 'l:c', 'Astro')",
          "INSERT INTO tarot VALUES ('D', 'l:d', 'astro')"},
         Outcome::WrongFile,
         {"A|l:a|astro", "B|l:b|astro"}},
        {"an empty mark is no mark",
         {TermsTable, "INSERT INTO tarot VALUES ('A', 'l:a', NULL)"},
         Outcome::WrongFile,
         {}},
        {"no Names field counts as marked",
         {"CREATE TABLE tarot (\"Key\" TEXT, Link TEXT)", "INSERT INTO tarot VALUES ('A', 'l:a')"},
         Outcome::Merged,
         {"A|l:a|astro"}},
        {"field names in another letter case, and more fields",
         {"CREATE TABLE TAROT (names TEXT, extra TEXT, link TEXT, KEY TEXT)",
          "INSERT INTO tarot VALUES ('astro', 'x', 'l:a', 'A')"},
         Outcome::Merged,
         {"A|l:a|astro"}},
        {"a null key or link is copied as null",
         {TermsTable, "INSERT INTO tarot VALUES (NULL, 'l:a', 'astro')",
          "INSERT INTO tarot VALUES ('B', NULL, 'astro')", "INSERT INTO tarot VALUES ('C', NULL, 'astro')"},
         Outcome::Merged,
         {"NULL|l:a|astro", "B|NULL|astro"}},
        {"numbers arrive as text",
         {"CREATE TABLE tarot (\"Key\", Link, Names)", "INSERT INTO tarot VALUES (7, 8, 'astro')"},
         Outcome::Merged,
         {"7|8|astro"}},
        {"no Link field",
         {"CREATE TABLE tarot (\"Key\" TEXT, Names TEXT)", "INSERT INTO tarot VALUES ('A', 'astro')"},
         Outcome::MissingField,
         {}},
        {"no Key field",
         {"CREATE TABLE tarot (Link TEXT, Names TEXT)", "INSERT INTO tarot VALUES ('l:a', 'astro')"},
         Outcome::MissingField,
         {}},
        {"empty table", {TermsTable}, Outcome::NothingToUpdate, {}},
        {"empty table without a Link field", {"CREATE TABLE tarot (\"Key\" TEXT)"}, Outcome::NothingToUpdate, {}},
        {"no tarot table", {"CREATE TABLE other (x)"}, Outcome::NothingToUpdate, {}},
    };
    // Each case gets a fresh folder and its own copy of the glossary, so one case's additions
    // cannot leak into the next.
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempProgramFolder fresh;
        const QString target = fresh.file(QStringLiteral("tarot.dll"));
        QFile::copy(glossary, target);
        const QString update = fresh.file(QStringLiteral("update.dll"));
        for (const char* sql : c.update)
            test::ExecSql(update, {sql});
        const UpdateResult result = mergeGlossaryUpdate(update, target);
        EXPECT_EQ(result.outcome, c.outcome);
        // added counts exactly the rows appended, including cases that stop partway.
        EXPECT_EQ(result.added, c.added.size());
        // The two original rows stay first and unchanged, and any merged rows follow in update
        // order.
        EXPECT_EQ(test::GlossaryRows(target), before + c.added);
    }
}

// Files that are not databases, are empty, or do not exist report NothingToUpdate.
TEST_F(UpdateMergeTest, FilesThatAreNoUpdateChangeNothing) {
    test::WriteBytes(file("text.dll"), "This is a plain text file, not a database.");
    test::WriteBytes(file("empty.dll"), "");
    for (const char* name : {"text.dll", "empty.dll", "missing.dll"}) {
        EXPECT_EQ(mergeGlossaryUpdate(file(name), glossary).outcome, Outcome::NothingToUpdate) << name;
        EXPECT_EQ(test::GlossaryRows(glossary), before) << name;
    }
    EXPECT_FALSE(QFile::exists(file("missing.dll"))) << "the update file is only read";
    // With the same file as source and target, every link is already known, so the outcome is
    // Merged with 0 added.
    const UpdateResult itself = mergeGlossaryUpdate(glossary, glossary);
    EXPECT_EQ(itself.outcome, Outcome::Merged);
    EXPECT_EQ(itself.added, 0);
    EXPECT_EQ(test::GlossaryRows(glossary), before);
}

TEST_F(UpdateMergeTest, AGlossaryThatCannotBeReadOrWrittenIsReportedAndKeptWhole) {
    test::ExecSql(file("update.dll"), {TermsTable, "INSERT INTO tarot VALUES ('A', 'l:a', 'astro')",
                                       "INSERT INTO tarot VALUES ('Boom', 'l:boom', 'astro')"});
    // A glossary that refuses the second row: the first must not stay behind either.
    test::ExecSql(file("strict.dll"),
                  {"CREATE TABLE tarot (\"Key\" TEXT CHECK (\"Key\" <> 'Boom'), Link TEXT, Names TEXT)"});
    // strict.dll's CHECK rejects 'Boom', the second update row. GlossaryFailed with 0 added and an
    // empty table shows that row A, inserted before it, was undone too, and reason carries text
    // for the user.
    const UpdateResult refused = mergeGlossaryUpdate(file("update.dll"), file("strict.dll"));
    EXPECT_EQ(refused.outcome, Outcome::GlossaryFailed);
    EXPECT_EQ(refused.added, 0);
    EXPECT_FALSE(refused.reason.isEmpty());
    EXPECT_EQ(test::GlossaryRows(file("strict.dll")), QStringList());

    // A page the glossary refuses takes the terms back with it.
    test::ExecSql(file("paged.dll"), {TermsTable, "CREATE TABLE pages (Link TEXT PRIMARY KEY, Body BLOB NOT NULL "
                                                  "CHECK (length(Body) < 5))"});
    // The same update.dll gains a pages table whose page body is longer than paged.dll's length
    // limit of under 5.
    test::ExecSql(file("update.dll"), {schema::PagesTable, "INSERT INTO pages VALUES ('l:a', 'a long page')"});
    EXPECT_EQ(mergeGlossaryUpdate(file("update.dll"), file("paged.dll")).outcome, Outcome::GlossaryFailed);
    // paged.dll's tarot table has no CHECK, so the terms alone would have been accepted. The empty
    // result shows the page failure took them back.
    EXPECT_EQ(test::GlossaryRows(file("paged.dll")), QStringList());

    test::WriteBytes(file("broken.dll"), "not a database at all");
    test::ExecSql(file("termless.dll"), {schema::PagesTable});
    // A glossary that is not a database, that does not exist, or that has pages but no tarot table
    // each gives GlossaryFailed.
    for (const char* name : {"broken.dll", "absent.dll", "termless.dll"})
        EXPECT_EQ(mergeGlossaryUpdate(file("update.dll"), file(name)).outcome, Outcome::GlossaryFailed) << name;
    EXPECT_FALSE(QFile::exists(file("absent.dll"))) << "a missing glossary is not made";
}

TEST_F(UpdateMergeTest, PagesOfNewEntriesComeAlongAndKnownPagesStay) {
    test::ExecSql(file("update.dll"),
                  {TermsTable, schema::PagesTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')",
                   "INSERT INTO tarot VALUES ('Coins', 'l:coins', 'astro')",
                   "INSERT INTO tarot VALUES ('Cups', 'l:cups', 'astro')",
                   "INSERT INTO pages VALUES ('l:swords', 'new swords page')",
                   "INSERT INTO pages VALUES ('l:cups', 'a stranger''s cups page')",
                   "INSERT INTO pages VALUES ('l:other', 'a page of no new term')"});
    // Swords and Coins are new and Cups is known, which makes 2 added. Of the pages, only l:swords
    // is copied: l:coins has no page in the update, l:other belongs to no new term, and l:cups
    // keeps its old body.
    EXPECT_EQ(mergeGlossaryUpdate(file("update.dll"), glossary).added, 2);
    EXPECT_EQ(test::GlossaryPages(glossary), QStringList({"l:cups=old cups page", "l:swords=new swords page"}));

    // A glossary without a pages table takes the terms alone.
    test::ExecSql(file("plain.dll"), {TermsTable});
    // plain.dll has no terms, so all three update terms are new, and its lack of a pages table
    // does not stop them.
    EXPECT_EQ(mergeGlossaryUpdate(file("update.dll"), file("plain.dll")).added, 3);
}

// Files made to hurt the reader are refused before a row of them is read, with a reason the user can be told; the
// plain ones beside them merge as ever.
TEST_F(UpdateMergeTest, CraftedUpdateFilesAreRefusedWithTheirReasonAndChangeNothing) {
    // Each crafted file's outcome, added count and, for a refusal, the exact reason text. The
    // first three are ordinary files and must still merge.
    const struct {
        const char* name;
        Outcome outcome;
        int added;
        const char* reason;
    } cases[] = {
        {"plain.dll", Outcome::Merged, 3, ""},
        {"unmarked.dll", Outcome::Merged, 1, ""},
        {"unclosed-scripts.dll", Outcome::Merged, 1, ""},
        {"wide-tarot.dll", Outcome::Refused, 0, "its tarot table has 2000 columns; an update file has at most 16"},
        {"generated-huge-blob.dll", Outcome::Refused, 0, "its tarot table has computed columns"},
        {"generated-slow-key.dll", Outcome::Refused, 0, "its tarot table has computed columns"},
        {"generated-stored-names.dll", Outcome::Refused, 0, "its tarot table has computed columns"},
        {"generated-page-body.dll", Outcome::Refused, 0, "its pages table has computed columns"},
        {"virtual-tarot.dll", Outcome::Refused, 0, "its tarot table is not a plain table"},
        {"view-tarot.dll", Outcome::Refused, 0, "its tarot table is not a plain table"},
        {"damaged.dll", Outcome::Refused, 0, "it is damaged (database disk image is malformed)"},
        {"oversized-link.dll", Outcome::Refused, 0, "it holds a value larger than 16 MB"},
        {"oversized-page.dll", Outcome::Refused, 0, "it holds a value larger than 16 MB"},
    };
    // Keeps this table in step with the list of crafted files, so a crafted file added without a
    // case fails here.
    ASSERT_EQ(std::size(cases), test::CraftedUpdates().size()) << "every crafted file has its case";
    const QStringList pagesBefore = test::GlossaryPages(glossary);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempProgramFolder fresh;
        const QString target = fresh.file(QStringLiteral("tarot.dll"));
        QFile::copy(glossary, target);
        const QString update = test::WriteCraftedUpdate(test::CraftedUpdateNamed(QLatin1String(c.name)), fresh.path());
        const UpdateResult result = mergeGlossaryUpdate(update, target);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.added, c.added);
        // A refused file changes neither the terms nor the pages of the glossary copy.
        if (c.outcome == Outcome::Refused) {
            EXPECT_EQ(result.reason, QLatin1String(c.reason));
            EXPECT_EQ(test::GlossaryRows(target), before);
            EXPECT_EQ(test::GlossaryPages(target), pagesBefore);
        }
    }
}

// Cancelling at several points leaves the glossary as it was. Progress never goes backwards, and
// its total is 6000: big.dll's 3000 terms plus its 3000 pages.
TEST_F(UpdateMergeTest, ACancelledMergeLeavesNothingBehindAndProgressReachesTheEnd) {
    test::ExecSql(file("big.dll"), {TermsTable, schema::PagesTable,
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                    "INSERT INTO tarot SELECT 'Term ' || i, 'l:t' || i, 'astro' FROM n",
                                    "INSERT INTO pages SELECT Link, 'page of ' || \"Key\" FROM tarot"});
    for (const qint64 cancelAt : {qint64(0), qint64(256), qint64(2048), qint64(5888)}) {
        SCOPED_TRACE(cancelAt);
        qint64 last = -1;
        MergeControl control;
        control.progress = [&](qint64 done, qint64 total) {
            EXPECT_EQ(total, 6000);
            EXPECT_GE(done, last);
            last = done;
        };
        // last starts at -1, so even with cancelAt 0 the merge runs until the first progress
        // report arrives.
        control.cancelled = [&] { return last >= cancelAt; };
        const UpdateResult result = mergeGlossaryUpdate(file("big.dll"), glossary, control);
        EXPECT_EQ(result.outcome, Outcome::Cancelled);
        EXPECT_EQ(result.added, 0);
        EXPECT_EQ(test::GlossaryRows(glossary), before);
        EXPECT_EQ(test::GlossaryPages(glossary), QStringList{"l:cups=old cups page"});
    }
    // Without a cancel callback the merge runs to the end: all 3000 terms are added, and the final
    // progress equals the total.
    qint64 last = -1;
    MergeControl control;
    control.progress = [&](qint64 done, qint64) { last = done; };
    EXPECT_EQ(mergeGlossaryUpdate(file("big.dll"), glossary, control).added, 3000);
    EXPECT_EQ(last, 6000);
}

TEST_F(UpdateMergeTest, AHugeUpdateMergesCompletely) {
    test::ExecSql(file("huge.dll"), {TermsTable, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                 "WHERE i < 100000) INSERT INTO tarot SELECT 'Term ' || i, "
                                                 "'l:t' || i, 'astro' FROM n"});
    const UpdateResult result = mergeGlossaryUpdate(file("huge.dll"), glossary);
    EXPECT_EQ(result.outcome, Outcome::Merged);
    EXPECT_EQ(result.added, 100000);
    const QStringList rows = test::GlossaryRows(glossary);
    // The result is the two original rows plus 100000 added, in update order, so the last row is
    // Term 100000.
    ASSERT_EQ(rows.size(), 100002);
    EXPECT_EQ(rows.last(), QStringLiteral("Term 100000|l:t100000|astro"));
}

} // namespace
} // namespace lumadex
