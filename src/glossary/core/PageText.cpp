#include "glossary/core/PageText.h"

#include <QHash>
#include <QRegularExpression>

#include <cctype>

namespace lumadex {

namespace {

bool isNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// Whether `html` holds, at `at`, the name of an element that hides its content (script, style), as a whole word.
QLatin1String hiddenElementAt(QStringView html, qsizetype at) {
    for (const QLatin1String name : {QLatin1String("script"), QLatin1String("style")}) {
        const qsizetype end = at + name.size();
        if (html.size() >= end && html.mid(at, name.size()).compare(name, Qt::CaseInsensitive) == 0 &&
            (end == html.size() || !isNameChar(html[end])))
            return name;
    }
    return {};
}

// Where the text goes on after the closing tag of a hidden element whose content starts at `from`: past "</name",
// any white space and ">". A page that never closes it hides everything after, as a browser does.
qsizetype afterClosingTag(QStringView html, qsizetype from, QLatin1String name) {
    const QString closing = QStringLiteral("</") + name;
    for (qsizetype at = html.indexOf(closing, from, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(closing, at + closing.size(), Qt::CaseInsensitive)) {
        qsizetype end = at + closing.size();
        while (end < html.size() && html[end].isSpace())
            ++end;
        if (end < html.size() && html[end] == u'>')
            return end + 1;
    }
    return html.size();
}

QString decodedEntity(QStringView name) {
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},        {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},         {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},       {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("mdash"), QStringLiteral("\u2014")}, {QStringLiteral("ndash"), QStringLiteral("\u2013")},
        {QStringLiteral("rsquo"), QStringLiteral("\u2019")}, {QStringLiteral("lsquo"), QStringLiteral("\u2018")},
        {QStringLiteral("rdquo"), QStringLiteral("\u201d")}, {QStringLiteral("ldquo"), QStringLiteral("\u201c")},
    };
    if (!name.startsWith(u'#'))
        return named.value(name.toString());
    bool ok = false;
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF)
        return QString();
    const char32_t point = code;
    return QString::fromUcs4(&point, 1);
}

// The length of an entity's name at `at` (after "&"): letters, or "#" and digits, or "#x" and hex digits; 0 when none.
qsizetype entityNameLength(QStringView html, qsizetype at) {
    qsizetype end = at;
    if (end < html.size() && html[end] == u'#') {
        ++end;
        const bool hex = end < html.size() && (html[end] == u'x' || html[end] == u'X');
        if (hex)
            ++end;
        const qsizetype digits = end;
        while (end < html.size() && html[end].unicode() < 0x80 &&
               (hex ? isxdigit(html[end].unicode()) : isdigit(html[end].unicode())))
            ++end;
        return end > digits ? end - at : 0;
    }
    while (end < html.size() && html[end].unicode() < 0x80 && isalpha(html[end].unicode()))
        ++end;
    return end - at;
}

} // namespace

// One pass over the page, so that no page, however it is made, takes longer than its length: a tag ends at the next
// ">", and once no ">" is left every "<" is text.
QString plainTextOfPage(const QString& html) {
    const QStringView page(html);
    QString out;
    out.reserve(page.size());
    bool noMoreTagEnds = false;
    qsizetype i = 0;
    while (i < page.size()) {
        const QChar c = page[i];
        if (c == u'<' && !noMoreTagEnds) {
            if (const QLatin1String hidden = hiddenElementAt(page, i + 1); !hidden.isEmpty()) {
                const qsizetype tagEnd = page.indexOf(u'>', i);
                i = tagEnd < 0 ? page.size() : afterClosingTag(page, tagEnd + 1, hidden);
                out += u' ';
                continue;
            }
            const qsizetype tagEnd = page.indexOf(u'>', i);
            if (tagEnd >= 0) {
                out += u' ';
                i = tagEnd + 1;
                continue;
            }
            noMoreTagEnds = true;
        } else if (c == u'&') {
            const qsizetype length = entityNameLength(page, i + 1);
            const qsizetype end = i + 1 + length;
            if (length > 0 && end < page.size() && page[end] == u';') {
                const QString decoded = decodedEntity(page.mid(i + 1, length));
                if (!decoded.isEmpty()) {
                    out += decoded;
                    i = end + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out.simplified();
}

QByteArray prepareServedPage(const QByteArray& html) {
    static const QByteArray head = QByteArrayLiteral(
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src lumadex:; script-src 'none'; object-src "
        "'none'; style-src lumadex: 'unsafe-inline'; form-action lumadex:\">"
        "<base href=\"lumadex:/\">");
    // First of all, ahead of anything a page could run; a doctype stays in front so the page keeps its mode.
    static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(html);
    const QRegularExpressionMatch match = doctype.match(text);
    const qsizetype at = match.hasMatch() ? match.capturedEnd() : 0;
    return text.left(at).toUtf8() + head + text.mid(at).toUtf8();
}

} // namespace lumadex
