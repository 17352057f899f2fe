#include "glossary/core/EntryAddresses.h"

#include <QDir>
#include <QFileInfo>

namespace lumadex {

namespace {

// The real location of a path when it exists (links followed), else its cleaned absolute form.
QString resolved(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool inside(const QUrl& url, const QString& folder) {
    if (!url.isLocalFile() || !url.host().isEmpty() || folder.isEmpty())
        return false;
    return resolved(url.toLocalFile()).startsWith(resolved(folder) + QLatin1Char('/'));
}

} // namespace

QUrl addressFromText(const QString& text) {
    // One letter before a colon is a drive, not a scheme: such a text is searched for like any other.
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return addressWithQuery(QLatin1String(GlossarySearchAddress), QStringLiteral("q"), text);
}

bool isAllowedAddress(const QUrl& url, const QString& helpFolder) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("lumadex") || isWebAddress(url))
        return true;
    return scheme == QLatin1String("file") && inside(url, helpFolder);
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QUrl refusedPageAddress(const QUrl& refused) {
    return addressWithQuery(QLatin1String(RefusedAddress), QStringLiteral("address"),
                            QUrl::fromPercentEncoding(refused.toEncoded()));
}

QUrl addressWithQuery(const QString& base, const QString& name, const QString& value) {
    QUrl url(base);
    url.setQuery(QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)),
                 QUrl::StrictMode);
    return url;
}

QString formValue(const QUrl& url, const QString& name) {
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        QString key = equals < 0 ? pair : pair.left(equals);
        QString value = equals < 0 ? QString() : pair.mid(equals + 1);
        key.replace(QLatin1Char('+'), QLatin1Char(' '));
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        if (QUrl::fromPercentEncoding(key.toLatin1()) == name)
            return QUrl::fromPercentEncoding(value.toLatin1());
    }
    return QString();
}

QUrl webSearchUrl(const QString& term, const QString& siteAddress) {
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

} // namespace lumadex
