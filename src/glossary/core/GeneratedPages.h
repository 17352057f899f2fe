#pragma once

#include "glossary/core/GlossaryTerm.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace lumadex {

// The pages the lumadex: scheme writes itself, in the look of the entry pages (same stylesheet). A term is linked to
// its entry only where the web view may follow the link (see isAllowedAddress, with the help pages in `helpFolder`).
QByteArray indexPage(const std::vector<GlossaryTerm>& terms, const QString& helpFolder);
// The search page lists the hits it is given; `more` says that there were more than these.
QByteArray searchPage(const QString& query, const std::vector<GlossaryTerm>& hits, bool more,
                      const QString& helpFolder);
QByteArray notFoundPage(const QString& address);
QByteArray refusedPage(const QString& address);

// The terms whose entry text (the term and its page) holds every word of the query, letter case aside,
// in the order of the glossary. No words, no terms.
std::vector<GlossaryTerm> searchEntries(const std::vector<GlossaryTerm>& terms,
                                        const QHash<QString, QString>& pageTexts, const QString& query);

// One search form of the web search engine, which the browser window writes into its page when it opens on the
// engine's address.
QString searchFormPage();

} // namespace lumadex
