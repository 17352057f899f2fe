// Reading the terms and pages of a glossary file.
#include "data/Schema.h"
#include "glossary/core/TermStore.h"

#include "Fixtures.h"
#include "GlossaryFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Each test gets its own temporary program folder, and file() turns a bare name into a path inside
// it.
class TermStoreTest : public ::testing::Test {
protected:
    QString file(const char* name) const { return folder.file(QLatin1String(name)); }
    test::TempProgramFolder folder;
};

// Terms are listed in insertion order, with duplicate keys kept and a NULL key read as an empty
// string. Page lookup compares links exactly, so letter case and percent-encoding both count.
TEST_F(TermStoreTest, TermsComeInTableOrderWithTwinsAndNullsAsStored) {
    test::ExecSql(
        file("tarot.dll"),
        {schema::TermsTable, schema::PagesTable, "INSERT INTO tarot VALUES ('Wands', 'l:wands', 'astro')",
         "INSERT INTO tarot VALUES ('Cups', 'l:cups', 'astro')", "INSERT INTO tarot VALUES (NULL, 'l:none', 'astro')",
         "INSERT INTO tarot VALUES ('Cups', 'l:cups-2', NULL)", "INSERT INTO pages VALUES ('l:cups', 'cups page')",
         "INSERT INTO pages VALUES ('lumadex:a%20b', 'encoded')"});
    TermStore store(file("tarot.dll"));
    EXPECT_EQ(store.keys(), QStringList({"Wands", "Cups", "", "Cups"}));
    QStringList terms;
    for (const GlossaryTerm& term : store.terms())
        terms << term.key + QLatin1Char('=') + term.link;
    EXPECT_EQ(terms, QStringList({"Wands=l:wands", "Cups=l:cups", "=l:none", "Cups=l:cups-2"}));

    EXPECT_EQ(store.page(QStringLiteral("l:cups")), QByteArray("cups page"));
    EXPECT_EQ(store.page(QStringLiteral("lumadex:a%20b")), QByteArray("encoded"));
    EXPECT_EQ(store.page(QStringLiteral("lumadex:a b")), std::nullopt) << "a link matches only as written";
    EXPECT_EQ(store.page(QStringLiteral("L:CUPS")), std::nullopt);
    // The count includes the page for l:cups and the page whose link no term uses.
    EXPECT_EQ(store.pages().size(), 2);
}

// A missing file and a file that is not a database both throw on construction. A database without
// the tarot table opens, and each read from it then throws DbError.
TEST_F(TermStoreTest, FilesThatAreNoGlossaryThrowAndAreLeftAlone) {
    test::WriteBytes(file("text.dll"), "This is a plain text file, not a database.");
    test::ExecSql(file("other.dll"), {"CREATE TABLE other (x)"});
    EXPECT_THROW(TermStore(file("missing.dll")), DbError);
    EXPECT_FALSE(QFile::exists(file("missing.dll"))) << "reading never creates a file";
    EXPECT_THROW(TermStore(file("text.dll")), DbError);
    // Construction succeeds here, and the failure only shows up at the first query.
    TermStore other(file("other.dll"));
    EXPECT_THROW(other.keys(), DbError);
    EXPECT_THROW(other.terms(), DbError);
    EXPECT_THROW(other.page(QStringLiteral("l:cups")), DbError);
}

} // namespace
} // namespace lumadex
