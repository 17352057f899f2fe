#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace lumadex {

// The web view's own home page (every term, linked to its entry) and its own search page (full text of the entries).
inline constexpr const char* GlossaryIndexAddress = "lumadex:glossary/index";
inline constexpr const char* GlossarySearchAddress = "lumadex:search";
// The page that says which address the web view refused to open.
inline constexpr const char* RefusedAddress = "lumadex:refused";

// What the lumadex: scheme answers for one address.
struct EntryReply {
    QByteArray mimeType;
    QByteArray body;
    bool found = true;
};

// Pages by their Link from tarot.dll, card pictures from learn.dll, and the generated index, search, refusal and
// not-found pages. Every database is opened for the one request.
EntryReply ServeEntry(const QUrl& url);

// The address of the refusal page for an address that was not opened.
QUrl RefusedPageAddress(const QUrl& refused);

// `base` with the query name=value, encoded as an HTML form would send it.
QUrl AddressWithQuery(const QString& base, const QString& name, const QString& value);

// The value of a form field in an address's query: "+" is a space, "%2B" a plus sign.
QString FormValue(const QUrl& url, const QString& name);

// The readable text of an HTML page: no tags, scripts or styles; entities decoded; white space collapsed.
QString PlainTextOfPage(const QString& html);

// The page as the web view gets it, with two elements put at the very top of its head:
// - a policy that forbids scripts, since entries may come from a stranger's update file;
// - the base address "lumadex:/". The web engine reads "lumadex:glossary/x" in a page as relative to the page's own
//   folder; against this base the links of every entry lead where they say.
QByteArray PrepareServedPage(const QByteArray& html);

} // namespace lumadex
