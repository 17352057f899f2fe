#include "ShippedData.h"

#include "data/Recordset.h"

#include <QDir>
#include <QRegularExpression>

#include <stdexcept>

namespace lumadex::test {

namespace {

Recordset query(const QString& file, const QString& sql) {
    Connection connection;
    OpenDatabase(connection, QDir(BinDir()).filePath(file));
    Recordset rows;
    OpenQuery(rows, connection, sql);
    return rows;
}

// Walks every row of a record set in order.
template <typename Visit> void forEachRow(Recordset& rs, Visit visit) {
    if (rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
        visit(rs);
}

QStringList attributeValues(const QString& html, const QString& attributes) {
    static const QString pattern = QStringLiteral("\\b(?:%1)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')");
    const QRegularExpression re(pattern.arg(attributes), QRegularExpression::CaseInsensitiveOption);
    QStringList values;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        values << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return values;
}

} // namespace

QString SourceDir() {
    return QStringLiteral(LUMADEX_SOURCE_DIR);
}
QString BinDir() {
    return QStringLiteral(LUMADEX_BIN_DIR);
}

const std::vector<CardRow>& ShippedCards() {
    static const std::vector<CardRow> cards = [] {
        std::vector<CardRow> rows;
        Recordset rs = query(QStringLiteral("learn.dll"), QStringLiteral("SELECT * FROM tblCards"));
        forEachRow(rs, [&](const Recordset& row) {
            rows.push_back({int(row.Integer(QStringLiteral("ID"))), row.Text(QStringLiteral("Name")),
                            int(row.Integer(QStringLiteral("Group"))),
                            row.Value(QStringLiteral("PictureData")).toByteArray(),
                            row.Text(QStringLiteral("normalmeaning")), row.Text(QStringLiteral("ReversedMeaning"))});
        });
        return rows;
    }();
    return cards;
}

const std::vector<KeywordRow>& ShippedKeywords() {
    static const std::vector<KeywordRow> keywords = [] {
        std::vector<KeywordRow> rows;
        Recordset rs = query(QStringLiteral("learn.dll"), QStringLiteral("SELECT * FROM tblKeywords"));
        forEachRow(rs, [&](const Recordset& row) {
            rows.push_back({int(row.Integer(QStringLiteral("Id"))), int(row.Integer(QStringLiteral("CardID"))),
                            row.Text(QStringLiteral("CardName")), row.Text(QStringLiteral("Keyword"))});
        });
        return rows;
    }();
    return keywords;
}

const std::vector<TermRow>& ShippedTerms() {
    static const std::vector<TermRow> terms = [] {
        std::vector<TermRow> rows;
        Recordset rs = query(QStringLiteral("tarot.dll"), QStringLiteral("Select * from tarot"));
        forEachRow(rs, [&](const Recordset& row) {
            rows.push_back(
                {row.Text(QStringLiteral("Key")), row.Text(QStringLiteral("Link")), row.Text(QStringLiteral("Names"))});
        });
        return rows;
    }();
    return terms;
}

const std::map<QString, QByteArray>& ShippedPages() {
    static const std::map<QString, QByteArray> pages = [] {
        std::map<QString, QByteArray> bodies;
        Recordset rs = query(QStringLiteral("tarot.dll"), QStringLiteral("SELECT * FROM pages"));
        forEachRow(rs, [&](const Recordset& row) {
            bodies[row.Text(QStringLiteral("Link"))] = row.Value(QStringLiteral("Body")).toByteArray();
        });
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
    for (auto it = words.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

QString NameToAvoid(const QString& cardName) {
    QString name = cardName.trimmed();
    if (name.startsWith(QLatin1String("The "), Qt::CaseInsensitive))
        name = name.mid(4);
    return name;
}

QRegularExpression WordsPattern(const QString& phrase) {
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(phrase)),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace lumadex::test
