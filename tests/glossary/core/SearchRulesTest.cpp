// The matching rules, the address rules and the small text functions of the glossary, by tables.
#include "glossary/core/EntryAddresses.h"
#include "glossary/core/GeneratedPages.h"
#include "glossary/core/PageText.h"
#include "glossary/core/SearchRules.h"

#include "Fixtures.h"
#include "GlossaryFixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Only asterisks are removed; spaces are kept even where they end up doubled, so " a * b " gives "
// a  b ".
TEST(StripWildcards, RemovesEveryAsteriskAndKeepsTheRest) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"", ""},      {"*", ""}, {"***", ""}, {"*cup*", "cup"}, {"c*up", "cup"}, {" a * b ", " a  b "},
                 {"cup", "cup"}};
    for (const auto& c : cases)
        EXPECT_EQ(stripWildcards(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The keys include an empty key, a non-ASCII upper-case key, a short key and a duplicate, so the
// rules are checked against each of these cases.
const QStringList Keys{QStringLiteral("Major Arcana"),
                       QStringLiteral("Minor Arcana"),
                       QStringLiteral("Card of the Day"),
                       QStringLiteral("Court Cards"),
                       QStringLiteral(""),
                       QStringLiteral("ÉTOILE"),
                       QStringLiteral("Arc"),
                       QStringLiteral("Major Arcana")};

// One row of the matching table: mode, typed text and the keys expected, in the table's order.
struct MatchCase {
    SearchMode mode;
    const char* text;
    QStringList expected;
};

// Blank prefix text matches all Keys, the empty key included, while "*" in wildcard mode matches
// every key but the empty one; Web mode matches nothing.
TEST(MatchingKeys, PrefixAndSubstringRulesKeepTableOrder) {
    const MatchCase cases[] = {
        // Prefix: trimmed, any case, only at the start; a key shorter than the text never matches.
        {SearchMode::Prefix, "maj", {"Major Arcana", "Major Arcana"}},
        {SearchMode::Prefix, "  MAJOR  ", {"Major Arcana", "Major Arcana"}},
        {SearchMode::Prefix, "arcana", {}},
        {SearchMode::Prefix, "arcs", {}},
        {SearchMode::Prefix, "étoile", {"ÉTOILE"}},
        {SearchMode::Prefix, "   ", Keys},
        // Substring: asterisks dropped anywhere, spaces kept, letter case ignored.
        {SearchMode::Wildcard, "arcana", {"Major Arcana", "Minor Arcana", "Major Arcana"}},
        {SearchMode::Wildcard, "*ARCANA*", {"Major Arcana", "Minor Arcana", "Major Arcana"}},
        {SearchMode::Wildcard, "card ", {"Card of the Day"}},
        {SearchMode::Wildcard, "c*ard", {"Card of the Day", "Court Cards"}},
        {SearchMode::Wildcard, " cards", {"Court Cards"}},
        {SearchMode::Wildcard,
         "*",
         {"Major Arcana", "Minor Arcana", "Card of the Day", "Court Cards", "ÉTOILE", "Arc", "Major Arcana"}},
        {SearchMode::Wildcard, "rc", {"Major Arcana", "Minor Arcana", "Arc", "Major Arcana"}},
        {SearchMode::Web, "arc", {}},
    };
    // The mode is printed as an int, because gtest has no printer for the enum.
    for (const MatchCase& c : cases)
        EXPECT_EQ(matchingKeys(Keys, c.mode, QString::fromUtf8(c.text)), c.expected)
            << int(c.mode) << " '" << c.text << "'";
    // prefixMatches ignores case; substringMatches keeps a trailing space, so "cross " is not
    // found at the end of "Celtic Cross".
    EXPECT_TRUE(prefixMatches(QStringLiteral("Celtic Cross"), QStringLiteral("CELT")));
    EXPECT_FALSE(substringMatches(QStringLiteral("Celtic Cross"), QStringLiteral("cross ")));
}

// Prefix mode only trims and keeps asterisks; wildcard mode drops asterisks and then trims, so "
// *full* moon " gives "full moon" and "*" gives an empty query.
TEST(EntryQuery, IsTheTrimmedTextAndForAWildcardSearchItsWordsWithoutAsterisks) {
    const struct {
        SearchMode mode;
        const char* text;
        const char* query;
    } cases[] = {{SearchMode::Prefix, "  celtic ", "celtic"},
                 {SearchMode::Prefix, "c*ross", "c*ross"},
                 {SearchMode::Wildcard, "*moon*", "moon"},
                 {SearchMode::Wildcard, " *full* moon ", "full moon"},
                 {SearchMode::Wildcard, "*", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(entryQuery(c.mode, QString::fromUtf8(c.text)), QString::fromUtf8(c.query)) << c.text;
}

// The expected order ignores case and accents, puts lower case first on ties ("apple" before
// "Apple"), compares numbers by value ("Term 2" before "Term 10") and keeps duplicates.
TEST(Alphabetical, ListsTermsAsAReaderLooksForThemWhateverTheSystemLocale) {
    const QStringList keys{"Zodiac", "Éliphas Lévi", "apple", "Major Arcana", "Term 10",
                           "Term 2", "Apple",        "eagle", "Major Arcana"};
    const QStringList expected{"apple",        "Apple",  "eagle",   "Éliphas Lévi", "Major Arcana",
                               "Major Arcana", "Term 2", "Term 10", "Zodiac"};
    // The tests run in the C locale, which has no alphabet of its own.
    EXPECT_EQ(alphabetical(keys), expected);
    // The same order must hold when a locale is given explicitly.
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::French), QLocale(QLocale::German)})
        EXPECT_EQ(alphabetical(keys, locale), expected) << locale.name().toStdString();
    EXPECT_EQ(alphabetical({}), QStringList());
}

// The first key equal to the text ignoring case wins, so "cups" finds the first Cups link and not
// CUPS; text with no match comes back as it was, including for an empty term list.
TEST(LookUpLink, FirstKeyEqualIgnoringCaseElseTheTextItself) {
    const std::vector<GlossaryTerm> terms{{QStringLiteral("Cups"), QStringLiteral("lumadex:glossary/cups")},
                                          {QStringLiteral("CUPS"), QStringLiteral("lumadex:glossary/second")},
                                          {QStringLiteral("Wands"), QStringLiteral("https://example.org/wands")}};
    EXPECT_EQ(lookUpLink(terms, QStringLiteral("cups")), QStringLiteral("lumadex:glossary/cups"));
    EXPECT_EQ(lookUpLink(terms, QStringLiteral("wANDS")), QStringLiteral("https://example.org/wands"));
    EXPECT_EQ(lookUpLink(terms, QStringLiteral("swords")), QStringLiteral("swords"));
    EXPECT_EQ(lookUpLink({}, QStringLiteral("Cups")), QStringLiteral("Cups"));
}

// Text with a scheme is kept as an address, even a javascript: one, which isAllowedAddress refuses
// later; any other text, the empty one included, becomes the search address with the text
// unchanged as q.
TEST(Addresses, TextsThatAreNoAddressOpenTheGlossarySearch) {
    EXPECT_EQ(addressFromText(QStringLiteral("lumadex:glossary/cups")), QUrl(QStringLiteral("lumadex:glossary/cups")));
    EXPECT_EQ(addressFromText(QStringLiteral("https://example.org/a b")).scheme(), QStringLiteral("https"));
    EXPECT_EQ(addressFromText(QStringLiteral("javascript:alert(1)")).scheme(), QStringLiteral("javascript"));
    for (const char* text : {"celtic cross", "*", "c++ & more", "The Fool: card", ""}) {
        const QUrl url = addressFromText(QString::fromUtf8(text));
        EXPECT_EQ(url.toString(QUrl::RemoveQuery), QLatin1String(GlossarySearchAddress)) << text;
        EXPECT_EQ(formValue(url, QStringLiteral("q")), QString::fromUtf8(text)) << text;
    }
    // As a browser submits a form: "+" is a space, "%2B" a plus sign.
    EXPECT_EQ(formValue(QUrl(QStringLiteral("lumadex:search?x=1&q=c%2B%2B+cards")), QStringLiteral("q")),
              QStringLiteral("c++ cards"));
    // An address with no q gives a null QString.
    EXPECT_EQ(formValue(QUrl(QStringLiteral("lumadex:search")), QStringLiteral("q")), QString());
}

// Makes the help folder so its path exists; "../" out of help and a sibling "helpers", whose path
// starts with the same text, must both be refused.
TEST(Addresses, TheWebViewFollowsOnlyOurPagesTheWebAndOurHelp) {
    test::TempProgramFolder folder;
    QDir(folder.path()).mkpath(QStringLiteral("help"));
    const QString help = QUrl::fromLocalFile(folder.file(QStringLiteral("help/index.html"))).toString();
    const QString outside = QUrl::fromLocalFile(folder.file(QStringLiteral("tarot.dll"))).toString();
    const QString climbing = QUrl::fromLocalFile(folder.path() + QStringLiteral("/help/../tarot.dll")).toString();
    const QString sibling = QUrl::fromLocalFile(folder.path() + QStringLiteral("/helpers/x.html")).toString();
    const struct {
        QString address;
        bool allowed;
    } cases[] = {
        {QStringLiteral("lumadex:glossary/cups"), true},
        {QStringLiteral("http://example.org/"), true},
        {QStringLiteral("HTTPS://example.org/"), true},
        {help, true},
        {outside, false},
        {climbing, false},
        {sibling, false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("data:text/html,hi"), false},
        {QStringLiteral("ftp://example.org/"), false},
        {QStringLiteral("about:blank"), false},
    };
    // Each address is checked against the help folder of this temporary program folder.
    for (const auto& c : cases)
        EXPECT_EQ(isAllowedAddress(QUrl(c.address), folder.file(QStringLiteral("help"))), c.allowed)
            << c.address.toStdString();
}

// The term is trimmed and percent-encoded; an http(s) page adds "site:" with its host, a file page
// has no host so the term goes alone, and a blank term gives the bare engine address.
TEST(WebSearchUrl, SearchesWithinAWebSiteOrForTheTermAlone) {
    const QString engine = QLatin1String(SearchEngineAddress);
    EXPECT_EQ(webSearchUrl(QStringLiteral("  major arcana "), QStringLiteral("https://lumadex.example/home")),
              QUrl(engine + QStringLiteral("?q=major%20arcana%20site%3Alumadex.example")));
    EXPECT_EQ(webSearchUrl(QStringLiteral("c++"), QStringLiteral("file:///opt/lumadex/help/index.html")),
              QUrl(engine + QStringLiteral("?q=c%2B%2B")));
    EXPECT_EQ(webSearchUrl(QStringLiteral("   "), QStringLiteral("https://lumadex.example/")), QUrl(engine));
}

// Tags become spaces between words; script and style content is dropped; known entities are
// decoded, while unknown, unterminated, zero, out-of-range or overflowing ones stay as written.
TEST(PageText, TagsScriptsAndEntitiesLeaveOnlyReadableText) {
    // 20000 unclosed "<script" tags make a long page, as in the case that once froze searching.
    const QString unclosedScripts = QStringLiteral("<script").repeated(20000);
    const struct {
        QString html;
        QString text;
    } cases[] = {
        {"<h1>Cups</h1>\n<p>Water&nbsp;&amp; feeling&#33; &#x41;&mdash;<script>var x = 'hidden';</script>"
         "<STYLE>p{}</STYLE></p>",
         "Cups Water & feeling! A\u2014"},
        {"a &unknown; b &amp no end &#0; &#x110000; &#99999999999999999999; &", "a &unknown; b &amp no end &#0; "
                                                                                "&#x110000; &#99999999999999999999; &"},
        {"<SCRIPT type=\"x\">hidden</ScRiPt >shown <style\n>hidden</style\t>too", "shown too"},
        {"<scripts>kept</scripts> <stylesheet>kept</stylesheet>", "kept kept"},
        // What a browser hides stays hidden: an unclosed script or style runs to the end of the page.
        {"<p>visible</p><script>var hidden = 1; <p>hidden</p>", "visible"},
        {"<p>visible</p><style>p { color: red }", "visible"},
        {"before " + unclosedScripts + "<meta http-equiv=\"refresh\" content=\"0; url=lumadex:search?q=a\">after",
         "before"},
        // A "<" that no ">" follows is text.
        {"1 < 2 and 3 <" + QStringLiteral("<a").repeated(20000),
         "1 < 2 and 3 <" + QStringLiteral("<a").repeated(20000)},
        {"a <b>bold</b> <!-- note --> z", "a bold z"},
    };
    // A failure prints at most the first 200 characters of the HTML.
    for (const auto& c : cases)
        EXPECT_EQ(plainTextOfPage(c.html), c.text) << c.html.left(200).toStdString();
}

// Every word must appear, ignoring case, in the term's key or its page text; a term whose link has
// no page can still match by key, and a blank query matches nothing.
TEST(PageText, FullTextSearchNeedsEveryWordInTermOrPage) {
    const std::vector<GlossaryTerm> terms{{QStringLiteral("Cups"), QStringLiteral("l:cups")},
                                          {QStringLiteral("Wands"), QStringLiteral("l:wands")},
                                          {QStringLiteral("Swords"), QStringLiteral("l:none")}};
    const QHash<QString, QString> pages{{QStringLiteral("l:cups"), QStringLiteral("Water and feeling")},
                                        {QStringLiteral("l:wands"), QStringLiteral("Fire and will")}};
    auto keys = [](const std::vector<GlossaryTerm>& hits) {
        QStringList out;
        for (const GlossaryTerm& t : hits)
            out << t.key;
        return out;
    };
    EXPECT_EQ(keys(searchEntries(terms, pages, QStringLiteral("AND"))), QStringList({"Cups", "Wands"}));
    EXPECT_EQ(keys(searchEntries(terms, pages, QStringLiteral("water  cups"))), QStringList({"Cups"}));
    EXPECT_EQ(keys(searchEntries(terms, pages, QStringLiteral("swords"))), QStringList({"Swords"}));
    EXPECT_EQ(keys(searchEntries(terms, pages, QStringLiteral("water fire"))), QStringList());
    EXPECT_EQ(keys(searchEntries(terms, pages, QStringLiteral("   "))), QStringList());
}

// The policy meta tag and base href are placed right after a leading doctype, with the whitespace
// before it kept, or else at the very start.
TEST(PageText, PolicyAndBaseGoAheadOfEverythingButTheDoctype) {
    const QByteArray policy = "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src lumadex:; script-src "
                              "'none'; object-src 'none'; style-src lumadex: 'unsafe-inline'; form-action lumadex:\">"
                              "<base href=\"lumadex:/\">";
    const QByteArray withDoctype = prepareServedPage("  <!DOCTYPE html><script>x()</script>");
    EXPECT_TRUE(withDoctype.startsWith("  <!DOCTYPE html>" + policy)) << withDoctype.constData();
    EXPECT_TRUE(prepareServedPage("<script>x()</script><p>é</p>").startsWith(policy));
    // The page text is encoded as UTF-8, so "é" ends as the bytes C3 A9.
    EXPECT_TRUE(prepareServedPage("<p>é</p>").endsWith("<p>\xc3\xa9</p>"));
}

} // namespace
} // namespace lumadex
