#include "glossary/core/SearchRules.h"

#include <QCollator>

#include <algorithm>
#include <utility>
#include <vector>

namespace lumadex {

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

char16_t lowered(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) // most terms are plain ASCII: no table lookup
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    return char16_t(QChar::toLower(u));
}

} // namespace

QString stripWildcards(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char('*'));
    return out;
}

KeyMatcher::KeyMatcher(SearchMode mode, const QString& searchText)
    : m_mode(mode)
    , m_pattern(mode == SearchMode::Prefix ? lowerCase(searchText.trimmed()) : stripWildcards(lowerCase(searchText))) {}

// The rules compare lowercased texts. Searching tens of thousands of terms, the key is lowered one unit at a time as
// it is compared, with no copy; a key holding surrogate pairs takes the plain road.
bool KeyMatcher::matches(const QString& key) const {
    const QChar* k = key.constData();
    const QChar* p = m_pattern.constData();
    const qsizetype n = key.size();
    const qsizetype m = m_pattern.size();
    switch (m_mode) {
    case SearchMode::Prefix:
        if (n < m)
            return false;
        for (qsizetype i = 0; i < m; ++i) {
            if (k[i].isSurrogate())
                return lowerCase(QStringView(key).left(m)) == m_pattern;
            if (lowered(k[i]) != p[i].unicode())
                return false;
        }
        return true;
    case SearchMode::Wildcard:
        if (m == 0)
            return n > 0; // nothing left after the asterisks: every term that has a text
        if (std::any_of(k, k + n, [](QChar c) { return c.isSurrogate(); }))
            return lowerCase(key).contains(m_pattern);
        for (qsizetype j = 0; j + m <= n; ++j) {
            qsizetype i = 0;
            while (i < m && lowered(k[j + i]) == p[i].unicode())
                ++i;
            if (i == m)
                return true;
        }
        return false;
    case SearchMode::Web:
        break;
    }
    return false;
}

bool prefixMatches(const QString& key, const QString& searchText) {
    return KeyMatcher(SearchMode::Prefix, searchText).matches(key);
}

bool substringMatches(const QString& key, const QString& searchText) {
    return KeyMatcher(SearchMode::Wildcard, searchText).matches(key);
}

QString entryQuery(SearchMode mode, const QString& searchText) {
    return (mode == SearchMode::Wildcard ? stripWildcards(searchText) : searchText).trimmed();
}

QStringList matchingKeys(const QStringList& keys, SearchMode mode, const QString& searchText) {
    const KeyMatcher matcher(mode, searchText);
    QStringList found;
    for (const QString& key : keys)
        if (matcher.matches(key))
            found << key;
    return found;
}

QLocale readingLocale() {
    const QLocale user;
    return user.language() == QLocale::C ? QLocale(QLocale::English) : user;
}

QStringList alphabetical(const QStringList& keys, const QLocale& locale) {
    QCollator collator(locale);
    collator.setNumericMode(true);
    // Sort keys once per term: tens of thousands of terms sort several times faster than by comparing texts.
    std::vector<std::pair<QCollatorSortKey, qsizetype>> order;
    order.reserve(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i)
        order.emplace_back(collator.sortKey(keys[i]), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList sorted;
    sorted.reserve(keys.size());
    for (const auto& entry : order)
        sorted << keys[entry.second];
    return sorted;
}

QString lookUpLink(const std::vector<GlossaryTerm>& terms, const QString& text) {
    const QString wanted = lowerCase(text);
    for (const GlossaryTerm& term : terms)
        if (lowerCase(term.key) == wanted)
            return term.link;
    return text;
}

} // namespace lumadex
