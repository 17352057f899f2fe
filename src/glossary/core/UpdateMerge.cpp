#include "glossary/core/UpdateMerge.h"

#include "data/Database.h"
#include "glossary/core/EntryIndex.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

namespace {

// A statement of the glossary's own schema holds no more than this; a file whose schema does is refused at opening.
constexpr int LongestUpdateStatement = 1024 * 1024;
// Progress is told, and Cancel looked at, once per this many rows.
constexpr qint64 RowsPerCheck = 256;

// Thrown inside the merge when the update file is refused; its words say why.
struct Refusal {
    QString reason;
};
// Thrown inside the merge when the user has cancelled it.
struct Cancellation {};

// A value as the update file holds it: a null stays null when it is copied into the glossary.
struct Value {
    QString text;
    bool null = true;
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

QSet<QString> linksOf(Database& db, const char* sql) {
    Statement query(db, sql);
    QSet<QString> links;
    while (query.next())
        links.insert(query.text(0));
    return links;
}

// The update file, read only through the fields the merge uses. Whatever fails in it (a value over the cap, a damaged
// page, a schema the engine will not read) refuses the file, so it is never mistaken for a failure of the glossary.
class UpdateFile {
public:
    explicit UpdateFile(Database& db)
        : m_db(db) {}

    // The lowercased column names of a table; none when the file has no such table. Refuses a table that is no plain
    // table (a view, a virtual table whose module would run on the file's data), has computed columns, or is wider
    // than any update needs.
    std::optional<QStringList> columnsOf(const QString& table) {
        return guarded([&]() -> std::optional<QStringList> {
            Statement kind(m_db, "SELECT type, sql FROM sqlite_schema WHERE name = ? COLLATE NOCASE AND "
                                 "type IN ('table', 'view')");
            kind.bind(1, table);
            if (!kind.next())
                return std::nullopt;
            if (kind.text(0) != QLatin1String("table") ||
                kind.text(1).trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
                throw Refusal{QStringLiteral("its %1 table is not a plain table").arg(table)};
            Statement columns(m_db, "SELECT name, hidden FROM pragma_table_xinfo(?)");
            columns.bind(1, table);
            QStringList names;
            bool computed = false;
            while (columns.next()) {
                names << columns.text(0).toLower();
                computed |= columns.integer(1) != 0;
            }
            if (computed)
                throw Refusal{QStringLiteral("its %1 table has computed columns").arg(table)};
            if (names.size() > MostUpdateColumns)
                throw Refusal{QStringLiteral("its %1 table has %2 columns; an update file has at most %3")
                                  .arg(table)
                                  .arg(names.size())
                                  .arg(MostUpdateColumns)};
            return names;
        });
    }

    qint64 count(const char* sql) {
        return guarded([&] {
            Statement query(m_db, sql);
            return query.next() ? query.integer(0) : 0;
        });
    }

    std::unique_ptr<Statement> select(const char* sql) {
        return guarded([&] { return std::make_unique<Statement>(m_db, sql); });
    }

    bool next(Statement& rows) {
        return guarded([&] { return rows.next(); });
    }

private:
    template <typename F> auto guarded(F&& read) -> decltype(read()) {
        try {
            return read();
        } catch (const DbError& error) {
            if (error.message().contains(QLatin1String("too big")))
                throw Refusal{QStringLiteral("it holds a value larger than %1 MB").arg(LargestUpdateValue >> 20)};
            throw Refusal{QStringLiteral("it is damaged (%1)").arg(error.message())};
        }
    }

    Database& m_db;
};

// Tells the progress and looks at Cancel, every so many rows.
class Checkpoints {
public:
    Checkpoints(const MergeControl& control, qint64 total)
        : m_control(control)
        , m_total(total) {}

    void passRow() {
        if (++m_done % RowsPerCheck == 0)
            check();
    }
    void check() {
        if (m_control.progress)
            m_control.progress(m_done, m_total);
        if (cancelled())
            throw Cancellation{};
    }
    bool cancelled() const { return m_control.cancelled && m_control.cancelled(); }

private:
    const MergeControl& m_control;
    qint64 m_total;
    qint64 m_done = 0;
};

// Stores the update's pages of the new entries, read in one pass; a page already in the glossary is kept as it is.
void addPages(UpdateFile& update, Database& glossary, const QSet<QString>& added, Checkpoints& checkpoints) {
    QSet<QString> present;
    try {
        present = linksOf(glossary, "SELECT Link FROM pages");
    } catch (const DbError&) {
        return; // a glossary without a pages table shows its entries from its links alone
    }
    Statement insert(glossary, "INSERT INTO pages (Link, Body) VALUES (?, ?)");
    const std::unique_ptr<Statement> pages = update.select("SELECT Link, Body FROM pages");
    while (update.next(*pages)) {
        checkpoints.passRow();
        const QString link = pages->text(0);
        if (!added.contains(link) || pages->isNull(1) || present.contains(link))
            continue;
        insert.bind(1, link).bindBlob(2, pages->blob(1));
        insert.run();
        insert.reset();
        present.insert(link);
    }
}

struct UpdateShape {
    bool marked = false; // the tarot table has a Names field
    bool pages = false;  // the file has a pages table with the fields the merge reads
};

void mergeRows(UpdateFile& update, const UpdateShape& shape, const QString& glossaryPath, const MergeControl& control,
               const QSet<QString>& knownElsewhere, UpdateResult& result) {
    const qint64 total =
        update.count("SELECT count(*) FROM tarot") + (shape.pages ? update.count("SELECT count(*) FROM pages") : 0);
    Checkpoints checkpoints(control, total);
    checkpoints.check();

    Database glossary(glossaryPath);
    Transaction transaction(glossary);
    EntryIndex index(glossary);
    const bool indexed = index.isCurrent(); // asked before the merge changes what the index was made from
    QSet<QString> known = linksOf(glossary, "SELECT Link FROM tarot");
    known.unite(knownElsewhere);
    QSet<QString> added;
    std::vector<GlossaryTerm> newTerms;
    Statement insert(glossary, "INSERT INTO tarot (\"Key\", Link, Names) VALUES (?, ?, ?)");
    std::unique_ptr<Statement> rows =
        update.select(shape.marked ? "SELECT \"Key\", Link, Names FROM tarot" : "SELECT \"Key\", Link FROM tarot");
    result.outcome = UpdateResult::Outcome::Merged;
    while (update.next(*rows)) {
        checkpoints.passRow();
        if (shape.marked && (rows->isNull(2) || rows->text(2) != QLatin1String("astro"))) {
            result.outcome = UpdateResult::Outcome::WrongFile;
            break;
        }
        const Value key = valueAt(*rows, 0);
        const Value link = valueAt(*rows, 1);
        if (known.contains(link.text))
            continue;
        bindValue(insert, 1, key);
        bindValue(insert, 2, link);
        insert.bind(3, QStringLiteral("astro"));
        insert.run();
        insert.reset();
        known.insert(link.text); // a second row of the same Link in this update is then present
        added.insert(link.text);
        newTerms.push_back({key.text, link.text});
    }
    rows.reset(); // the update may be the glossary itself: no read of it may stay open at the commit
    if (shape.pages && !added.isEmpty())
        addPages(update, glossary, added, checkpoints);
    // The new entries are searched from now on: added to a current index, or the index made whole.
    if (indexed) {
        for (const GlossaryTerm& term : newTerms)
            index.add(term);
        index.markCurrent();
    } else if (!index.rebuild([&] { return !checkpoints.cancelled(); })) {
        throw Cancellation{};
    }
    checkpoints.check();
    transaction.commit();
    result.added = int(added.size());
}

} // namespace

UpdateResult mergeGlossaryUpdate(const QString& updatePath, const QString& glossaryPath, const MergeControl& control,
                                 const QSet<QString>& knownElsewhere) {
    UpdateResult result;
    std::optional<Database> file;
    try {
        file.emplace(updatePath, Database::Access::ReadOnly, DbLimits{LargestUpdateValue, LongestUpdateStatement});
    } catch (const DbError&) {
        return result;
    }
    UpdateFile update(*file);
    try {
        const std::optional<QStringList> terms = update.columnsOf(QStringLiteral("tarot"));
        if (!terms || update.count("SELECT EXISTS (SELECT 1 FROM tarot)") == 0)
            return result;
        if (!terms->contains(QLatin1String("key")) || !terms->contains(QLatin1String("link"))) {
            result.outcome = UpdateResult::Outcome::MissingField;
            return result;
        }
        const std::optional<QStringList> pages = update.columnsOf(QStringLiteral("pages"));
        const UpdateShape shape{terms->contains(QLatin1String("names")), pages &&
                                                                             pages->contains(QLatin1String("link")) &&
                                                                             pages->contains(QLatin1String("body"))};
        mergeRows(update, shape, glossaryPath, control, knownElsewhere, result);
    } catch (const Refusal& refusal) {
        result = {UpdateResult::Outcome::Refused, 0, refusal.reason};
    } catch (const Cancellation&) {
        result = {UpdateResult::Outcome::Cancelled, 0, QString()};
    } catch (const DbError& error) {
        result = {UpdateResult::Outcome::GlossaryFailed, 0, error.message()};
    }
    return result;
}

} // namespace lumadex
