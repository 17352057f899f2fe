// What the lumadex: scheme serves from a small fixture program folder.
#include "data/Database.h"
#include "glossary/core/EntryAddresses.h"
#include "glossary/core/EntryPages.h"

#include "Fixtures.h"
#include "GlossaryFixture.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// SetUp builds the fixture folder; serve wraps the address text in a QUrl and sends it to
// serveEntry with the fixture sources.
class EntryPagesTest : public ::testing::Test {
protected:
    void SetUp() override { test::BuildFixtureProgramFolder(folder.path()); }
    EntryReply serve(const QString& address) const { return serveEntry(QUrl(address), sources); }

    test::TempProgramFolder folder;
    // The fields are, in order, the glossary file, the cards file (read below as sources.cards)
    // and the help folder.
    const EntrySources sources{folder.file(QStringLiteral("tarot.dll")), folder.file(QStringLiteral("learn.dll")),
                               folder.file(QStringLiteral("help"))};
};

// Each row gives an address, the MIME type expected, whether it is found, and a piece the body
// must hold.
TEST_F(EntryPagesTest, ServesPagesStylesheetPicturesAndGeneratedPagesWithTheirTypes) {
    const QByteArray html = "text/html; charset=utf-8";
    const struct {
        const char* address;
        QByteArray mimeType;
        bool found;
        const char* contains;
    } cases[] = {
        {"lumadex:glossary/celtic-cross", html, true, "ten cards laid as a cross"},
        {"lumadex:/glossary/celtic-cross", html, true, "ten cards laid as a cross"}, // read against the base
        {"lumadex:style.css", "text/css", true, "margin-left: 77px"},
        {"lumadex:/style.css", "text/css", true, "margin-left: 77px"},
        {"lumadex:/", html, true, "Glossary of tarot terms"},
        {"lumadex:card/1", "image/png", true, "PNG"},
        {"lumadex:card/2", html, false, "Page not found"},  // no picture painted yet
        {"lumadex:card/99", html, false, "Page not found"}, // no such card
        {"lumadex:card/x", html, false, "Page not found"},
        {"lumadex:glossary/nowhere", html, false, "lumadex:glossary/nowhere"},
        {"lumadex:glossary/index", html, true, "<a href=\"lumadex:glossary/querent\">Querent</a>"},
        {"lumadex:search", html, true, "name=\"q\""},
        {"lumadex:search?q=CARDS+ten", html, true, "<a href=\"lumadex:glossary/celtic-cross\">Celtic Cross</a>"},
        {"lumadex:search?q=%22%3E%3Cb%3E", html, true, "No entry holds every word of &ldquo;&quot;&gt;&lt;b&gt;"},
        {"lumadex:refused?address=javascript%3Aalert(1)", html, true, "<code>javascript:alert(1)</code>"},
        {"https://example.org/", html, false, "Page not found"},
    };
    // A failing row prints its address and the first 2000 bytes of the body.
    for (const auto& c : cases) {
        const EntryReply reply = serve(QString::fromUtf8(c.address));
        EXPECT_EQ(reply.mimeType, c.mimeType) << c.address;
        EXPECT_EQ(reply.found, c.found) << c.address;
        EXPECT_TRUE(reply.body.contains(c.contains)) << c.address << "\n" << reply.body.left(2000).constData();
        // Every HTML reply, a not-found page included, must carry the policy that bars scripts.
        if (reply.mimeType == html) {
            EXPECT_TRUE(reply.body.contains("default-src lumadex:; script-src 'none'")) << c.address;
        }
    }
}

// Adds a term that links to a local help page, to check that links into the help folder stay links
// in the index.
TEST_F(EntryPagesTest, IndexListsEveryTermInTableOrderAndLinksOnlyWhatTheViewMayOpen) {
    test::AddTerm(sources.glossary, QStringLiteral("Help"),
                  QUrl::fromLocalFile(folder.file(QStringLiteral("help/index.html"))).toString());
    const QByteArray index = serve(QLatin1String(GlossaryIndexAddress)).body;
    // Each term's ">term<" must lie past the one before it; a missing term gives -1, which fails
    // against the starting -1 as well.
    qsizetype last = -1;
    for (const QString& term : test::FixtureTerms()) {
        const qsizetype at = index.indexOf(">" + term.toUtf8() + "<");
        EXPECT_GT(at, last) << term.toStdString();
        last = at;
    }
    // A term whose link the view may not open is listed as plain text, and its data: address does
    // not appear in the page.
    EXPECT_TRUE(index.contains("<li>Trick Link</li>"));
    EXPECT_FALSE(index.contains("data:text/html"));
    EXPECT_TRUE(index.contains("/help/index.html\">Help</a>")) << "our own help pages are linked";

    // The index holds every term, but a search lists only the five that hold "cards", so the
    // Querent link is absent.
    const QByteArray found = serve(QStringLiteral("lumadex:search?q=cards")).body;
    EXPECT_TRUE(found.contains("5 entries hold every word of"));
    EXPECT_FALSE(found.contains(">Querent<"));
}

// The PNG stored for card 1 decodes to a 40 by 70 picture.
TEST_F(EntryPagesTest, PictureIsThePngStoredForTheCard) {
    const EntryReply reply = serve(QStringLiteral("lumadex:card/1"));
    EXPECT_EQ(QImage::fromData(reply.body, "PNG").size(), QSize(40, 70));
}

// With both the glossary and the cards file removed, each kind of address still yields a not-found
// page rather than a failure.
TEST_F(EntryPagesTest, AMissingOrBrokenGlossaryGivesAPageNotAFailure) {
    QFile::remove(sources.glossary);
    QFile::remove(sources.cards);
    for (const char* address :
         {"lumadex:glossary/index", "lumadex:search?q=cups", "lumadex:glossary/cups", "lumadex:card/1"}) {
        const EntryReply reply = serve(QString::fromUtf8(address));
        EXPECT_FALSE(reply.found) << address;
        EXPECT_TRUE(reply.body.contains("Page not found")) << address;
    }
}

// With the pages table dropped, the index is still built from the terms table, but a term's own
// page is not found.
TEST_F(EntryPagesTest, AGlossaryWithoutPagesStillListsItsTerms) {
    Database(sources.glossary).exec("DROP TABLE pages");
    EXPECT_TRUE(serve(QLatin1String(GlossaryIndexAddress)).body.contains(">Querent</a>"));
    EXPECT_FALSE(serve(QStringLiteral("lumadex:glossary/querent")).found);
}

} // namespace
} // namespace lumadex
