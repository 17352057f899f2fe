#pragma once

#include <QString>
#include <QUrl>

namespace lumadex {

// The web view's own home page (every term, linked to its entry) and its own search page (full text of the entries).
inline constexpr const char* GlossaryIndexAddress = "lumadex:glossary/index";
inline constexpr const char* GlossarySearchAddress = "lumadex:search";
// The page that says which address the web view refused to open.
inline constexpr const char* RefusedAddress = "lumadex:refused";

// The home page of the web search engine. A pending link equal to it makes the opening browser window write the
// search form instead of navigating.
inline constexpr const char* SearchEngineAddress = "https://duckduckgo.com/";

// What the web view is asked to show for an address typed or stored as text. A text that is no address (a term,
// a pattern) opens the glossary's own full-text search for it.
QUrl addressFromText(const QString& text);

// What the web view may follow: its own lumadex: pages, web pages (http, https; they open in the user's browser) and
// the help pages inside `helpFolder`. Everything else (javascript:, data:, other file: addresses...) is refused, since
// links come from update files that anybody may have written.
bool isAllowedAddress(const QUrl& url, const QString& helpFolder);

// Whether the address is on the web (http, https): such pages open in the user's browser, never in the web view.
bool isWebAddress(const QUrl& url);

// The address of the refusal page for an address that was not opened.
QUrl refusedPageAddress(const QUrl& refused);

// `base` with the query name=value, encoded as an HTML form would send it.
QUrl addressWithQuery(const QString& base, const QString& name, const QString& value);

// The value of a form field in an address's query: "+" is a space, "%2B" a plus sign.
QString formValue(const QUrl& url, const QString& name);

// The address of a web search for a term. With a web site's address (http or https) the search keeps to that
// site; with a local address (our own pages are files) it looks for the term alone.
QUrl webSearchUrl(const QString& term, const QString& siteAddress);

} // namespace lumadex
