/*
 * Keeps a full-text index of the glossary's entries inside the glossary database: an FTS5 trigram
 * table of each term's lowercased key and page text, a table of every distinct word, and a
 * fingerprint of the tarot and pages tables it was built from. findEntries searches the index
 * while that fingerprint matches, rebuilds it in a write transaction when it does not, and reads
 * every page into memory when the database refuses both. add extends the index one term at a time
 * with statements it keeps, and markCurrent records the new fingerprint afterwards.
 */
#include "glossary/core/EntryIndex.h"

#include "data/Database.h"
#include "glossary/core/GeneratedPages.h"
#include "glossary/core/PageText.h"
#include "glossary/core/TermStore.h"

#include <QSet>
#include <QStringList>

#include <array>
#include <utility>

namespace lumadex {

namespace {

// Texts are lowercased before they are stored and searched, so the index compares them exactly.
constexpr const char* IndexTable = "CREATE VIRTUAL TABLE entry_index USING fts5(\"Key\" UNINDEXED, Link UNINDEXED, "
                                   "Words, tokenize = 'trigram case_sensitive 1', columnsize = 0)";
// Every word (text between spaces) of every indexed entry, once. A word of one or two characters, which the trigram
// index cannot find, is found through the longer words that hold it.
constexpr const char* WordsTable = "CREATE TABLE entry_index_words (Word TEXT PRIMARY KEY) WITHOUT ROWID";
// A short word held by more words than this is common: the entries' text is read instead, and soon holds enough.
constexpr qsizetype MostWordsPerShortWord = 256;
// What the index was made from: a change of the terms or pages by anything else shows here.
constexpr const char* StateTable =
    "CREATE TABLE entry_index_state (Terms INTEGER, LastTerm INTEGER, Pages INTEGER, LastPage INTEGER)";

using Fingerprint = std::array<qint64, 4>;

// Count and largest rowid of tarot and, when it exists, pages: removing a row lowers a count and
// appending one raises the largest rowid. Without pages the last two are 0, as rebuild stored
// them.
Fingerprint fingerprintOf(Database& db) {
    const bool pages = db.hasTable(QStringLiteral("pages"));
    Statement query(db, pages ? "SELECT (SELECT count(*) FROM tarot), (SELECT ifnull(max(rowid), 0) FROM tarot), "
                                "(SELECT count(*) FROM pages), (SELECT ifnull(max(rowid), 0) FROM pages)"
                              : "SELECT (SELECT count(*) FROM tarot), (SELECT ifnull(max(rowid), 0) FROM tarot), 0, 0");
    query.next();
    return {query.integer(0), query.integer(1), query.integer(2), query.integer(3)};
}

// The trigram index finds only words of three characters or more; shorter ones are looked for in the stored text.
bool indexable(const QString& word) {
    // Counts code points, not UTF-16 units: a letter followed by a character outside the Basic
    // Multilingual Plane is three units but two characters, so it is not indexable.
    return word.toUcs4().size() >= 3;
}

// Quoting makes FTS5 read the word as a literal phrase, never as an operator: AND becomes "AND",
// and a"b becomes "a""b".
QString phrase(QString word) {
    return QLatin1Char('"') + word.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QStringList wordsOf(const QString& words) {
    return words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// The key comes first, so an entry is found by its own name even when its page is missing or never
// mentions it.
QString entryWords(const QString& key, const QByteArray& page) {
    return (key + QLatin1Char(' ') + plainTextOfPage(QString::fromUtf8(page))).toLower();
}

EntryIndex::EntryIndex(Database& glossary)
    : m_db(glossary) {}

EntryIndex::~EntryIndex() = default;

// A state table with no row, as rebuild leaves it when stopped early, counts as out of date.
bool EntryIndex::isCurrent() {
    for (const char* table : {"entry_index", "entry_index_words", "entry_index_state"})
        if (!m_db.hasTable(QLatin1String(table)))
            return false;
    Statement stored(m_db, "SELECT Terms, LastTerm, Pages, LastPage FROM entry_index_state");
    if (!stored.next())
        return false;
    const Fingerprint made{stored.integer(0), stored.integer(1), stored.integer(2), stored.integer(3)};
    return made == fingerprintOf(m_db);
}

bool EntryIndex::rebuild(const std::function<bool()>& keepGoing) {
    // The kept statements refer to the tables dropped just below, so they are released first and
    // prepared again by the next add.
    m_insert.reset();
    m_pageOfLink.reset();
    m_addWord.reset();
    m_db.exec("DROP TABLE IF EXISTS entry_index");
    m_db.exec("DROP TABLE IF EXISTS entry_index_words");
    m_db.exec("DROP TABLE IF EXISTS entry_index_state");
    m_db.exec(IndexTable);
    m_db.exec(WordsTable);
    m_db.exec(StateTable);
    const bool pages = m_db.hasTable(QStringLiteral("pages"));
    // Each term takes at most one page for its link; a term with no page gets NULL, and its words
    // are then its key alone.
    Statement rows(m_db, pages ? "SELECT \"Key\", Link, (SELECT Body FROM pages WHERE pages.Link = tarot.Link LIMIT 1) "
                                 "FROM tarot ORDER BY rowid"
                               : "SELECT \"Key\", Link, NULL FROM tarot ORDER BY rowid");
    Statement insert(m_db, "INSERT INTO entry_index (\"Key\", Link, Words) VALUES (?, ?, ?)");
    QSet<QString> vocabulary;
    // Counting from 1 checks keepGoing at rows 256, 512 and so on; giving up returns before
    // markCurrent, so isCurrent stays false and the next search rebuilds.
    for (int row = 1; rows.next(); ++row) {
        if (keepGoing && row % 256 == 0 && !keepGoing())
            return false;
        const QString key = rows.text(0);
        const QString words = entryWords(key, rows.blob(2));
        insert.bind(1, key).bind(2, rows.text(1)).bind(3, words);
        insert.run();
        insert.reset();
        for (const QString& word : wordsOf(words))
            vocabulary.insert(word);
    }
    Statement addWord(m_db, "INSERT INTO entry_index_words (Word) VALUES (?)");
    // The set has already dropped repeats, so a plain INSERT cannot collide with the primary key
    // here, unlike in add.
    for (const QString& word : std::as_const(vocabulary)) {
        addWord.bind(1, word);
        addWord.run();
        addWord.reset();
    }
    markCurrent();
    return true;
}

void EntryIndex::add(const GlossaryTerm& term) {
    // Statements are prepared on the first call and reused; whether pages exists is checked only
    // then.
    if (!m_insert) {
        m_insert = std::make_unique<Statement>(m_db, "INSERT INTO entry_index (\"Key\", Link, Words) VALUES (?, ?, ?)");
        m_addWord = std::make_unique<Statement>(m_db, "INSERT OR IGNORE INTO entry_index_words (Word) VALUES (?)");
        if (m_db.hasTable(QStringLiteral("pages")))
            m_pageOfLink = std::make_unique<Statement>(m_db, "SELECT Body FROM pages WHERE Link = ?");
    }
    QByteArray page;
    if (m_pageOfLink) {
        m_pageOfLink->bind(1, term.link);
        if (m_pageOfLink->next())
            page = m_pageOfLink->blob(0);
        m_pageOfLink->reset();
    }
    const QString words = entryWords(term.key, page);
    m_insert->bind(1, term.key).bind(2, term.link).bind(3, words);
    m_insert->run();
    m_insert->reset();
    for (const QString& word : wordsOf(words)) {
        m_addWord->bind(1, word);
        m_addWord->run();
        m_addWord->reset();
    }
}

void EntryIndex::markCurrent() {
    const Fingerprint now = fingerprintOf(m_db);
    m_db.exec("DELETE FROM entry_index_state");
    Statement record(m_db, "INSERT INTO entry_index_state (Terms, LastTerm, Pages, LastPage) VALUES (?, ?, ?, ?)");
    for (int i = 0; i < 4; ++i)
        record.bind(i + 1, now[size_t(i)]);
    record.run();
}

std::optional<QStringList> EntryIndex::wordsHolding(const QString& shortWord) {
    // instr finds the short word anywhere inside a stored word; one row past the limit is fetched
    // to tell exactly 256 holders from more.
    Statement holding(m_db, "SELECT Word FROM entry_index_words WHERE instr(Word, ?) > 0 LIMIT ?");
    holding.bind(1, shortWord).bind(2, qint64(MostWordsPerShortWord + 1));
    QStringList words;
    while (holding.next()) {
        const QString word = holding.text(0);
        // A holding word under three characters cannot be matched by the trigram index, and a
        // 257th holder makes the short word common; either way the caller scans the text instead.
        if (!indexable(word) || words.size() == MostWordsPerShortWord)
            return std::nullopt;
        words << phrase(word);
    }
    return words;
}

std::vector<GlossaryTerm> EntryIndex::search(const QString& query, int limit) {
    const QStringList words = query.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<GlossaryTerm> hits;
    if (words.isEmpty())
        return hits;
    // Every word narrows the index's match: a long word as itself, a short one as any of the words holding it. A short
    // word that only common or short words hold is looked for in the text of what the match leaves.
    QStringList match, scanned;
    for (const QString& word : words) {
        if (indexable(word)) {
            match << phrase(word);
            continue;
        }
        // Example: "ox" held only by box and oxen adds ("box" OR "oxen") to the match; held by no
        // word, no entry can have it.
        const std::optional<QStringList> holding = wordsHolding(word);
        if (!holding)
            scanned << word;
        else if (holding->isEmpty())
            return hits; // no entry has the word
        else
            match << QLatin1Char('(') + holding->join(QLatin1String(" OR ")) + QLatin1Char(')');
    }
    // For "red ox" the text becomes ... WHERE entry_index MATCH ? ORDER BY rowid LIMIT ?, with
    // "red" AND ("box" OR "oxen") bound first; with only scanned words there is no MATCH.
    QStringList conditions;
    if (!match.isEmpty())
        conditions << QStringLiteral("entry_index MATCH ?");
    for (qsizetype i = 0; i < scanned.size(); ++i)
        conditions << QStringLiteral("instr(Words, ?) > 0");
    // Only placeholders go into the text; every word is bound.
    const QByteArray sql = "SELECT \"Key\", Link FROM entry_index WHERE " +
                           conditions.join(QLatin1String(" AND ")).toLatin1() + " ORDER BY rowid LIMIT ?";
    Statement select(m_db, sql.constData());
    int slot = 1;
    if (!match.isEmpty())
        select.bind(slot++, match.join(QLatin1String(" AND ")));
    for (const QString& word : scanned)
        select.bind(slot++, word);
    // The limit takes the slot after the last word; rowid order returns hits in the order the
    // entries were indexed.
    select.bind(slot, limit);
    while (select.next())
        hits.push_back({select.text(0), select.text(1)});
    return hits;
}

namespace {

// Used when the index can neither be read nor built: every page becomes plain text in memory and
// searchEntries looks through them.
std::vector<GlossaryTerm> searchPageByPage(const QString& path, const QString& query) {
    TermStore store(path);
    const std::vector<GlossaryTerm> terms = store.terms();
    QHash<QString, QString> texts;
    const QHash<QString, QByteArray> pages = store.pages();
    for (auto page = pages.constBegin(); page != pages.constEnd(); ++page)
        texts.insert(page.key(), plainTextOfPage(QString::fromUtf8(page.value())));
    return searchEntries(terms, texts, query);
}

EntryHits limited(std::vector<GlossaryTerm> terms, int limit) {
    EntryHits hits;
    // Callers ask for one hit more than they show: with limit 50, a 51st hit sets more and is cut
    // off.
    hits.more = terms.size() > size_t(limit);
    if (hits.more)
        terms.resize(size_t(limit));
    hits.terms = std::move(terms);
    return hits;
}

} // namespace

EntryHits findEntries(const QString& path, const QString& query, int limit) {
    {
        // The read-only handle lives in its own block, so it is closed before the read-write one
        // opens.
        Database glossary(path, Database::Access::ReadOnly);
        EntryIndex index(glossary);
        if (index.isCurrent())
            return limited(index.search(query, limit + 1), limit);
    }
    try {
        Database glossary(path, Database::Access::ReadWrite);
        EntryIndex index(glossary);
        Transaction transaction(glossary);
        // Checked again inside the transaction, since another writer may have rebuilt the index
        // after the read-only look.
        if (!index.isCurrent())
            index.rebuild();
        transaction.commit();
        return limited(index.search(query, limit + 1), limit);
    } catch (const DbError&) {
        return limited(searchPageByPage(path, query), limit);
    }
}

} // namespace lumadex
