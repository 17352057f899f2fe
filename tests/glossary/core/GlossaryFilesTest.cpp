// The shipped glossary and the user's merged terms, read as one.
#include "data/Schema.h"
#include "glossary/core/EntryPages.h"
#include "glossary/core/GlossaryFiles.h"

#include "Fixtures.h"
#include "GlossaryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// The shipped file holds two terms and only one page, for Cups; Wands has no page.
class GlossaryFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ExecSql(shipped,
                      {schema::TermsTable, schema::PagesTable, "INSERT INTO tarot VALUES ('Wands', 'l:wands', 'astro')",
                       "INSERT INTO tarot VALUES ('Cups', 'l:cups', 'astro')",
                       "INSERT INTO pages VALUES ('l:cups', 'shipped cups')"});
    }
    // Reads through a new GlossaryReader over the shipped file and then the merged file, as
    // "key=link" strings.
    QStringList termsRead() {
        QStringList read;
        for (const GlossaryTerm& term : GlossaryReader({shipped, merged}).terms())
            read << term.key + QLatin1Char('=') + term.link;
        return read;
    }

    test::TempProgramFolder folder;
    const QString shipped = folder.file(QStringLiteral("tarot.dll"));
    const QString merged = folder.userFile(QStringLiteral("merged-terms.db"));
};

// Without a merged file only shipped terms are read; an empty file at the merged path, with no
// tables, is read as holding no terms.
TEST_F(GlossaryFilesTest, NoMergedFileMeansTheShippedTermsAlone) {
    EXPECT_EQ(termsRead(), QStringList({"Wands=l:wands", "Cups=l:cups"}));
    EXPECT_FALSE(QFileInfo::exists(merged)) << "reading never makes the file";
    ASSERT_TRUE(QDir().mkpath(folder.userFolder()));
    test::WriteBytes(merged, {}); // made, and the program ended before its tables were
    EXPECT_EQ(GlossaryReader({shipped, merged}).keys(), QStringList({"Wands", "Cups"}));
}

// Calling createMergedGlossary twice must not wipe what the first call made.
TEST_F(GlossaryFilesTest, MergedTermsFollowTheShippedOnesAndATermInBothShowsOnce) {
    createMergedGlossary(merged);
    createMergedGlossary(merged); // a second call keeps what is there
    // The user merged Cups before a newer shipped glossary brought it; Swords and Pentacles are the user's alone.
    test::ExecSql(merged, {"INSERT INTO tarot VALUES ('Swords', 'lumadex:glossary/swords', 'astro')",
                           "INSERT INTO tarot VALUES ('Cups (mine)', 'l:cups', 'astro')",
                           "INSERT INTO tarot VALUES ('Pentacles', 'l:pentacles', 'astro')",
                           "INSERT INTO pages VALUES ('lumadex:glossary/swords', 'merged swords')",
                           "INSERT INTO pages VALUES ('l:cups', 'merged cups')"});
    // Shipped terms come first, then merged ones; "Cups (mine)" shares the link l:cups with
    // shipped Cups and is left out, so a term in both files is matched by link, not by key.
    GlossaryReader glossary({shipped, merged});
    EXPECT_EQ(glossary.keys(), QStringList({"Wands", "Cups", "Swords", "Pentacles"}));
    EXPECT_EQ(termsRead(),
              QStringList({"Wands=l:wands", "Cups=l:cups", "Swords=lumadex:glossary/swords", "Pentacles=l:pentacles"}));
    // For a link in both files the shipped page wins; a term with no page in either file gives
    // nullopt.
    EXPECT_EQ(glossary.page(QStringLiteral("l:cups")), QByteArray("shipped cups"));
    EXPECT_EQ(glossary.page(QStringLiteral("lumadex:glossary/swords")), QByteArray("merged swords"));
    EXPECT_EQ(glossary.page(QStringLiteral("l:pentacles")), std::nullopt);
    const QHash<QString, QByteArray> pages = glossary.pages();
    // Only two links have pages: l:cups, taken from the shipped file, and the merged Swords page.
    EXPECT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.value(QStringLiteral("l:cups")), QByteArray("shipped cups"));
    // glossaryLinks reads the one file it is given, so merged links are not in this set.
    EXPECT_EQ(glossaryLinks(shipped), QSet<QString>({QStringLiteral("l:wands"), QStringLiteral("l:cups")}));

    // The lumadex: scheme serves the union too: the index lists merged terms, a merged term's page is found.
    const EntrySources sources{shipped, folder.file(QStringLiteral("learn.dll")), folder.file(QStringLiteral("help")),
                               merged};
    // The index page served from both files lists merged terms too.
    EXPECT_TRUE(serveEntry(QUrl(QStringLiteral("lumadex:glossary/index")), sources).body.contains("Swords"));
    const EntryReply swords = serveEntry(QUrl(QStringLiteral("lumadex:glossary/swords")), sources);
    EXPECT_TRUE(swords.found);
    EXPECT_TRUE(swords.body.contains("merged swords"));
}

// The merged file is created together with any missing folders in its path.
TEST_F(GlossaryFilesTest, TheMergedFileIsMadeWithItsFolderOnlyWhenAsked) {
    const QString deep = folder.userFile(QStringLiteral("new/merged-terms.db"));
    createMergedGlossary(deep);
    test::ExecSql(deep, {"INSERT INTO tarot VALUES ('Swords', 'lumadex:glossary/swords', 'astro')"});
    EXPECT_EQ(test::GlossaryRows(deep), QStringList{QStringLiteral("Swords|lumadex:glossary/swords|astro")});
    // The user folder is made without read access for group or others.
    EXPECT_EQ(QFileInfo(folder.userFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    test::WriteBytes(folder.userFile(QStringLiteral("blocked")), "a file where a folder would have to go");
    // Creation throws DbError when a plain file stands where a folder would have to be made.
    EXPECT_THROW(createMergedGlossary(folder.userFile(QStringLiteral("blocked/merged-terms.db"))), DbError);
    // A reader whose shipped file is missing throws DbError already when it is constructed.
    EXPECT_THROW(GlossaryReader({folder.file(QStringLiteral("missing.dll")), merged}), DbError);
}

} // namespace
} // namespace lumadex
