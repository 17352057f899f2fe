/*
 * Opens the shipped learn.dll and tarot.dll in the build's bin folder and turns their tables into
 * card, keyword, term and page rows for the tests. Each Shipped* function fills a function-local
 * static on its first call, so every file is read once per test process and later callers share
 * the same rows. The rest are text helpers: they pull quoted href, src or id values out of HTML,
 * find placeholder words, and build whole-word patterns from card names.
 */
#include "ShippedData.h"

#include "data/Database.h"

#include <QDir>
#include <QRegularExpression>

#include <stdexcept>

namespace lumadex::test {

namespace {

// Walks every row of `sql` run on the shipped file `file`, in stored order. The files are only read.
template <typename Visit> void forEachRow(const QString& file, const char* sql, Visit visit) {
    // The file name is taken relative to the bin folder.
    Database db(QDir(BinDir()).filePath(file), Database::Access::ReadOnly);
    Statement rows(db, sql);
    while (rows.next())
        visit(rows);
}

QStringList attributeValues(const QString& html, const QString& attributes) {
    // Only quoted values match; unquoted ones are skipped. A \b precedes the name, but a hyphen is
    // not a word character, so data-src="x" also yields x.
    static const QString pattern = QStringLiteral("\\b(?:%1)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')");
    const QRegularExpression re(pattern.arg(attributes), QRegularExpression::CaseInsensitiveOption);
    QStringList values;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // capturedStart(1) is -1 when the value was single-quoted, and then the second group holds
        // it.
        values << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return values;
}

} // namespace

QString SourceDir() {
    // Both folders are fixed when the tests are compiled.
    return QStringLiteral(LUMADEX_SOURCE_DIR);
}
QString BinDir() {
    return QStringLiteral(LUMADEX_BIN_DIR);
}

const std::vector<CardRow>& ShippedCards() {
    // The lambda runs only on the first call; a static local's initialisation is done exactly
    // once, even across threads.
    static const std::vector<CardRow> cards = [] {
        std::vector<CardRow> rows;
        forEachRow(QStringLiteral("learn.dll"),
                   "SELECT ID, Name, \"Group\", PictureData, normalmeaning, ReversedMeaning FROM tblCards",
                   [&](const Statement& row) {
                       // These fields follow CardRow's declaration order: id, name, group,
                       // picture, upright, reversed.
                       rows.push_back({int(row.integer(0)), row.text(1), int(row.integer(2)), row.blob(3), row.text(4),
                                       row.text(5)});
                   });
        return rows;
    }();
    return cards;
}

const std::vector<KeywordRow>& ShippedKeywords() {
    static const std::vector<KeywordRow> keywords = [] {
        std::vector<KeywordRow> rows;
        forEachRow(QStringLiteral("learn.dll"), "SELECT Id, CardID, CardName, Keyword FROM tblKeywords",
                   [&](const Statement& row) {
                       rows.push_back({int(row.integer(0)), int(row.integer(1)), row.text(2), row.text(3)});
                   });
        return rows;
    }();
    return keywords;
}

const std::vector<TermRow>& ShippedTerms() {
    static const std::vector<TermRow> terms = [] {
        std::vector<TermRow> rows;
        forEachRow(QStringLiteral("tarot.dll"), "SELECT \"Key\", Link, Names FROM tarot", [&](const Statement& row) {
            rows.push_back({row.text(0), row.text(1), row.text(2)});
        });
        return rows;
    }();
    return terms;
}

const std::map<QString, QByteArray>& ShippedPages() {
    static const std::map<QString, QByteArray> pages = [] {
        std::map<QString, QByteArray> bodies;
        forEachRow(QStringLiteral("tarot.dll"), "SELECT Link, Body FROM pages",
                   [&](const Statement& row) { bodies[row.text(0)] = row.blob(1); });
        return bodies;
    }();
    return pages;
}

QStringList LinksIn(const QString& html) {
    return attributeValues(html, QStringLiteral("href|src"));
}

QStringList IdsIn(const QString& html) {
    return attributeValues(html, QStringLiteral("id"));
}

QStringList PlaceholderWordsIn(const QString& text) {
    static const QRegularExpression words(QStringLiteral("\\b(lorem|todo|tbd|placeholder)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    // The capture keeps the word's case as it appears in the text.
    for (auto it = words.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

QString NameToAvoid(const QString& cardName) {
    QString name = cardName.trimmed();
    // "The Fool" becomes "Fool"; the prefix is matched without regard to case and removed only
    // once.
    if (name.startsWith(QLatin1String("The "), Qt::CaseInsensitive))
        name = name.mid(4);
    return name;
}

QRegularExpression WordsPattern(const QString& phrase) {
    // Escaping makes characters in the name match literally, and the \b on each side stops "Sun"
    // from matching inside "Sunday".
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(phrase)),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace lumadex::test
