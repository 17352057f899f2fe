#pragma once

#include "glossary/core/GlossaryTerm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

class Database;
class Statement;

// The readable text of a term's entry as the full-text search compares it: the term and its page's text, lowercased.
QString entryWords(const QString& key, const QByteArray& page);

// The full-text index of a glossary's entries, kept in the glossary file beside its terms: one row per term with the
// term and its page's text (see entryWords), indexed by every three characters, so a word is found anywhere in a
// word, as the search has always found it, without reading a single page again; and the list of every word in them,
// through which a word of one or two characters is found.
class EntryIndex {
public:
    explicit EntryIndex(Database& glossary);
    ~EntryIndex();
    EntryIndex(const EntryIndex&) = delete;
    EntryIndex& operator=(const EntryIndex&) = delete;

    // Whether the file holds an index made from its terms and pages as they are now.
    bool isCurrent();
    // Makes the index anew from every term and page, in table order; call it inside a transaction. Stops, returning
    // false, when `keepGoing` says no; the transaction must then be rolled back.
    bool rebuild(const std::function<bool()>& keepGoing = {});
    // Indexes one term just added to the glossary, with its stored page if there is one. Once every new term is added,
    // markCurrent() records that the index covers the file again.
    void add(const GlossaryTerm& term);
    void markCurrent();

    // The terms whose entry holds every word of the query (words are separated by spaces; letter case aside), in table
    // order, at most `limit` of them. Throws DbError.
    std::vector<GlossaryTerm> search(const QString& query, int limit);

private:
    // The index's words that hold a word too short for it, as phrases of a match; none when the list would be too long
    // to help or holds a word as short, and the text must be read instead.
    std::optional<QStringList> wordsHolding(const QString& shortWord);

    Database& m_db;
    std::unique_ptr<Statement> m_insert; // made on first use, kept for the terms that follow
    std::unique_ptr<Statement> m_pageOfLink;
    std::unique_ptr<Statement> m_addWord;
};

// What a search of the entries found: at most the number asked for, and whether there were more.
struct EntryHits {
    std::vector<GlossaryTerm> terms;
    bool more = false;
};

// Searches the glossary at `path` through its index, making the index first when the file has none or an outdated one.
// A file the index cannot be written into (read-only, or busy) is searched page by page. Throws DbError when the
// glossary cannot be read.
EntryHits findEntries(const QString& path, const QString& query, int limit);

} // namespace lumadex
