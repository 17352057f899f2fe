// The full-text index of the entries: what a search finds through it, and that the glossary file keeps it current.
#include "data/Database.h"
#include "data/Schema.h"
#include "glossary/core/EntryIndex.h"
#include "glossary/core/EntryPages.h"
#include "glossary/core/GeneratedPages.h"
#include "glossary/core/PageText.h"
#include "glossary/core/TermStore.h"
#include "glossary/core/UpdateMerge.h"

#include "CraftedUpdates.h"
#include "Fixtures.h"
#include "GlossaryFixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Reduces a result list to its keys in the order given, so each comparison below checks both which
// entries were found and their order.
QStringList keysOf(const std::vector<GlossaryTerm>& terms) {
    QStringList keys;
    for (const GlossaryTerm& term : terms)
        keys << term.key;
    return keys;
}

// Opens the file with ReadOnly access and asks EntryIndex whether its index is current; the tests
// call it before and after searches and merges to see which of them leave the index up to date.
bool indexIsCurrent(const QString& path) {
    Database glossary(path, Database::Access::ReadOnly);
    return EntryIndex(glossary).isCurrent();
}

// SetUp builds a fresh fixture program folder for each test, so terms added by AddTerm or by a
// merge in one test are not seen by the next.
class EntryIndexTest : public ::testing::Test {
protected:
    void SetUp() override { test::BuildFixtureProgramFolder(folder.path()); }
    // Searches the fixture glossary file through findEntries and keeps only the keys; the default
    // limit of 100 is above every result count in these tests, so `more` plays no part here.
    QStringList found(const QString& query, int limit = 100) const {
        return keysOf(findEntries(glossary, query, limit).terms);
    }

    test::TempProgramFolder folder;
    // Members are initialised in declaration order, so `folder` exists before its file path is
    // taken here.
    const QString glossary = folder.file(QStringLiteral("tarot.dll"));
};

TEST_F(EntryIndexTest, FindsEveryWordAnywhereInTheTermOrTheReadableTextOfItsPage) {
    const struct {
        const char* query;
        // Expected keys in the glossary table's order, not sorted, since the search keeps that
        // order.
        QStringList keys; // in table order
    } cases[] = {
        {"cards", {"Celtic Cross", "Cartomancy", "Major Arcana", "Minor Arcana", "Court Cards"}},
        {"CARDS ten", {"Celtic Cross"}},
        {"rcan", {"Major Arcana", "Minor Arcana"}},                                // inside a word
        {"of", {"Celtic Cross", "Card of the Day"}},                               // too short for the index
        {"or", {"Cartomancy", "Major Arcana", "Minor Arcana", "Card of the Day"}}, // a word, not an operator
        {"cards AND", {"Court Cards"}},
        {"& journey", {"Major Arcana"}}, // "&amp;" in the page
        {"zero fool", {"The Fool"}},
        {"ran", {}}, // only in the page's script, which is no text
        {"qz", {}},
        {"ar", // found through the longer words that hold it
         {"Celtic Cross", "Cartomancy", "Major Arcana", "Minor Arcana", "Card of the Day", "Court Cards", "Reversal"}},
        {"\"cards\"", {}},
        {"a\"b", {}},
        {"water fire", {}},
        {"   ", {}},
    };
    // A failing case prints its query, so one bad row can be told from the others in the table.
    for (const auto& c : cases)
        EXPECT_EQ(found(QString::fromUtf8(c.query)), c.keys) << c.query;
}

// Through the index or page by page, a search finds the same entries: here for every piece of one to four characters
// of every word of the glossary, and for pairs of them.
TEST_F(EntryIndexTest, FindsWhatReadingEveryPageFinds) {
    // The index is checked against a reference: terms and raw pages are read once, and each page
    // is turned into plain text keyed by its link, which is the input searchEntries scans page by
    // page.
    TermStore store(glossary);
    const std::vector<GlossaryTerm> terms = store.terms();
    QHash<QString, QString> texts;
    const QHash<QString, QByteArray> pages = store.pages();
    QSet<QString> pieces;
    for (auto page = pages.constBegin(); page != pages.constEnd(); ++page)
        texts.insert(page.key(), plainTextOfPage(QString::fromUtf8(page.value())));
    // Every piece of one to four characters of every word from entryWords becomes a query; for the
    // word "Cups" that is C, u, p, s, Cu, up, ps, Cup, ups and Cups, and the QSet drops the pieces
    // that recur across words.
    for (const GlossaryTerm& term : terms)
        for (const QString& word : entryWords(term.key, pages.value(term.link)).split(QLatin1Char(' ')))
            for (qsizetype length = 1; length <= 4; ++length)
                for (qsizetype at = 0; at + length <= word.size(); ++at)
                    pieces.insert(word.mid(at, length));
    // Sorting makes the list, and so the pairs built below, the same on every run.
    QStringList queries(pieces.begin(), pieces.end());
    queries.sort();
    // Every seventh piece is joined to the next to make a two-word query; the size is read anew on
    // each pass, so pairs appended here are themselves reached and paired as well.
    for (qsizetype i = 0; i + 1 < queries.size(); i += 7)
        queries << queries[i] + QLatin1Char(' ') + queries[i + 1];
    // The index is rebuilt inside a transaction and committed before any search, so each query
    // runs against a complete index; ASSERT stops the test if the rebuild fails.
    Database db(glossary);
    EntryIndex index(db);
    Transaction transaction(db);
    ASSERT_TRUE(index.rebuild());
    transaction.commit();
    // ASSERT stops at the first query whose results differ, rather than reporting every query
    // after it.
    for (const QString& query : queries)
        ASSERT_EQ(keysOf(index.search(query, 100)), keysOf(searchEntries(terms, texts, query))) << query.toStdString();
}

// The fixture file starts without a current index; the first search makes it current, and a term
// written straight into the file makes it stale again until the next search indexes it.
TEST_F(EntryIndexTest, TheFirstSearchIndexesTheGlossaryAndAChangeBehindItsBackIsIndexedAgain) {
    EXPECT_FALSE(indexIsCurrent(glossary));
    EXPECT_EQ(found(QStringLiteral("querent")), QStringList{"Querent"});
    EXPECT_TRUE(indexIsCurrent(glossary));

    test::AddTerm(glossary, QStringLiteral("Querent's Card"), QStringLiteral("lumadex:glossary/querents-card"));
    EXPECT_FALSE(indexIsCurrent(glossary));
    EXPECT_EQ(found(QStringLiteral("querent")), QStringList({"Querent", "Querent's Card"}));
    EXPECT_TRUE(indexIsCurrent(glossary));
}

// The update holds two new terms but only the Swords page; the Wands page is put into the target
// file below.
TEST_F(EntryIndexTest, AMergeIndexesTheNewEntriesWithTheirPages) {
    const QString update = folder.file(QStringLiteral("update.dll"));
    test::ExecSql(update, {schema::TermsTable, schema::PagesTable,
                           "INSERT INTO tarot VALUES ('Swords', 'lumadex:glossary/swords', 'astro')",
                           "INSERT INTO tarot VALUES ('Wands', 'lumadex:glossary/wands', 'astro')",
                           "INSERT INTO pages VALUES ('lumadex:glossary/swords', '<p>Air &amp; thought</p>')"});
    // Runs twice, once with an index built by a search before the merge and once without any
    // index, and both runs must end with a current index.
    for (const bool indexedBefore : {true, false}) {
        SCOPED_TRACE(indexedBefore ? "an indexed glossary" : "a glossary without an index");
        test::TempProgramFolder other;
        test::BuildFixtureProgramFolder(other.path());
        const QString target = other.file(QStringLiteral("tarot.dll"));
        // Gives the target the Wands page before the merge, so the merged Wands term can only be
        // found through a page that was already in the file.
        test::ExecSql(target, {"INSERT INTO pages VALUES ('lumadex:glossary/wands', '<p>Fire and will</p>')"});
        if (indexedBefore)
            findEntries(target, QStringLiteral("cards"), 100);
        // Both update terms are new to the fixture glossary, so the merge must add exactly 2.
        ASSERT_EQ(mergeGlossaryUpdate(update, target).added, 2);
        EXPECT_TRUE(indexIsCurrent(target));
        EXPECT_EQ(keysOf(findEntries(target, QStringLiteral("air & thought"), 100).terms), QStringList{"Swords"});
        // A new term whose page the glossary has already is found by that page.
        EXPECT_EQ(keysOf(findEntries(target, QStringLiteral("fire"), 100).terms), QStringList{"Wands"});
        // "ai" sits inside "laid" in the Celtic Cross page and "Air" in the Swords page, so both
        // entries are found, in table order.
        EXPECT_EQ(keysOf(findEntries(target, QStringLiteral("ai"), 100).terms),
                  QStringList({"Celtic Cross", "Swords"}));
    }
}

// A page of unclosed script tags and a refresh to a search once froze the program for minutes at every search.
TEST_F(EntryIndexTest, APageOfUnclosedScriptsIsMergedIndexedAndSearchedLikeAnyOther) {
    // Builds an update holding one page made of unclosed script tags and a refresh meta tag.
    const QString update =
        test::WriteCraftedUpdate(test::CraftedUpdateNamed(QStringLiteral("unclosed-scripts.dll")), folder.path());
    ASSERT_EQ(mergeGlossaryUpdate(update, glossary).added, 1);
    // Text before the first unclosed script is found; "refresh" is not, because an unclosed script
    // hides the rest of the page from the text, as the PageText tests show.
    EXPECT_EQ(found(QStringLiteral("before")), QStringList{"Crafted 1"});
    EXPECT_EQ(found(QStringLiteral("refresh")), QStringList());
    const EntrySources sources{glossary, QString(), QString()};
    // The page itself is still served in full, more than 1,600,000 bytes.
    const EntryReply page = serveEntry(QUrl(QStringLiteral("lumadex:glossary/crafted-1")), sources);
    EXPECT_TRUE(page.found);
    EXPECT_GT(page.body.size(), 1600000);
    // A search served after that merge still answers; "+" in the query reads as a space, and no
    // entry holds both words.
    EXPECT_TRUE(serveEntry(QUrl(QStringLiteral("lumadex:search?q=cards+cups")), sources)
                    .body.contains("No entry holds every word of &ldquo;cards cups&rdquo;."));
}

// With a limit of 3, the first three matches in table order are returned and `more` is set; with
// 100, all matches fit and `more` is false.
TEST_F(EntryIndexTest, ASearchListsAtMostTheLimitAndSaysThatThereWereMore) {
    const EntryHits three = findEntries(glossary, QStringLiteral("a"), 3);
    EXPECT_EQ(keysOf(three.terms), QStringList({"Celtic Cross", "Cartomancy", "Major Arcana"}));
    EXPECT_TRUE(three.more);
    EXPECT_FALSE(findEntries(glossary, QStringLiteral("a"), 100).more);
    // Given more = true, the generated search page says "More than" followed by the number of
    // terms it lists.
    const QByteArray page = searchPage(QStringLiteral("a"), three.terms, true, QString());
    EXPECT_TRUE(page.contains("More than 3 entries hold every word of &ldquo;a&rdquo;.")) << page.constData();
}

// The glossary file built into the binary folder must already carry a current index, so no first
// search there has to build one.
TEST(ShippedGlossary, CarriesACurrentIndexOfItsEntries) {
    EXPECT_TRUE(indexIsCurrent(QStringLiteral(LUMADEX_BIN_DIR "/tarot.dll")));
}

} // namespace
} // namespace lumadex
