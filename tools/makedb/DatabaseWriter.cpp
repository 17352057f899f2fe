/*
 * Builds the two SQLite data files from content that has already been read: cards, their keywords
 * and small pictures go into the learn file, while glossary terms and their pages go into the
 * glossary file. Each public writer creates a fresh database at the target path plus ".new", fills
 * it inside transactions, lets it close and then renames it over the target. For the glossary, the
 * writer first stores the source terms, then copies across any rows of the existing file whose
 * Link the sources lack, and builds the search index last so that it covers both.
 */
#include "DatabaseWriter.h"

#include "data/CardPictures.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "glossary/core/EntryIndex.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace makedb {

using lumadex::Database;
using lumadex::DbError;
using lumadex::Statement;
using lumadex::Transaction;

namespace {

// A new, empty file at `path`, replacing whatever was there.
Database createFresh(const QString& path) {
    // Any leftover temporary file is deleted first, so the new database never starts with old
    // tables.
    QFile::remove(path);
    Database db(path, Database::Access::Create);
    // Rollback-journal mode keeps the database in a single file, with no write-ahead log beside it
    // when it is renamed.
    db.exec("PRAGMA journal_mode=DELETE");
    return db;
}

// Turns a database error into a runtime_error naming the file, which main prints.
[[noreturn]] void fail(const QString& path, const DbError& error) {
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, error.message()).toStdString());
}

void moveIntoPlace(const QString& temporary, const QString& path) {
    // QFile::rename does not overwrite an existing file, so the old target has to go first.
    QFile::remove(path);
    if (!QFile::rename(temporary, path))
        throw std::runtime_error(QStringLiteral("cannot move %1 to %2").arg(temporary, path).toStdString());
}

void writeCards(Database& db, const std::vector<Card>& cards) {
    db.exec(lumadex::schema::CardsTable);
    db.exec(lumadex::schema::KeywordsTable);
    lumadex::addSmallPictureTable(db);
    Transaction transaction(db);
    Statement card(db, "INSERT INTO tblCards (ID, Name, \"Group\", PictureData, normalmeaning, ReversedMeaning) "
                       "VALUES (?,?,?,?,?,?)");
    Statement keyword(db, "INSERT INTO tblKeywords VALUES (?,?,?,?)");
    // Keyword IDs run on across all cards: a first card with three keywords takes IDs 1 to 3, and
    // the next card starts at 4.
    int keywordId = 1;
    for (const Card& c : cards) {
        card.reset();
        card.bind(1, c.id).bind(2, c.name).bind(3, c.group);
        // A card without a picture gets NULL rather than an empty blob.
        if (c.picture.isEmpty())
            card.bindNull(4);
        else
            card.bindBlob(4, c.picture);
        card.bind(5, c.upright).bind(6, c.reversed);
        card.run();
        lumadex::storeSmallPicture(db, c.id, lumadex::decodePicture(c.picture), c.picture.size());
        for (const QString& word : c.keywords) {
            keyword.reset();
            keyword.bind(1, keywordId++).bind(2, c.id).bind(3, c.name).bind(4, word);
            keyword.run();
        }
    }
    transaction.commit();
}

void writeTerms(Database& db, const std::vector<Term>& terms, const std::vector<Page>& extraPages) {
    db.exec(lumadex::schema::TermsTable);
    db.exec(lumadex::schema::PagesTable);
    Transaction transaction(db);
    // Every source term gets the literal 'astro' in the third column.
    Statement term(db, "INSERT INTO tarot VALUES (?,?,'astro')");
    Statement page(db, "INSERT INTO pages VALUES (?,?)");
    auto addPage = [&](const QString& link, const QByteArray& body) {
        page.reset();
        page.bind(1, link).bindBlob(2, body);
        page.run();
    };
    for (const Term& t : terms) {
        term.reset();
        term.bind(1, t.key).bind(2, t.link);
        term.run();
        // Each term's entry page is stored under the term's own link as UTF-8.
        addPage(t.link, t.html.toUtf8());
    }
    for (const Page& p : extraPages)
        addPage(p.link, p.body);
    transaction.commit();
}

// Terms that update files merged into the installed glossary are the user's: a rebuild from the sources keeps
// every row whose Link the sources do not have, in its stored order, with its page.
bool carryMergedTerms(Database& db, const QString& oldPath) {
    try {
        Statement attach(db, "ATTACH DATABASE ? AS old");
        attach.bind(1, oldPath).run();
        {
            Transaction transaction(db);
            // For example, if the old file holds links a, x and b and the sources supply a and b,
            // only x is appended, with old rows kept in their previous order.
            db.exec("INSERT INTO main.tarot SELECT \"Key\", Link, Names FROM old.tarot WHERE Link IS NOT NULL AND "
                    "Link NOT IN (SELECT Link FROM main.tarot WHERE Link IS NOT NULL) ORDER BY old.tarot.rowid");
            // An old file may have no pages table, so the copy is skipped in that case.
            Statement pages(db, "SELECT 1 FROM old.sqlite_schema WHERE type='table' AND name='pages'");
            if (pages.next())
                db.exec("INSERT OR IGNORE INTO main.pages SELECT Link, Body FROM old.pages WHERE Link IN "
                        "(SELECT Link FROM main.tarot)");
            transaction.commit();
        }
        db.exec("DETACH DATABASE old");
        return true;
    } catch (const DbError& error) {
        std::fprintf(stderr, "makedb: %s: %s\n", qPrintable(oldPath), qPrintable(error.message()));
        return false;
    }
}

// The search reads the index, never the pages: it is made once the file holds every term it will ship with.
void indexEntries(Database& db) {
    Transaction transaction(db);
    // Runs after the merge so that merged terms are searchable too.
    lumadex::EntryIndex(db).rebuild();
    transaction.commit();
}

} // namespace

void WriteLearnDatabase(const QString& path, const std::vector<Card>& cards) {
    const QString temporary = path + QLatin1String(".new");
    try {
        Database db = createFresh(temporary);
        writeCards(db, cards);
    } catch (const DbError& error) {
        fail(temporary, error);
    }
    // By this point the inner scope has destroyed the database, so the file is closed before it is
    // renamed.
    moveIntoPlace(temporary, path);
}

void WriteGlossaryDatabase(const QString& path, const std::vector<Term>& terms, const std::vector<Page>& extraPages) {
    const QString temporary = path + QLatin1String(".new");
    try {
        Database db = createFresh(temporary);
        writeTerms(db, terms, extraPages);
        // The merge only runs when a previous file exists, and a failed merge does not stop the
        // build.
        if (QFile::exists(path) && !carryMergedTerms(db, path)) {
            // Whatever the old file held must survive: keep it beside the new one.
            const QString backup = path + QLatin1String(".bak");
            QFile::remove(backup);
            QFile::copy(path, backup);
            std::fprintf(stderr, "makedb: could not read the terms merged into %s; the old file is kept as %s\n",
                         qPrintable(path), qPrintable(backup));
        }
        indexEntries(db);
    } catch (const DbError& error) {
        fail(temporary, error);
    }
    moveIntoPlace(temporary, path);
}

} // namespace makedb
