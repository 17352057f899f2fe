#include "glossary/core/UpdateMerge.h"

#include "data/Database.h"

#include <QHash>
#include <QSet>

#include <optional>
#include <vector>

namespace lumadex {

namespace {

// A value as the update file holds it: a null stays null when it is copied into the glossary.
struct Value {
    QString text;
    bool null = true;
};

struct UpdateRow {
    Value key;
    Value link;
};

// The terms of an update file, read whole before the glossary is touched, as far as the first wrongly marked row.
struct UpdateRows {
    std::vector<UpdateRow> rows;
    bool wronglyMarked = false; // the reading stopped at a row not marked "astro"
};

Value valueAt(const Statement& row, int column) {
    return row.isNull(column) ? Value{} : Value{row.text(column), false};
}

void bindValue(Statement& statement, int slot, const Value& value) {
    if (value.null)
        statement.bindNull(slot);
    else
        statement.bind(slot, value.text);
}

struct Fields {
    bool key = false;
    bool link = false;
    bool names = false;
};

// Which of the fields the merge reads the update's tarot table has; nothing when it has no such table.
std::optional<Fields> fieldsOfTerms(Database& update) {
    Statement columns(update, "SELECT name FROM pragma_table_info(?)");
    columns.bind(1, QStringLiteral("tarot"));
    Fields fields;
    bool any = false;
    while (columns.next()) {
        any = true;
        const QString name = columns.text(0);
        fields.key |= name.compare(QLatin1String("Key"), Qt::CaseInsensitive) == 0;
        fields.link |= name.compare(QLatin1String("Link"), Qt::CaseInsensitive) == 0;
        fields.names |= name.compare(QLatin1String("Names"), Qt::CaseInsensitive) == 0;
    }
    return any ? std::optional<Fields>(fields) : std::nullopt;
}

bool hasRows(Database& update) {
    Statement any(update, "SELECT 1 FROM tarot LIMIT 1");
    return any.next();
}

UpdateRows readRows(Database& update, bool marked) {
    Statement query(update, marked ? "SELECT \"Key\", Link, Names FROM tarot" : "SELECT \"Key\", Link FROM tarot");
    UpdateRows read;
    while (query.next()) {
        if (marked && (query.isNull(2) || query.text(2) != QLatin1String("astro"))) {
            read.wronglyMarked = true;
            break;
        }
        read.rows.push_back({valueAt(query, 0), valueAt(query, 1)});
    }
    return read;
}

QSet<QString> linksOf(Database& db, const char* sql) {
    Statement query(db, sql);
    QSet<QString> links;
    while (query.next())
        links.insert(query.text(0));
    return links;
}

// The pages of the update file for the given links. A file without pages, or with pages we cannot read, brings none:
// its terms are merged all the same.
QHash<QString, QByteArray> pagesFor(Database& update, const QSet<QString>& links) {
    QHash<QString, QByteArray> pages;
    try {
        Statement query(update, "SELECT Link, Body FROM pages");
        while (query.next()) {
            const QString link = query.text(0);
            if (links.contains(link) && !query.isNull(1) && !pages.contains(link))
                pages.insert(link, query.blob(1));
        }
    } catch (const DbError&) {
        return {};
    }
    return pages;
}

// Stores the pages of new entries; a page already in the glossary is kept as it is.
void addPages(Database& glossary, const QHash<QString, QByteArray>& pages) {
    if (pages.isEmpty())
        return;
    QSet<QString> present;
    try {
        present = linksOf(glossary, "SELECT Link FROM pages");
    } catch (const DbError&) {
        return; // a glossary without a pages table shows its entries from the web
    }
    Statement insert(glossary, "INSERT INTO pages (Link, Body) VALUES (?, ?)");
    for (auto page = pages.constBegin(); page != pages.constEnd(); ++page) {
        if (present.contains(page.key()))
            continue;
        insert.bind(1, page.key()).bindBlob(2, page.value());
        insert.run();
        insert.reset();
    }
}

} // namespace

UpdateResult mergeGlossaryUpdate(const QString& updatePath, const QString& glossaryPath,
                                 const QSet<QString>& knownElsewhere) {
    UpdateResult result;
    std::optional<Database> update;
    UpdateRows read;
    try {
        update.emplace(updatePath, Database::Access::ReadOnly);
        const std::optional<Fields> fields = fieldsOfTerms(*update);
        if (!fields || !hasRows(*update))
            return result;
        if (!fields->key || !fields->link) {
            result.outcome = UpdateResult::Outcome::MissingField;
            return result;
        }
        read = readRows(*update, fields->names);
    } catch (const DbError&) {
        return result;
    }

    result.outcome = read.wronglyMarked ? UpdateResult::Outcome::WrongFile : UpdateResult::Outcome::Merged;
    try {
        Database glossary(glossaryPath);
        Transaction transaction(glossary);
        QSet<QString> known = linksOf(glossary, "SELECT Link FROM tarot");
        known.unite(knownElsewhere);
        QSet<QString> added;
        Statement insert(glossary, "INSERT INTO tarot (\"Key\", Link, Names) VALUES (?, ?, ?)");
        for (const UpdateRow& row : read.rows) {
            if (known.contains(row.link.text))
                continue;
            bindValue(insert, 1, row.key);
            bindValue(insert, 2, row.link);
            insert.bind(3, QStringLiteral("astro"));
            insert.run();
            insert.reset();
            known.insert(row.link.text); // a second row of the same Link in this update is then present
            added.insert(row.link.text);
        }
        addPages(glossary, pagesFor(*update, added));
        transaction.commit();
        result.added = int(added.size());
    } catch (const DbError& error) {
        result.outcome = UpdateResult::Outcome::GlossaryFailed;
        result.added = 0;
        result.reason = error.message();
    }
    return result;
}

} // namespace lumadex
