#pragma once

#include "glossary/Glossary.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace lumadex {

// The pages the lumadex: scheme writes itself, in the look of the entry pages (same stylesheet).
QByteArray IndexPage(const std::vector<GlossaryTerm>& terms);
QByteArray SearchPage(const QString& query, const std::vector<GlossaryTerm>& hits);
QByteArray NotFoundPage(const QString& address);
QByteArray RefusedPage(const QString& address);

// The terms whose entry text (the term and its page) holds every word of the query, letter case aside,
// in the order of the glossary. No words, no terms.
std::vector<GlossaryTerm> SearchEntries(const std::vector<GlossaryTerm>& terms,
                                        const QHash<QString, QString>& pageTexts, const QString& query);

} // namespace lumadex
