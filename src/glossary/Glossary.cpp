#include "glossary/Glossary.h"

#include "data/Recordset.h"
#include "glossary/EntryPages.h"
#include "glossary/GlossaryWindow.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <algorithm>

namespace lumadex {

QString PendingLink;
int ConnectionState = 0;

namespace {

// Lowercases one code point at a time, so a text keeps its length and "the first n characters" stay comparable.
QString lowerCase(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        c = QChar::toLower(c);
        if (QChar::requiresSurrogates(c)) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
    }
    return out;
}

} // namespace

QString SearchFormPage() {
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

QString StripWildcards(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char('*'));
    return out;
}

KeyMatcher::KeyMatcher(SearchMode mode, const QString& searchText)
    : mode(mode) {
    pattern = mode == SearchMode::Exact ? lowerCase(searchText.trimmed()) : StripWildcards(lowerCase(searchText));
}

// The rules compare lowercased texts. Searching tens of thousands of terms, the key is lowered one unit at a time as
// it is compared, with no copy; a key holding surrogate pairs takes the plain road.
bool KeyMatcher::matches(const QString& key) const {
    const QChar* k = key.constData();
    const QChar* p = pattern.constData();
    const qsizetype n = key.size();
    const qsizetype m = pattern.size();
    auto lowered = [](QChar c) {
        const char16_t u = c.unicode();
        if (u < 0x80) // most terms are plain ASCII: no table lookup
            return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
        return char16_t(QChar::toLower(u));
    };
    switch (mode) {
    case SearchMode::Exact:
        if (n < m)
            return false;
        for (qsizetype i = 0; i < m; ++i) {
            if (k[i].isSurrogate())
                return lowerCase(QStringView(key).left(m)) == pattern;
            if (lowered(k[i]) != p[i].unicode())
                return false;
        }
        return true;
    case SearchMode::WildCard:
        if (m == 0)
            return n > 0; // nothing left after the asterisks: every term that has a text
        if (std::any_of(k, k + n, [](QChar c) { return c.isSurrogate(); }))
            return lowerCase(key).contains(pattern);
        for (qsizetype j = 0; j + m <= n; ++j) {
            qsizetype i = 0;
            while (i < m && lowered(k[j + i]) == p[i].unicode())
                ++i;
            if (i == m)
                return true;
        }
        return false;
    case SearchMode::Google:
        break;
    }
    return false;
}

bool PrefixMatches(const QString& key, const QString& searchText) {
    return KeyMatcher(SearchMode::Exact, searchText).matches(key);
}

bool SubstringMatches(const QString& key, const QString& searchText) {
    return KeyMatcher(SearchMode::WildCard, searchText).matches(key);
}

QStringList MatchingKeys(const QStringList& keys, SearchMode mode, const QString& searchText) {
    const KeyMatcher matcher(mode, searchText);
    QStringList found;
    for (const QString& key : keys)
        if (matcher.matches(key))
            found << key;
    return found;
}

QStringList ReadGlossaryKeys() {
    Connection connection;
    Recordset rows;
    OpenDatabase(connection, ProgramFile(QStringLiteral("tarot.dll")));
    OpenQuery(rows, connection, QStringLiteral("Select * from tarot"));
    QStringList keys;
    const int count = rows.RecordCount();
    if (count == 0)
        return keys;
    keys.reserve(count);
    rows.MoveFirst();
    for (int i = 0; i < count; ++i) {
        keys << rows.Text(QStringLiteral("Key"));
        rows.MoveNext();
    }
    return keys;
}

std::vector<GlossaryTerm> ReadGlossaryTerms() {
    Connection connection;
    Recordset rows;
    OpenDatabase(connection, ProgramFile(QStringLiteral("tarot.dll")));
    OpenQuery(rows, connection, QStringLiteral("Select * from tarot"));
    std::vector<GlossaryTerm> terms;
    const int count = rows.RecordCount();
    if (count == 0)
        return terms;
    terms.reserve(size_t(count));
    rows.MoveFirst();
    for (int i = 0; i < count; ++i) {
        terms.push_back({rows.Text(QStringLiteral("Key")), rows.Text(QStringLiteral("Link"))});
        rows.MoveNext();
    }
    return terms;
}

QString LookUpLink(const std::vector<GlossaryTerm>& terms, const QString& text) {
    const QString wanted = lowerCase(text);
    for (const GlossaryTerm& term : terms)
        if (lowerCase(term.key) == wanted)
            return term.link;
    return text;
}

QUrl AddressFromText(const QString& text) {
    // One letter before a colon is a drive, not a scheme: such a text is searched for like any other.
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return AddressWithQuery(QLatin1String(GlossarySearchAddress), QStringLiteral("q"), text);
}

void CheckConnection() {
    const bool connected = platform().hasInternetConnection && platform().hasInternetConnection();
    ConnectionState = connected ? 1 : 0;
}

GlossaryWindow* OpenGlossary(GlossaryWindow* window) {
    CheckConnection();
    if (!window) {
        window = new GlossaryWindow;
        window->show();
        window->MDIForm_Load();
    }
    window->showBrowser();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace lumadex
