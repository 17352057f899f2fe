#include "glossary/WebSearch.h"

#include "glossary/Glossary.h"
#include "platform/Platform.h"

namespace lumadex {

QUrl WebSearchUrl(const QString& term, const QString& siteAddress) {
    QUrl url(QString::fromLatin1(SearchEngineAddress));
    const QString words = term.trimmed();
    if (words.isEmpty())
        return url; // nothing to look for: the engine's own page
    const QUrl site(siteAddress);
    const bool web = site.scheme() == QLatin1String("http") || site.scheme() == QLatin1String("https");
    const QString text = web && !site.host().isEmpty() ? words + QStringLiteral(" site:") + site.host() : words;
    // The engine reads "+" as a space, as forms send it; a plus sign in the term must reach it encoded.
    url.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(text)), QUrl::StrictMode);
    return url;
}

int WebSearch::Search(const QString& term, const QString& siteAddress) {
    if (platform().openUrl)
        platform().openUrl(WebSearchUrl(term, siteAddress));
    return 0;
}

} // namespace lumadex
