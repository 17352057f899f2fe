#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace lumadex {

class GlossaryWindow;

// The three search modes of the glossary's left panel.
enum class SearchMode { Exact, WildCard, Google };

// The address the browser window shows when it opens; Display and a double click set it.
extern QString PendingLink;
// The result of the last CheckConnection: 1 means connected, anything else means not connected.
extern int ConnectionState;

// The home page of the web search engine. A pending link equal to it makes the opening browser window write the
// search form instead of navigating.
inline constexpr const char* SearchEngineAddress = "https://duckduckgo.com/";

// One search form of the web search engine, held by the browser window.
QString SearchFormPage();

// The text with every "*" removed.
QString StripWildcards(const QString& text);

// Whether one term passes the search of a mode, for a search text exactly as typed.
class KeyMatcher {
public:
    KeyMatcher(SearchMode mode, const QString& searchText);
    bool matches(const QString& key) const;

private:
    SearchMode mode;
    QString pattern;
};

bool PrefixMatches(const QString& key, const QString& searchText);
bool SubstringMatches(const QString& key, const QString& searchText);

// The keys that pass the search, in the order given.
QStringList MatchingKeys(const QStringList& keys, SearchMode mode, const QString& searchText);

struct GlossaryTerm {
    QString key;
    QString link;
};

// Every row of the glossary tarot.dll, in the order the table returns them. Throws DbError.
QStringList ReadGlossaryKeys();
std::vector<GlossaryTerm> ReadGlossaryTerms();

// The link of the first term whose key equals the text without regard to case; the text itself when none does.
QString LookUpLink(const std::vector<GlossaryTerm>& terms, const QString& text);

// What the web view is asked to show for an address typed or stored as text. A text that is no address (a term,
// a pattern) opens the glossary's own full-text search for it.
QUrl AddressFromText(const QString& text);

// Asks the platform whether the machine is connected and stores the answer in ConnectionState.
void CheckConnection();

// Checks the connection and shows the browser window of `window`, making and opening the glossary window first
// when it is null. Returns the window shown.
GlossaryWindow* OpenGlossary(GlossaryWindow* window);

} // namespace lumadex
