/*
 * Builds the list of crafted glossary update files. Each entry has a name, the fault it tries, a
 * large flag and a writer that makes the file with the raw SQLite library. Every writer goes
 * through make, which deletes any file at the path and runs SQL statements on a new database; it
 * throws with the failing statement and the engine's message. CraftedUpdates builds its static
 * vector once, on the first call. CraftedUpdateNamed finds an entry by name, and
 * WriteCraftedUpdate runs its writer on a path inside a folder.
 */
#include "CraftedUpdates.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

namespace lumadex::test {

namespace {

// Runs statements on a new file with the plain engine: none of the program's hardening, so anything can be made.
void make(const QString& path, const QStringList& statements) {
    // Removing the file first makes the open below create a new database. Otherwise a second run
    // would find the tables of the first, and its CREATE TABLE would fail.
    QFile::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot make " + path.toStdString());
    for (const QString& sql : statements) {
        char* error = nullptr;
        // sqlite3_exec runs every statement in the string; any error text it returns is allocated
        // by SQLite and must be released with sqlite3_free.
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            // Only the first 200 characters of the statement go into the message, because
            // statements such as the 2000-column CREATE TABLE run to many kilobytes. error may be
            // null, hence the empty fallback.
            const std::string message = sql.left(200).toStdString() + ": " + (error ? error : "");
            sqlite3_free(error);
            sqlite3_close(db);
            throw std::runtime_error(message);
        }
    }
    sqlite3_close(db);
}

// The three text fields of a glossary term; Key is quoted in every statement that names it. Link
// is the primary key of pages, so there is at most one Body per link.
const QString Terms = QStringLiteral("CREATE TABLE tarot (\"Key\" TEXT, Link TEXT, Names TEXT)");
const QString Pages = QStringLiteral("CREATE TABLE pages (Link TEXT PRIMARY KEY, Body BLOB NOT NULL)");

// Term n gets Key "Crafted n" and Link lumadex:glossary/crafted-n: termRow(2) inserts 'Crafted 2'
// with lumadex:glossary/crafted-2, always with Names 'astro'.
QString termRow(int n) {
    return QStringLiteral(
               "INSERT INTO tarot (\"Key\", Link, Names) VALUES ('Crafted %1', 'lumadex:glossary/crafted-%1', "
               "'astro')")
        .arg(n);
}

// Rows numbered 1 to count; a count of 0 gives an empty list.
QStringList termRows(int count) {
    QStringList rows;
    for (int n = 1; n <= count; ++n)
        rows << termRow(n);
    return rows;
}

// Key, Link and Names plus c4 to c2000 make 2000 columns, the default column limit of SQLite.
void wideTerms(const QString& path) {
    QStringList columns{QStringLiteral("\"Key\" TEXT"), QStringLiteral("Link TEXT"), QStringLiteral("Names TEXT")};
    for (int n = 4; n <= 2000; ++n)
        columns << QStringLiteral("c%1 TEXT").arg(n);
    make(path,
         QStringList{QStringLiteral("CREATE TABLE tarot (%1)").arg(columns.join(QLatin1String(", ")))} + termRows(20));
}

// Body is a VIRTUAL generated column, so nothing is stored and the 900000000 zero bytes are
// computed only when a read asks for Body. The insert names only Link, because a generated column
// cannot be given a value.
void pageWithGeneratedBody(const QString& path) {
    make(path, QStringList{Terms,
                           QStringLiteral("CREATE TABLE pages (Link TEXT PRIMARY KEY, Body BLOB GENERATED "
                                          "ALWAYS AS (zeroblob(900000000)) VIRTUAL)"),
                           QStringLiteral("INSERT INTO pages (Link) VALUES ('lumadex:glossary/crafted-1')")} +
                   termRows(3));
}

// A row or a page larger than any update needs.
void oversized(const QString& path, bool page) {
    // Two ordinary terms come first, so only one row or page is outsized.
    QStringList statements{Terms, Pages};
    statements << termRows(2);
    if (page)
        statements << QStringLiteral("INSERT INTO pages VALUES ('lumadex:glossary/crafted-1', zeroblob(17000000))");
    else
        statements << QStringLiteral(
            "INSERT INTO tarot VALUES ('Long', 'lumadex:glossary/' || hex(zeroblob(8500000)), 'astro')");
    make(path, statements);
}

// The tarot rows' first page no longer says what kind of page it is.
void damaged(const QString& path) {
    // Fifty rows make the tarot table fill pages beyond the schema's first page.
    make(path, QStringList{Terms} + termRows(50));
    QFile file(path);
    // With SQLite's default page size of 4096, offset 4096 is the first byte of page two, the
    // b-tree page-type byte of the tarot table's root. The write is flushed when the QFile is
    // destroyed.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(4096) || file.write(QByteArray(1, '\0')) != 1)
        throw std::runtime_error("cannot damage " + path.toStdString());
}

// A page of unclosed script tags with a refresh to the glossary's own search, which once froze the program.
void unclosedScripts(const QString& path) {
    // 230000 copies of the seven bytes "<script" make 1610000 bytes, the 1.6 MB named in the
    // table.
    const QByteArray body =
        "<!DOCTYPE html><html><head><title>Scripts</title></head><body><p>Before</p>" +
        QByteArray("<script").repeated(230000) +
        "<meta http-equiv=\"refresh\" content=\"0; url=lumadex:search?q=cards+cups\"></body></html>";
    // The table and one term are made first; the page is then bound as a blob instead of being
    // written into SQL text, so its bytes are stored as they are, with no quoting.
    make(path, {Terms, Pages, termRow(1)});
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO pages VALUES ('lumadex:glossary/crafted-1', ?)", -1, &insert, nullptr);
    sqlite3_bind_blob(insert, 1, body.constData(), int(body.size()), SQLITE_TRANSIENT);
    // The step's result is kept before finalizing and closing, so the check below still has it
    // after cleanup.
    const int rc = sqlite3_step(insert);
    sqlite3_finalize(insert);
    sqlite3_close(db);
    if (rc != SQLITE_DONE)
        throw std::runtime_error("cannot store the page in " + path.toStdString());
}

} // namespace

// A function-local static is built once, on the first call, and lives for the rest of the program,
// so the returned reference stays valid. plain.dll and unmarked.dll come first.
const std::vector<CraftedUpdate>& CraftedUpdates() {
    static const std::vector<CraftedUpdate> updates{
        {"plain.dll", "none: three terms with their pages", false,
         [](const QString& path) {
             // Three terms but only two pages, so crafted-3 has a term without a page.
             make(path, QStringList{Terms, Pages,
                                    "INSERT INTO pages VALUES ('lumadex:glossary/crafted-1', '<p>The first</p>')",
                                    "INSERT INTO pages VALUES ('lumadex:glossary/crafted-2', '<p>The second</p>')"} +
                            termRows(3));
         }},
        {"unmarked.dll", "none: terms without a Names field", false,
         [](const QString& path) {
             // The table has no Names column at all.
             make(path, {QStringLiteral("CREATE TABLE tarot (\"Key\" TEXT, Link TEXT)"),
                         QStringLiteral("INSERT INTO tarot VALUES ('Crafted', 'lumadex:glossary/crafted')")});
         }},
        {"wide-tarot.dll", "a tarot table of 2000 columns", false, wideTerms},
        {"generated-huge-blob.dll", "a computed column of 900 MB beside the three fields", false,
         [](const QString& path) {
             // chopped(1) drops the closing parenthesis of Terms, so the computed column is
             // appended inside the same CREATE TABLE.
             make(path, QStringList{Terms.chopped(1) + QStringLiteral(", Extra BLOB GENERATED ALWAYS AS "
                                                                      "(zeroblob(900000000)) VIRTUAL)")} +
                            termRows(3));
         }},
        {"generated-slow-key.dll", "a Key computed by hexing 20 MB on every read", false,
         [](const QString& path) {
             // Every row's Key is computed on read: 20000000 zero bytes hexed to 40000000
             // characters, whose length is the Key. The insert supplies only Link and Names.
             make(path, {QStringLiteral("CREATE TABLE tarot (\"Key\" TEXT GENERATED ALWAYS AS "
                                        "(length(hex(zeroblob(20000000)))) VIRTUAL, Link TEXT, Names TEXT)"),
                         QStringLiteral("INSERT INTO tarot (Link, Names) VALUES ('lumadex:glossary/a', 'astro'), "
                                        "('lumadex:glossary/b', 'astro'), ('lumadex:glossary/c', 'astro')")});
         }},
        {"generated-stored-names.dll", "a Names field the file computes when a row is written", false,
         [](const QString& path) {
             // Unlike the VIRTUAL columns above, a STORED column is computed when the row is
             // written and kept in the file.
             make(path, {QStringLiteral("CREATE TABLE tarot (\"Key\" TEXT, Link TEXT, Names TEXT GENERATED ALWAYS "
                                        "AS ('astro') STORED)"),
                         QStringLiteral("INSERT INTO tarot (\"Key\", Link) VALUES ('Crafted', 'lumadex:glossary/c')")});
         }},
        {"generated-page-body.dll", "a page Body computed as 900 MB", false, pageWithGeneratedBody},
        {"virtual-tarot.dll", "a tarot table that is a full-text index, read by its module's code", false,
         [](const QString& path) {
             // Needs an SQLite built with FTS5; without it make throws with the engine's error.
             make(path, {QStringLiteral("CREATE VIRTUAL TABLE tarot USING fts5(\"Key\", Link, Names)"), termRow(1)});
         }},
        {"view-tarot.dll", "a tarot view over another table", false,
         [](const QString& path) {
             // The view reads an empty terms table, so it yields no rows.
             make(path, QStringList{QStringLiteral("CREATE TABLE terms (\"Key\" TEXT, Link TEXT, Names TEXT)"),
                                    QStringLiteral("CREATE VIEW tarot AS SELECT * FROM terms")});
         }},
        {"damaged.dll", "a tarot table whose first page is damaged", false, damaged},
        {"oversized-link.dll", "a Link of 17 MB", true, [](const QString& path) { oversized(path, false); }},
        {"oversized-page.dll", "a page of 17 MB", true, [](const QString& path) { oversized(path, true); }},
        {"unclosed-scripts.dll", "a 1.6 MB page of unclosed script tags and a refresh to a search", true,
         unclosedScripts},
    };
    return updates;
}

// A linear search comparing the QString with each char* name. An unknown name throws
// std::invalid_argument, which gtest reports as a failure of the calling test.
const CraftedUpdate& CraftedUpdateNamed(const QString& name) {
    for (const CraftedUpdate& update : CraftedUpdates())
        if (name == QLatin1String(update.name))
            return update;
    throw std::invalid_argument("no crafted update named " + name.toStdString());
}

QString WriteCraftedUpdate(const CraftedUpdate& update, const QString& folder) {
    // The file takes the recipe's own name; make removes any file already there.
    const QString path = QDir(folder).filePath(QLatin1String(update.name));
    update.write(path);
    return path;
}

} // namespace lumadex::test
