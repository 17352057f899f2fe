#pragma once

#include <QString>
#include <QUrl>

namespace lumadex {

// The address of a web search for a term. With a web site's address (http or https) the search keeps to that
// site; with a local address (our own pages are files) it looks for the term alone.
QUrl WebSearchUrl(const QString& term, const QString& siteAddress);

// Hands a search to the user's default browser. One instance per search.
class WebSearch {
public:
    int Search(const QString& term, const QString& siteAddress);
};

} // namespace lumadex
