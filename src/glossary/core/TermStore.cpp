/*
 * Reads a glossary file's terms and entry pages through one read-only connection that is opened
 * with the store. Each method prepares its own query and collects every row before it returns, so
 * the methods can be called in any order.
 */
#include "glossary/core/TermStore.h"

namespace lumadex {

TermStore::TermStore(const QString& path)
    : m_db(path, Database::Access::ReadOnly) {}

QStringList TermStore::keys() {
    Statement query(m_db, "SELECT \"Key\" FROM tarot");
    QStringList keys;
    while (query.next())
        keys << query.text(0);
    return keys;
}

std::vector<GlossaryTerm> TermStore::terms() {
    Statement query(m_db, "SELECT \"Key\", Link FROM tarot");
    std::vector<GlossaryTerm> terms;
    while (query.next())
        terms.push_back({query.text(0), query.text(1)});
    return terms;
}

std::optional<QByteArray> TermStore::page(const QString& link) {
    Statement query(m_db, "SELECT Body FROM pages WHERE Link = ?");
    query.bind(1, link);
    // No matching row means there is no page; when several rows share the link, only the first row
    // returned is used.
    if (!query.next())
        return std::nullopt;
    return query.blob(0);
}

QHash<QString, QByteArray> TermStore::pages() {
    QHash<QString, QByteArray> pages;
    Statement query(m_db, "SELECT Link, Body FROM pages");
    while (query.next())
        pages.insert(query.text(0), query.blob(1));
    return pages;
}

} // namespace lumadex
