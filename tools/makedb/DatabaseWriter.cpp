#include "DatabaseWriter.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace makedb {

namespace {

class Database {
public:
    explicit Database(const QString& path)
        : path(path) {
        QFile::remove(path);
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            fail();
    }
    ~Database() { sqlite3_close_v2(db); }

    void exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
    }

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            fail();
        return stmt;
    }

    void bindText(sqlite3_stmt* stmt, int slot, const QString& text) {
        const QByteArray bytes = text.toUtf8();
        sqlite3_bind_text(stmt, slot, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }

    void step(sqlite3_stmt* stmt) {
        if (sqlite3_step(stmt) != SQLITE_DONE)
            fail();
        sqlite3_reset(stmt);
    }

    void attach(const QString& file) {
        sqlite3_stmt* stmt = prepare("ATTACH DATABASE ? AS old");
        bindText(stmt, 1, file);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            fail();
    }

    bool hasTable(const char* schema, const char* table) {
        sqlite3_stmt* stmt = prepare(QStringLiteral("SELECT 1 FROM %1.sqlite_schema WHERE type='table' AND name=?")
                                         .arg(QLatin1String(schema))
                                         .toUtf8()
                                         .constData());
        sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
        const bool found = sqlite3_step(stmt) == SQLITE_ROW;
        sqlite3_finalize(stmt);
        return found;
    }

    [[noreturn]] void fail() {
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
    }

private:
    QString path;
    sqlite3* db = nullptr;
};

void moveIntoPlace(const QString& temporary, const QString& path) {
    QFile::remove(path);
    if (!QFile::rename(temporary, path))
        throw std::runtime_error(QStringLiteral("cannot move %1 to %2").arg(temporary, path).toStdString());
}

} // namespace

void WriteLearnDatabase(const QString& path, const std::vector<Card>& cards) {
    const QString temporary = path + QLatin1String(".new");
    {
        Database db(temporary);
        db.exec("PRAGMA journal_mode=DELETE");
        db.exec("CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, \"Group\" INTEGER NOT NULL, "
                "PictureData BLOB, normalmeaning TEXT, ReversedMeaning TEXT)");
        db.exec("CREATE TABLE tblKeywords (Id INTEGER PRIMARY KEY, CardID INTEGER NOT NULL, CardName TEXT, "
                "Keyword TEXT)");
        db.exec("BEGIN");
        sqlite3_stmt* card = db.prepare("INSERT INTO tblCards VALUES (?,?,?,?,?,?)");
        sqlite3_stmt* keyword = db.prepare("INSERT INTO tblKeywords VALUES (?,?,?,?)");
        int keywordId = 1;
        for (const Card& c : cards) {
            sqlite3_bind_int(card, 1, c.id);
            db.bindText(card, 2, c.name);
            sqlite3_bind_int(card, 3, c.group);
            if (c.picture.isEmpty())
                sqlite3_bind_null(card, 4);
            else
                sqlite3_bind_blob(card, 4, c.picture.constData(), int(c.picture.size()), SQLITE_TRANSIENT);
            db.bindText(card, 5, c.upright);
            db.bindText(card, 6, c.reversed);
            db.step(card);
            for (const QString& word : c.keywords) {
                sqlite3_bind_int(keyword, 1, keywordId++);
                sqlite3_bind_int(keyword, 2, c.id);
                db.bindText(keyword, 3, c.name);
                db.bindText(keyword, 4, word);
                db.step(keyword);
            }
        }
        sqlite3_finalize(card);
        sqlite3_finalize(keyword);
        db.exec("COMMIT");
    }
    moveIntoPlace(temporary, path);
}

// Terms that update files merged into the installed glossary are the user's: a rebuild from the sources keeps
// every row whose Link the sources do not have, in its stored order, with its page.
static bool carryMergedTerms(Database& db, const QString& oldPath) {
    try {
        db.attach(oldPath);
        db.exec("BEGIN");
        db.exec(
            "INSERT INTO main.tarot SELECT \"Key\", Link, Names FROM old.tarot WHERE Link IS NOT NULL AND Link NOT IN "
            "(SELECT Link FROM main.tarot WHERE Link IS NOT NULL) ORDER BY old.tarot.rowid");
        if (db.hasTable("old", "pages"))
            db.exec("INSERT OR IGNORE INTO main.pages SELECT Link, Body FROM old.pages WHERE Link IN "
                    "(SELECT Link FROM main.tarot)");
        db.exec("COMMIT");
        db.exec("DETACH DATABASE old");
        return true;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "makedb: %s\n", error.what());
        return false;
    }
}

void WriteGlossaryDatabase(const QString& path, const std::vector<Term>& terms, const std::vector<Page>& extraPages) {
    const QString temporary = path + QLatin1String(".new");
    {
        Database db(temporary);
        db.exec("PRAGMA journal_mode=DELETE");
        db.exec("CREATE TABLE tarot (\"Key\" TEXT, Link TEXT, Names TEXT)");
        db.exec("CREATE TABLE pages (Link TEXT PRIMARY KEY, Body BLOB NOT NULL)");
        db.exec("BEGIN");
        sqlite3_stmt* term = db.prepare("INSERT INTO tarot VALUES (?,?,'astro')");
        sqlite3_stmt* page = db.prepare("INSERT INTO pages VALUES (?,?)");
        auto addPage = [&](const QString& link, const QByteArray& body) {
            db.bindText(page, 1, link);
            sqlite3_bind_blob(page, 2, body.constData(), int(body.size()), SQLITE_TRANSIENT);
            db.step(page);
        };
        for (const Term& t : terms) {
            db.bindText(term, 1, t.key);
            db.bindText(term, 2, t.link);
            db.step(term);
            addPage(t.link, t.html.toUtf8());
        }
        for (const Page& p : extraPages)
            addPage(p.link, p.body);
        sqlite3_finalize(term);
        sqlite3_finalize(page);
        db.exec("COMMIT");
        if (QFile::exists(path) && !carryMergedTerms(db, path)) {
            // Whatever the old file held must survive: keep it beside the new one.
            const QString backup = path + QLatin1String(".bak");
            QFile::remove(backup);
            QFile::copy(path, backup);
            std::fprintf(stderr, "makedb: could not read the terms merged into %s; the old file is kept as %s\n",
                         qPrintable(path), qPrintable(backup));
        }
    }
    moveIntoPlace(temporary, path);
}

} // namespace makedb
