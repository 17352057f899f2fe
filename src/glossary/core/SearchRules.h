#pragma once

#include "glossary/core/GlossaryTerm.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

namespace lumadex {

// The three ways the search panel looks for a term.
enum class SearchMode {
    Prefix,   // "Exact Search": the term starts with the trimmed text
    Wildcard, // "Use WildCard (*)": the term holds the text with its asterisks removed
    Web,      // "Google Search": the text goes to a web search; the list is left alone
};

// The text with every "*" removed.
QString stripWildcards(const QString& text);

// Whether one term passes the search of a mode, for a search text exactly as typed. Letter case never counts.
class KeyMatcher {
public:
    KeyMatcher(SearchMode mode, const QString& searchText);
    bool matches(const QString& key) const;

private:
    SearchMode m_mode;
    QString m_pattern; // lowercased, trimmed or stripped as the mode wants
};

bool prefixMatches(const QString& key, const QString& searchText);
bool substringMatches(const QString& key, const QString& searchText);

// What the entry pane's full-text search looks for after a search of the list: the words the user meant, trimmed, and
// for a wildcard search without its asterisks.
QString entryQuery(SearchMode mode, const QString& searchText);

// The keys that pass the search, in the order given.
QStringList matchingKeys(const QStringList& keys, SearchMode mode, const QString& searchText);

// The locale whose alphabet orders the term list: the user's, or English where the system names no language (the C
// locale orders by code point, which puts "Éliphas Lévi" after "Zodiac").
QLocale readingLocale();

// The keys in the order a reader looks for them: alphabetical by the locale's rules, an accented letter beside its
// plain one, numbers by their value ("Term 2" before "Term 10"), letter case only where all else is equal.
QStringList alphabetical(const QStringList& keys, const QLocale& locale = readingLocale());

// The link of the first term whose key equals the text without regard to case; the text itself when none does.
QString lookUpLink(const std::vector<GlossaryTerm>& terms, const QString& text);

} // namespace lumadex
