/*
 * Builds the HTML pages that the lumadex: scheme writes itself: the term index, the search page,
 * and the not-found and refusal pages, plus a term-by-term text search and a fixed web search
 * form. Each page is assembled from small pieces and passed through page(), which adds the shared
 * stylesheet and escapes only the title. Term lists go through termItem, so a term links to its
 * entry only when isAllowedAddress accepts its Link. Every text from outside (keys, queries,
 * addresses) is HTML-escaped before it enters a page.
 */
#include "glossary/core/GeneratedPages.h"

#include "glossary/core/EntryAddresses.h"

#include <QStringList>

#include <algorithm>

namespace lumadex {

namespace {

// Only the title is escaped here; `body` goes in as it is, so every caller must escape whatever it
// puts into the body itself.
QString page(const QString& title, const QString& body) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<link rel=\"stylesheet\" href=\"lumadex:style.css\"></head>\n<body><article "
                          "class=\"entry\">\n%2</article></body></html>\n")
        .arg(title.toHtmlEscaped(), body);
}

// A term linked to its entry. A link the web view would refuse is shown as plain text instead.
QString termItem(const GlossaryTerm& term, const QString& helpFolder) {
    // The href uses the encoded form of the address, then HTML-escaped, so a quote or "&" in a
    // Link cannot end the attribute.
    const QUrl address = addressFromText(term.link);
    if (!isAllowedAddress(address, helpFolder))
        return QStringLiteral("<li>%1</li>").arg(term.key.toHtmlEscaped());
    return QStringLiteral("<li><a href=\"%1\">%2</a></li>")
        .arg(QString::fromUtf8(address.toEncoded()).toHtmlEscaped(), term.key.toHtmlEscaped());
}

// One list item per term, in the order given; no terms gives an empty list element rather than
// nothing.
QString termList(const std::vector<GlossaryTerm>& terms, const QString& helpFolder) {
    QString items;
    for (const GlossaryTerm& term : terms)
        items += termItem(term, helpFolder) + QLatin1Char('\n');
    return QStringLiteral("<ul class=\"terms\">\n%1</ul>\n").arg(items);
}

// A GET form whose field is named "q" sends the words as that query field of the search address,
// which is where serveEntry reads them back. The value is escaped so that redisplaying the query
// cannot close the attribute.
QString searchForm(const QString& query) {
    return QStringLiteral("<form class=\"search\" method=\"get\" action=\"%1\"><input type=\"search\" name=\"q\" "
                          "value=\"%2\" size=\"40\" aria-label=\"Words to find\" autofocus> "
                          "<button type=\"submit\">Search</button></form>\n")
        .arg(QLatin1String(GlossarySearchAddress), query.toHtmlEscaped());
}

QString backToIndex() {
    return QStringLiteral("<p class=\"see-also\"><a href=\"%1\">All terms of the glossary</a> &middot; "
                          "<a href=\"%2\">Search the entries</a></p>\n")
        .arg(QLatin1String(GlossaryIndexAddress), QLatin1String(GlossarySearchAddress));
}

} // namespace

QByteArray indexPage(const std::vector<GlossaryTerm>& terms, const QString& helpFolder) {
    // The intro is chosen by count: 0 gives "no terms yet", 1 gives "One term", and 250 gives "250
    // terms."
    const QString intro = terms.empty() ? QStringLiteral("<p>The glossary holds no terms yet.</p>\n")
                          : terms.size() == 1
                              ? QStringLiteral("<p>One term. Choose it to read its entry.</p>\n")
                              : QStringLiteral("<p>%1 terms. Choose one to read its entry.</p>\n").arg(terms.size());
    const QString search =
        QStringLiteral("<p class=\"see-also\"><a href=\"%1\">Search the text of every entry</a></p>\n")
            .arg(QLatin1String(GlossarySearchAddress));
    return page(QStringLiteral("Glossary"),
                QStringLiteral("<h1>Glossary of tarot terms</h1>\n") + intro + termList(terms, helpFolder) + search)
        .toUtf8();
}

QByteArray searchPage(const QString& query, const std::vector<GlossaryTerm>& hits, bool more,
                      const QString& helpFolder) {
    QString body = QStringLiteral("<h1>Search the glossary</h1>\n<p>Find the entries whose text holds every word "
                                  "you type, in any letter case.</p>\n") +
                   searchForm(query);
    // Surrounding and repeated spaces are collapsed, so a query of only spaces shows just the
    // form, with no result line and no list.
    const QString words = query.simplified();
    if (!words.isEmpty()) {
        const QString quoted = QStringLiteral("&ldquo;%1&rdquo;").arg(words.toHtmlEscaped());
        // `more` is checked first. With 1000 hits and more set, the first arg fills both %1
        // markers with 1000 and the second fills %2, giving "More than 1000 entries … the first
        // 1000:".
        if (more)
            body += QStringLiteral("<p class=\"result\">More than %1 entries hold every word of %2. Add a word to find "
                                   "fewer; the first %1:</p>\n")
                        .arg(hits.size())
                        .arg(quoted);
        else if (hits.empty())
            body += QStringLiteral("<p class=\"result\">No entry holds every word of %1.</p>\n").arg(quoted);
        else if (hits.size() == 1)
            body += QStringLiteral("<p class=\"result\">One entry holds every word of %1:</p>\n").arg(quoted);
        else
            body += QStringLiteral("<p class=\"result\">%1 entries hold every word of %2:</p>\n")
                        .arg(hits.size())
                        .arg(quoted);
        // The list follows the result line in every case, so a search with no hits still adds an
        // empty list.
        body += termList(hits, helpFolder);
    }
    return page(QStringLiteral("Search the glossary"), body + backToIndex()).toUtf8();
}

QByteArray notFoundPage(const QString& address) {
    return page(QStringLiteral("Page not found"),
                QStringLiteral("<h1>Page not found</h1>\n<p>The glossary has no page at <code>%1</code>.</p>\n")
                        .arg(address.toHtmlEscaped()) +
                    backToIndex())
        .toUtf8();
}

QByteArray refusedPage(const QString& address) {
    return page(
               QStringLiteral("Address not opened"),
               QStringLiteral(
                   "<h1>Address not opened</h1>\n<p>Lumadex did not open <code>%1</code>.</p>\n"
                   "<p>The glossary shows only its own pages and the help pages that came with Lumadex; a link to a "
                   "web page (<code>http:</code> or <code>https:</code>) opens in your browser. Other addresses, such "
                   "as "
                   "<code>javascript:</code>, <code>data:</code> or other <code>file:</code> addresses, could run code "
                   "or read files on this computer, so they are not opened.</p>\n")
                       .arg(address.toHtmlEscaped()) +
                   backToIndex())
        .toUtf8();
}

std::vector<GlossaryTerm> searchEntries(const std::vector<GlossaryTerm>& terms,
                                        const QHash<QString, QString>& pageTexts, const QString& query) {
    // Words are lowercased and split on single spaces; SkipEmptyParts drops the gaps between
    // repeated spaces, so "  sun   moon " gives two words.
    const QStringList words = query.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<GlossaryTerm> hits;
    if (words.isEmpty())
        return hits;
    for (const GlossaryTerm& term : terms) {
        // A term whose Link has no text in `pageTexts` is matched on its key alone. The space
        // between key and page keeps a word from matching across them: key "Sun" with page "set"
        // does not match "sunset".
        const QString text = (term.key + QLatin1Char(' ') + pageTexts.value(term.link)).toLower();
        // Each word must appear as a substring somewhere in the text, in any order and even
        // overlapping, so "the" also matches "other".
        const bool all =
            std::all_of(words.begin(), words.end(), [&](const QString& word) { return text.contains(word); });
        if (all)
            hits.push_back(term);
    }
    return hits;
}

// Returns fixed markup; target="_top" makes the engine's results replace the whole window instead
// of a frame.
QString searchFormPage() {
    // The engine ignores the fields it does not know; they are kept so the form reads like every partner form.
    return QStringLiteral(
        "<center><form method=\"get\" action=\"https://duckduckgo.com/\" target=\"_top\">"
        "<a href=\"https://duckduckgo.com/\"><img src=\"https://duckduckgo.com/favicon.ico\" border=\"0\" "
        "alt=\"Google\" align=\"middle\"></a> "
        "<input type=\"text\" name=\"q\" size=\"31\" maxlength=\"255\" value=\"\"> "
        "<input type=\"submit\" name=\"sa\" value=\"Search\">"
        "<input type=\"hidden\" name=\"client\" value=\"lumadex-glossary\">"
        "<input type=\"hidden\" name=\"forid\" value=\"1\">"
        "<input type=\"hidden\" name=\"ie\" value=\"ISO-8859-1\">"
        "<input type=\"hidden\" name=\"oe\" value=\"ISO-8859-1\">"
        "<input type=\"hidden\" name=\"cof\" value=\"GALT:#008000;GL:1;DIV:#336699;VLC:663399;AH:center;"
        "BGC:FFFFFF;LBGC:336699;ALC:0000FF;LC:0000FF;T:000000;GFNT:0000FF;GIMP:0000FF;FORID:1;\">"
        "<input type=\"hidden\" name=\"hl\" value=\"en\">"
        "</form></center>");
}

} // namespace lumadex
