/*
 * Answers each lumadex: address with a reply built on the spot. ServeEntry strips leading slashes
 * from the path and sends it to the index, the search page, the refusal page, a card picture from
 * learn.dll or a stored page from tarot.dll. Any other scheme or unknown link gets the not-found
 * page with found false. Every HTML reply passes through PrepareServedPage, so generated and
 * stored pages alike carry the script ban and the base address. FormValue and AddressWithQuery
 * decode and encode the form queries that the search and refusal addresses carry.
 */
#include "glossary/EntryPages.h"

#include "data/Recordset.h"
#include "glossary/GeneratedPages.h"
#include "glossary/Glossary.h"
#include "platform/ProgramFolder.h"

#include <QRegularExpression>

namespace lumadex {

namespace {

// The type of every HTML reply; storedPage compares typeOfPage's answer with it to decide whether
// a stored body must be prepared.
const QByteArray HtmlType = QByteArrayLiteral("text/html; charset=utf-8");

// Every HTML page leaves here with scripts forbidden, the generated ones too: they list links from update files.
EntryReply html(const QByteArray& body, bool found = true) {
    return {HtmlType, PrepareServedPage(body), found};
}

// The type comes from the link's ending alone, letter case aside: "lumadex:style.CSS" is text/css,
// and any link ending in neither .css nor .png is served as HTML.
QByteArray typeOfPage(const QString& link) {
    if (link.endsWith(QLatin1String(".css"), Qt::CaseInsensitive))
        return QByteArrayLiteral("text/css");
    if (link.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QByteArrayLiteral("image/png");
    return HtmlType;
}

// Every stored page of tarot.dll, by its Link.
QHash<QString, QByteArray> readPages(const QStringList& wanted = {}) {
    // An empty `wanted` keeps every row; otherwise only rows whose Link equals one of its strings
    // exactly. When a Link appears twice, the later row's body wins, since insert replaces.
    Connection connection;
    Recordset rows;
    OpenDatabase(connection, ProgramFile(QStringLiteral("tarot.dll")));
    OpenQuery(rows, connection, QStringLiteral("Select * from pages"));
    QHash<QString, QByteArray> pages;
    const int count = rows.RecordCount();
    // MoveFirst only when there are rows; the loop then walks exactly RecordCount rows with
    // MoveNext.
    if (count > 0)
        rows.MoveFirst();
    for (int i = 0; i < count; ++i) {
        const QString link = rows.Text(QStringLiteral("Link"));
        if (wanted.isEmpty() || wanted.contains(link))
            pages.insert(link, rows.Value(QStringLiteral("Body")).toByteArray());
        rows.MoveNext();
    }
    return pages;
}

EntryReply storedPage(const QUrl& url, const QString& path) {
    // A Link is matched as written in the table; the address may reach us encoded or decoded.
    QUrl plain(QStringLiteral("lumadex:"));
    plain.setPath(path);
    // Three spellings are tried in this order: the path fully decoded, the path as QUrl shows it,
    // and the path fully encoded. For "glossary/caf%C3%A9" the first candidate is
    // "lumadex:glossary/café".
    const QStringList candidates{QStringLiteral("lumadex:") + QUrl::fromPercentEncoding(path.toUtf8()),
                                 plain.toString(), QString::fromUtf8(plain.toEncoded())};
    // One read of the table serves all three candidates, and the first candidate found wins.
    const QHash<QString, QByteArray> pages = readPages(candidates);
    for (const QString& link : candidates) {
        const auto found = pages.constFind(link);
        if (found == pages.constEnd())
            continue;
        // Stylesheets and pictures go out as stored; only HTML bodies are prepared.
        const QByteArray type = typeOfPage(link);
        return type == HtmlType ? html(found.value()) : EntryReply{type, found.value(), true};
    }
    // No spelling matched: a not-found page with found false, naming the full address as
    // requested.
    return html(NotFoundPage(url.toString()), false);
}

EntryReply cardPicture(const QUrl& url, const QString& id) {
    bool numeric = false;
    // The id must parse as an integer, so "card/12" reads card 12 while "card/12.png" or "card/"
    // fall through to the not-found page. Only the parsed number goes into the query text.
    const int number = id.toInt(&numeric);
    if (numeric) {
        Connection connection;
        Recordset cards;
        OpenDatabase(connection, ProgramFile(QStringLiteral("learn.dll")));
        OpenQuery(cards, connection, QStringLiteral("SELECT * FROM tblCards WHERE ID=") + QString::number(number));
        // No row, or a row with an empty picture, also ends in not-found; a found picture is
        // always sent as image/png.
        if (cards.RecordCount() > 0) {
            cards.MoveFirst();
            const QByteArray picture = cards.Value(QStringLiteral("PictureData")).toByteArray();
            if (!picture.isEmpty())
                return {QByteArrayLiteral("image/png"), picture, true};
        }
    }
    return html(NotFoundPage(url.toString()), false);
}

EntryReply searchPage(const QUrl& url) {
    const QString query = FormValue(url, QStringLiteral("q"));
    std::vector<GlossaryTerm> hits;
    // A query of nothing but white space skips the databases entirely and yields a search page
    // with no hits.
    if (!query.simplified().isEmpty()) {
        const std::vector<GlossaryTerm> terms = ReadGlossaryTerms();
        QHash<QString, QString> texts;
        // Every stored page is read and reduced to plain text, keyed by its Link, for
        // SearchEntries to match against the terms.
        const QHash<QString, QByteArray> pages = readPages();
        for (auto page = pages.constBegin(); page != pages.constEnd(); ++page)
            texts.insert(page.key(), PlainTextOfPage(QString::fromUtf8(page.value())));
        hits = SearchEntries(terms, texts, query);
    }
    // SearchPage gets the query as it came, not its simplified form.
    return html(SearchPage(query, hits));
}

} // namespace

EntryReply ServeEntry(const QUrl& url) {
    // Links read against the base "lumadex:/" arrive as "lumadex:/glossary/x": the same page as "lumadex:glossary/x".
    QString path = url.path();
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    try {
        if (url.scheme() != QLatin1String("lumadex"))
            return html(NotFoundPage(url.toString()), false);
        // An empty path, as for "lumadex:" or "lumadex:/", is the index too.
        if (path == QLatin1String("glossary/index") || path.isEmpty())
            return html(IndexPage(ReadGlossaryTerms()));
        if (path == QLatin1String("search"))
            return searchPage(url);
        if (path == QLatin1String("refused"))
            return html(RefusedPage(FormValue(url, QStringLiteral("address"))));
        // mid(5) drops "card/", leaving the id.
        if (path.startsWith(QLatin1String("card/")))
            return cardPicture(url, path.mid(5));
        return storedPage(url, path);
    } catch (const DbError& error) {
        return html(NotFoundPage(url.toString() + QStringLiteral(" (") + error.message() + QLatin1Char(')')), false);
    }
}

QUrl RefusedPageAddress(const QUrl& refused) {
    // Decoding first keeps encoded characters from being encoded twice: "a%20b" travels as
    // "a%20b", not "a%2520b".
    return AddressWithQuery(QLatin1String(RefusedAddress), QStringLiteral("address"),
                            QUrl::fromPercentEncoding(refused.toEncoded()));
}

QUrl AddressWithQuery(const QString& base, const QString& name, const QString& value) {
    QUrl url(base);
    // Name and value are each percent-encoded, so '&', '=' and '+' inside them come out as %26,
    // %3D and %2B and cannot be taken as separators.
    url.setQuery(QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)),
                 QUrl::StrictMode);
    return url;
}

QString FormValue(const QUrl& url, const QString& name) {
    // The fully encoded query is split before decoding, so an encoded '&' or '=' inside a value
    // stays part of it.
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        QString key = equals < 0 ? pair : pair.left(equals);
        QString value = equals < 0 ? QString() : pair.mid(equals + 1);
        // '+' becomes a space before percent-decoding, so a literal plus survives only as %2B:
        // "tower+card%2B" yields "tower card+".
        key.replace(QLatin1Char('+'), QLatin1Char(' '));
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        // The first pair whose decoded name matches wins. A pair without '=' matches with an empty
        // value, and no match returns a null string.
        if (QUrl::fromPercentEncoding(key.toLatin1()) == name)
            return QUrl::fromPercentEncoding(value.toLatin1());
    }
    return QString();
}

QString PlainTextOfPage(const QString& html) {
    static const QRegularExpression hidden(QStringLiteral("<(script|style)\\b.*?</\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},        {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},         {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},       {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("mdash"), QStringLiteral("\u2014")}, {QStringLiteral("ndash"), QStringLiteral("\u2013")},
        {QStringLiteral("rsquo"), QStringLiteral("\u2019")}, {QStringLiteral("lsquo"), QStringLiteral("\u2018")},
        {QStringLiteral("rdquo"), QStringLiteral("\u201d")}, {QStringLiteral("ldquo"), QStringLiteral("\u201c")},
    };
    QString text = html;
    // Script and style elements go whole, contents included, before the tag pass, which would
    // otherwise leave their code as text. Each removed piece becomes a space so the words on
    // either side stay apart.
    text.replace(hidden, QStringLiteral(" "));
    text.replace(tag, QStringLiteral(" "));
    QString out;
    qsizetype last = 0;
    // Entities are decoded in one pass, copying what lies between matches. Because tags are
    // already gone, an "&lt;b&gt;" in the text stays the words "<b>" and is not removed as a tag.
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(last, match.capturedStart() - last);
        const QString name = match.captured(1);
        QString decoded = match.captured(0);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                        : name.mid(1).toUInt(&ok, 10);
            // "&#65;" gives "A". A numeric entity outside 1 to 0x10FFFF, or too long to parse, is
            // left as written. So is a named entity not in the table, such as "&copy;".
            if (ok && code > 0 && code <= 0x10FFFF)
                decoded = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else if (named.contains(name)) {
            decoded = named.value(name);
        }
        out += decoded;
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    // simplified collapses runs of white space, including the spaces left by removed tags, into
    // single spaces and trims the ends.
    return out.simplified();
}

QByteArray PrepareServedPage(const QByteArray& html) {
    static const QByteArray head = QByteArrayLiteral(
        "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; object-src 'none'\">"
        "<base href=\"lumadex:/\">");
    // First of all, ahead of anything a page could run; a doctype stays in front so the page keeps its mode.
    static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The page is decoded as UTF-8 and encoded again, so invalid byte sequences leave as
    // replacement characters.
    const QString text = QString::fromUtf8(html);
    const QRegularExpressionMatch match = doctype.match(text);
    // The head goes right after a leading doctype, else at offset 0: "<!DOCTYPE html><p>x" becomes
    // the doctype, then the meta and base elements, then "<p>x".
    const qsizetype at = match.hasMatch() ? match.capturedEnd() : 0;
    return text.left(at).toUtf8() + head + text.mid(at).toUtf8();
}

} // namespace lumadex
