#include "glossary/GlossaryUpdate.h"

#include "data/Recordset.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace lumadex {

namespace {

const QString SelectTerms = QStringLiteral("Select * from tarot");
const QString SelectPages = QStringLiteral("Select * from pages");

QSet<QString> linksOf(Recordset& rows) {
    QSet<QString> links;
    const int count = rows.RecordCount();
    links.reserve(count);
    if (count > 0)
        rows.MoveFirst();
    for (int i = 0; i < count; ++i) {
        links.insert(rows.Text(QStringLiteral("Link")));
        rows.MoveNext();
    }
    return links;
}

// The pages of the update file for the given links. A file without pages, or with pages we cannot read, brings none:
// its terms are merged all the same.
QHash<QString, QByteArray> pagesFor(const Connection& update, const QSet<QString>& links) {
    QHash<QString, QByteArray> pages;
    try {
        Recordset rows;
        OpenQuery(rows, update, SelectPages);
        const int count = rows.RecordCount();
        if (count > 0)
            rows.MoveFirst();
        for (int i = 0; i < count; ++i) {
            const QString link = rows.Text(QStringLiteral("Link"));
            const QVariant body = rows.Value(QStringLiteral("Body"));
            if (links.contains(link) && !body.isNull() && !pages.contains(link))
                pages.insert(link,
                             body.typeId() == QMetaType::QByteArray ? body.toByteArray() : body.toString().toUtf8());
            rows.MoveNext();
        }
    } catch (const DbError&) {
        return {};
    }
    return pages;
}

// Stores the pages of new entries; a page already in the glossary is kept as it is.
void addPages(const Connection& glossary, const QHash<QString, QByteArray>& pages) {
    if (pages.isEmpty())
        return;
    Recordset rows;
    try {
        OpenQuery(rows, glossary, SelectPages);
    } catch (const DbError&) {
        return; // a glossary without a pages table shows its entries from the web
    }
    const QSet<QString> present = linksOf(rows);
    for (auto page = pages.constBegin(); page != pages.constEnd(); ++page) {
        if (present.contains(page.key()))
            continue;
        rows.AddNew();
        rows.SetValue(QStringLiteral("Link"), page.key());
        rows.SetValue(QStringLiteral("Body"), page.value());
        rows.Update();
    }
}

} // namespace

UpdateResult MergeGlossaryUpdate(const QString& updatePath, const QString& glossaryPath) {
    UpdateResult result;
    Connection update;
    Recordset updates;
    try {
        OpenDatabase(update, updatePath);
        OpenQuery(updates, update, SelectTerms);
    } catch (const DbError&) {
        return result;
    }
    const int count = updates.RecordCount();
    if (count == 0)
        return result;
    if (!updates.HasField(QStringLiteral("Key")) || !updates.HasField(QStringLiteral("Link"))) {
        result.outcome = UpdateResult::Outcome::MissingField;
        return result;
    }
    // A row without a Names field counts as marked; a row with an empty one does not.
    const bool marked = updates.HasField(QStringLiteral("Names"));

    result.outcome = UpdateResult::Outcome::Merged;
    try {
        Connection glossary;
        Recordset terms;
        OpenDatabase(glossary, glossaryPath);
        OpenQuery(terms, glossary, SelectTerms);
        QSet<QString> known = linksOf(terms);
        QSet<QString> added;
        ExecuteInTransaction(glossary, [&] {
            updates.MoveFirst();
            for (int i = 0; i < count; ++i) {
                if (marked) {
                    const QVariant names = updates.Value(QStringLiteral("Names"));
                    if (names.isNull() || names.toString() != QLatin1String("astro")) {
                        result.outcome = UpdateResult::Outcome::WrongFile;
                        break;
                    }
                }
                const QString link = updates.Text(QStringLiteral("Link"));
                if (!known.contains(link)) {
                    terms.AddNew();
                    terms.SetValue(QStringLiteral("Names"), QStringLiteral("astro"));
                    terms.SetValue(QStringLiteral("Key"), updates.Value(QStringLiteral("Key")));
                    terms.SetValue(QStringLiteral("Link"), updates.Value(QStringLiteral("Link")));
                    terms.Update();
                    known.insert(link); // a second row of the same Link in this update is then present
                    added.insert(link);
                }
                updates.MoveNext();
            }
            addPages(glossary, pagesFor(update, added));
        });
        result.added = int(added.size());
    } catch (const DbError& error) {
        result.outcome = UpdateResult::Outcome::GlossaryFailed;
        result.added = 0;
        result.reason = error.message();
    }
    return result;
}

} // namespace lumadex
