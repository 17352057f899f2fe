/*
 * Reads the shipped glossary and the user's merged-terms file as one glossary, and makes the
 * merged file when it is missing. The reader opens the merged store only when its file exists and
 * is not empty. For terms, keys, one page or all pages, the reader asks the shipped store first
 * and uses a merged entry only when its Link is not already shipped.
 */
#include "glossary/core/GlossaryFiles.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "platform/core/SafeFile.h"

#include <QFileInfo>

namespace lumadex {

namespace {

// An empty path, a missing file or a zero-byte file all mean no merged store, so no open is tried
// on such a file.
std::optional<TermStore> openMerged(const QString& path) {
    // An empty file is one whose tables were never made (the program ended as it made them): no terms yet.
    if (path.isEmpty() || !QFileInfo::exists(path) || QFileInfo(path).size() == 0)
        return std::nullopt;
    return std::optional<TermStore>(std::in_place, path);
}

QSet<QString> linksOf(const std::vector<GlossaryTerm>& terms) {
    QSet<QString> links;
    for (const GlossaryTerm& term : terms)
        links.insert(term.link);
    return links;
}

} // namespace

GlossaryReader::GlossaryReader(const GlossaryFiles& files)
    : m_shipped(files.shipped)
    , m_merged(openMerged(files.merged)) {}

std::vector<GlossaryTerm> GlossaryReader::terms() {
    std::vector<GlossaryTerm> terms = m_shipped.terms();
    if (!m_merged)
        return terms;
    // Only Links that clash with the shipped file are dropped; two merged terms sharing a Link
    // both stay.
    const QSet<QString> shipped = linksOf(terms);
    for (GlossaryTerm& term : m_merged->terms())
        if (!shipped.contains(term.link))
            terms.push_back(std::move(term));
    return terms;
}

QStringList GlossaryReader::keys() {
    // Without a merged file, the shipped keys come straight from the store; otherwise they go
    // through terms() so that the shipped-wins rule applies to the keys as well.
    if (!m_merged)
        return m_shipped.keys();
    QStringList keys;
    for (const GlossaryTerm& term : terms())
        keys << term.key;
    return keys;
}

std::optional<QByteArray> GlossaryReader::page(const QString& link) {
    if (std::optional<QByteArray> shipped = m_shipped.page(link))
        return shipped;
    return m_merged ? m_merged->page(link) : std::nullopt;
}

QHash<QString, QByteArray> GlossaryReader::pages() {
    QHash<QString, QByteArray> pages = m_shipped.pages();
    if (m_merged) {
        const QHash<QString, QByteArray> merged = m_merged->pages();
        // A page the shipped file already has keeps its shipped body; the merged body is ignored.
        for (auto page = merged.constBegin(); page != merged.constEnd(); ++page)
            if (!pages.contains(page.key()))
                pages.insert(page.key(), page.value());
    }
    return pages;
}

QSet<QString> glossaryLinks(const QString& glossaryPath) {
    return linksOf(TermStore(glossaryPath).terms());
}

void createMergedGlossary(const QString& path) {
    // A missing file also reports size 0, so both a missing file and an empty one go on to be
    // made.
    if (QFileInfo(path).size() > 0)
        return;
    if (const FileWriteResult folder = makeFolderFor(path); !folder.ok)
        throw DbError(folder.error);
    Database merged(path, Database::Access::Create);
    // A file that already has the "tarot" table is left untouched. The transaction makes both
    // tables appear together or not at all.
    if (merged.hasTable(QStringLiteral("tarot")))
        return;
    Transaction transaction(merged);
    merged.exec(schema::TermsTable);
    merged.exec(schema::PagesTable);
    transaction.commit();
}

} // namespace lumadex
