#include "glossary/core/EntryPages.h"

#include "data/Database.h"
#include "glossary/core/EntryAddresses.h"
#include "glossary/core/EntryIndex.h"
#include "glossary/core/GeneratedPages.h"
#include "glossary/core/GlossaryFiles.h"
#include "glossary/core/PageText.h"
#include "glossary/core/TermStore.h"

#include <QFileInfo>
#include <QStringList>

namespace lumadex {

namespace {

const QByteArray HtmlType = QByteArrayLiteral("text/html; charset=utf-8");

GlossaryReader glossaryOf(const EntrySources& sources) {
    return GlossaryReader({sources.glossary, sources.mergedGlossary});
}

// Every HTML page leaves here with scripts forbidden, the generated ones too: they list links from update files.
EntryReply html(const QByteArray& body, bool found = true) {
    return {HtmlType, prepareServedPage(body), found};
}

EntryReply notFound(const QUrl& url) {
    return html(notFoundPage(url.toString()), false);
}

QByteArray typeOfPage(const QString& link) {
    if (link.endsWith(QLatin1String(".css"), Qt::CaseInsensitive))
        return QByteArrayLiteral("text/css");
    if (link.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QByteArrayLiteral("image/png");
    return HtmlType;
}

EntryReply storedPage(const QUrl& url, const QString& path, const EntrySources& sources) {
    // A Link is matched as written in the table; the address may reach us encoded or decoded.
    QUrl plain(QStringLiteral("lumadex:"));
    plain.setPath(path);
    const QStringList candidates{QStringLiteral("lumadex:") + QUrl::fromPercentEncoding(path.toUtf8()),
                                 plain.toString(), QString::fromUtf8(plain.toEncoded())};
    GlossaryReader store = glossaryOf(sources);
    for (const QString& link : candidates) {
        const std::optional<QByteArray> body = store.page(link);
        if (!body)
            continue;
        const QByteArray type = typeOfPage(link);
        return type == HtmlType ? html(*body) : EntryReply{type, *body, true};
    }
    return notFound(url);
}

EntryReply cardPicture(const QUrl& url, const QString& id, const EntrySources& sources) {
    bool numeric = false;
    const int number = id.toInt(&numeric);
    if (numeric) {
        Database cards(sources.cards, Database::Access::ReadOnly);
        Statement query(cards, "SELECT PictureData FROM tblCards WHERE ID = ?");
        query.bind(1, number);
        if (query.next()) {
            const QByteArray picture = query.blob(0);
            if (!picture.isEmpty())
                return {QByteArrayLiteral("image/png"), picture, true};
        }
    }
    return notFound(url);
}

// A search page lists at most this many entries: more would take the web view longer to show than anyone reads.
constexpr int MostListedEntries = 1000;

EntryReply searchResults(const QUrl& url, const EntrySources& sources) {
    const QString query = formValue(url, QStringLiteral("q"));
    EntryHits hits;
    if (!query.simplified().isEmpty()) {
        hits = findEntries(sources.glossary, query, MostListedEntries);
        // The user's merged terms have an index of their own; they list after the shipped ones.
        if (!sources.mergedGlossary.isEmpty() && QFileInfo::exists(sources.mergedGlossary) &&
            int(hits.terms.size()) < MostListedEntries) {
            EntryHits merged =
                findEntries(sources.mergedGlossary, query, MostListedEntries - int(hits.terms.size()));
            hits.terms.insert(hits.terms.end(), merged.terms.begin(), merged.terms.end());
            hits.more = hits.more || merged.more;
        }
    }
    return html(searchPage(query, hits.terms, hits.more, sources.helpFolder));
}

} // namespace

EntryReply serveEntry(const QUrl& url, const EntrySources& sources) {
    // Links read against the base "lumadex:/" arrive as "lumadex:/glossary/x": the same page as "lumadex:glossary/x".
    QString path = url.path();
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    try {
        if (url.scheme() != QLatin1String("lumadex"))
            return notFound(url);
        if (path == QLatin1String("glossary/index") || path.isEmpty())
            return html(indexPage(glossaryOf(sources).terms(), sources.helpFolder));
        if (path == QLatin1String("search"))
            return searchResults(url, sources);
        if (path == QLatin1String("refused"))
            return html(refusedPage(formValue(url, QStringLiteral("address"))));
        if (path.startsWith(QLatin1String("card/")))
            return cardPicture(url, path.mid(5), sources);
        return storedPage(url, path, sources);
    } catch (const DbError& error) {
        return html(notFoundPage(url.toString() + QStringLiteral(" (") + error.message() + QLatin1Char(')')), false);
    }
}

} // namespace lumadex
