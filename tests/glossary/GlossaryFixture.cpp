/*
 * Builds the on-disk program folder that the glossary tests run against, and reads the results
 * back. BuildFixtureProgramFolder writes the ten Terms into tarot.dll as SQLite rows, adds an HTML
 * page for each lumadex: link, then writes a learn.dll with two cards and a help page.
 * GlossaryRows reads the tarot table of any such file as Key|Link|Names strings, so tests can
 * compare it with a plain list. DriveProgressWindowWhenShown posts a one-shot callback that pumps
 * a visible UpdateProgressDialog through its timer ticks, so it has to be armed before the code
 * that shows the dialog runs.
 */
#include "GlossaryFixture.h"

#include "Fixtures.h"
#include "glossary/UpdateProgressDialog.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace lumadex::test {

namespace {

// One glossary entry: its key, the address stored in the Link column, and the paragraph placed in
// its page. The text is HTML and goes into the page unescaped.
struct FixtureTerm {
    const char* key;
    const char* link;
    const char* text;
};

// The Fool's text holds a card picture served from learn.dll and a script that the window tests
// check did not run. Trick Link has a data: address and empty text, so the builder writes no page
// for it.
const FixtureTerm Terms[] = {
    {"Celtic Cross", "lumadex:glossary/celtic-cross", "A spread of ten cards laid as a cross beside a staff."},
    {"Cartomancy", "lumadex:glossary/cartomancy", "Telling fortunes with ordinary playing cards."},
    {"Major Arcana", "lumadex:glossary/major-arcana", "The twenty-two trump cards &amp; their journey."},
    {"Minor Arcana", "lumadex:glossary/minor-arcana", "The fifty-six suit cards."},
    {"Card of the Day", "lumadex:glossary/card-of-the-day", "One card drawn each morning."},
    {"Court Cards", "lumadex:glossary/court-cards", "Pages, knights, queens and kings."},
    {"Querent", "lumadex:glossary/querent", "The person who asks the question."},
    {"The Fool", "lumadex:glossary/the-fool",
     "The wanderer at zero.<img class=\"card\" src=\"lumadex:card/1\" alt=\"The Fool\">"
     "<script>document.title = 'script ran';</script>"},
    {"Reversal", "lumadex:glossary/reversal", "A card drawn upside down."},
    {"Trick Link", "data:text/html,<p>hello</p>", ""},
};

// Turns text into an SQL string literal by doubling single quotes, so It's becomes 'It''s'. The
// result is UTF-8 so it can be spliced into a statement.
QByteArray quoted(const QString& text) {
    QString q = text;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return (QLatin1Char('\'') + q + QLatin1Char('\'')).toUtf8();
}

// Writes bytes as an SQLite blob literal, so the bytes 0x41 0x42 become x'4142'. This lets pages
// and pictures go into an INSERT with no quoting issues.
QByteArray hexBlob(const QByteArray& bytes) {
    return "x'" + bytes.toHex() + "'";
}

// A 40 by 70 PNG in one colour. The window test reads back the 40 as the natural width of the
// picture on The Fool's page.
QByteArray pictureBytes() {
    QImage image(40, 70, QImage::Format_RGB32);
    image.fill(QColor(0x6a, 0x3d, 0x87));
    return PngBytes(image);
}

// Runs one statement built at run time. Only the constData pointer is passed, so sql must outlive
// the call.
void run(const QString& path, const QByteArray& sql) {
    ExecSql(path, {sql.constData()});
}

} // namespace

QStringList FixtureTerms() {
    QStringList keys;
    for (const FixtureTerm& term : Terms)
        keys << QLatin1String(term.key);
    return keys;
}

void BuildFixtureProgramFolder(const QString& folder) {
    const QString tarot = folder + QLatin1String("/tarot.dll");
    // Every term row gets the Names mark 'astro'. The stylesheet page sets a 77px left margin,
    // which the window test reads back to prove the sheet was applied.
    ExecSql(tarot, {"CREATE TABLE tarot (\"Key\" TEXT, Link TEXT, Names TEXT)",
                    "CREATE TABLE pages (Link TEXT PRIMARY KEY, Body BLOB NOT NULL)",
                    "INSERT INTO pages VALUES ('lumadex:style.css', CAST('body { margin-left: 77px; }' AS BLOB))"});
    for (const FixtureTerm& term : Terms) {
        run(tarot, "INSERT INTO tarot VALUES (" + quoted(QString::fromUtf8(term.key)) + "," +
                       quoted(QString::fromUtf8(term.link)) + ",'astro')");
        // Only lumadex: links get a page row; any other address is stored as a term with no page.
        if (QByteArray(term.link).startsWith("lumadex:")) {
            // %1 appears twice, so the key is both the page title and its heading. arg does no
            // escaping, so the term text lands in the page as markup.
            const QString page = QStringLiteral("<!DOCTYPE html><html><head><title>%1</title><link rel=\"stylesheet\" "
                                                "href=\"lumadex:style.css\"></head><body><article class=\"entry\">"
                                                "<h1>%1</h1><p>%2</p></article></body></html>")
                                     .arg(QString::fromUtf8(term.key), QString::fromUtf8(term.text));
            run(tarot, "INSERT INTO pages VALUES (" + quoted(QString::fromUtf8(term.link)) + "," +
                           hexBlob(page.toUtf8()) + ")");
        }
    }
    const QString learn = folder + QLatin1String("/learn.dll");
    // Card 2 has no picture and card 1 has one; ID 1 is what lumadex:card/1 on The Fool's page
    // refers to.
    ExecSql(learn, {"CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT, \"Group\" INTEGER, PictureData BLOB, "
                    "normalmeaning TEXT, ReversedMeaning TEXT)",
                    "INSERT INTO tblCards VALUES (2, 'The Magician', 0, NULL, 'Skill', 'Trickery')"});
    run(learn, "INSERT INTO tblCards VALUES (1, 'The Fool', 0, " + hexBlob(pictureBytes()) + ", 'Start', 'Folly')");
    QDir(folder).mkpath(QStringLiteral("help"));
    WriteBytes(folder + QLatin1String("/help/index.html"),
               "<!DOCTYPE html><html><head><title>Lumadex home</title></head><body>Home</body></html>");
}

QStringList GlossaryRows(const QString& path) {
    QStringList rows;
    sqlite3* db = nullptr;
    // Opening read-only means that checking a glossary cannot change it. A file that fails to
    // open, or has no tarot table, yields an empty list.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT \"Key\", Link, Names FROM tarot", -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                QStringList fields;
                // A NULL column shows as the word NULL, so every row still has three fields.
                for (int col = 0; col < 3; ++col) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
                    fields << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
                }
                rows << fields.join(QLatin1Char('|'));
            }
        }
        // sqlite3_finalize and sqlite3_close both accept null. They therefore run even when
        // prepare or open failed, and a failed open still gets its handle closed.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

void DriveProgressWindowWhenShown(int* ticks) {
    // With a zero delay, the callback runs on the next pass of the event loop. If the progress
    // window is shown modally first, that pass happens while the window is visible.
    QTimer::singleShot(0, [ticks] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<UpdateProgressDialog*>(widget);
            if (!progress || !progress->isVisible())
                continue;
            // Each Timer1_Timer call is one tick. The loop ends when the dialog hides itself or at
            // 100 ticks, so a dialog that never closes cannot keep the test spinning. The update
            // tests expect 51 ticks.
            while (progress->isVisible() && *ticks < 100) {
                progress->Timer1_Timer();
                ++*ticks;
            }
        }
    });
}

} // namespace lumadex::test
