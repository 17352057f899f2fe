/*
 * Builds the card and glossary records for the database from the content folders. ReadCards parses
 * five JSON files in a fixed order, attaches each card's PNG bytes when a picture file exists, and
 * then requires the ids to run 1, 2, 3… across all files. ReadGlossary reads tab-separated slug
 * and key lines, skips terms whose HTML page is absent, wraps each page into a full document, and
 * sorts the terms by key without regard to case. Both readers go through readFile, so any
 * unreadable file stops the run with an exception naming its path.
 */
#include "ContentReader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace makedb {

namespace {

// Reads the whole file or throws a std::runtime_error that carries the path and Qt's error text,
// so callers never see an empty array in place of a failed read.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// QString::arg with two strings fills %1 and %2 in one pass. The key, escaped, goes into both the
// title and the h1, and a '%2' inside the key is not substituted again. The fragment is inserted
// as it is, since it is already HTML.
QString wrapEntry(const QString& key, const QString& fragment) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<link rel=\"stylesheet\" href=\"lumadex:style.css\"></head>\n<body><article "
                          "class=\"entry\">\n<h1>%1</h1>\n%2</article></body></html>\n")
        .arg(escaped(key), fragment);
}

} // namespace

// The files are read in the order major, cups, wands, pentacles, swords. Ids must continue from
// one file to the next, because the check below numbers the combined list.
std::vector<Card> ReadCards(const QString& cardsFolder, const QString& picturesFolder) {
    std::vector<Card> cards;
    for (const char* part : {"major", "cups", "wands", "pentacles", "swords"}) {
        const QString path = cardsFolder + QLatin1Char('/') + QLatin1String(part) + QLatin1String(".json");
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(readFile(path), &error);
        // Both a parse failure and a file whose top level is not an array end up here.
        if (!doc.isArray())
            throw std::runtime_error(QStringLiteral("%1: %2").arg(path, error.errorString()).toStdString());
        for (const QJsonValue& value : doc.array()) {
            // A missing field reads as 0 or an empty string. A card without an id therefore gets
            // id 0 and fails the order check below.
            const QJsonObject o = value.toObject();
            Card card;
            card.id = o.value(QLatin1String("id")).toInt();
            card.name = o.value(QLatin1String("name")).toString();
            card.group = o.value(QLatin1String("group")).toInt();
            card.upright = o.value(QLatin1String("upright")).toString();
            card.reversed = o.value(QLatin1String("reversed")).toString();
            for (const QJsonValue& keyword : o.value(QLatin1String("keywords")).toArray())
                card.keywords << keyword.toString();
            // An empty picturesFolder skips pictures entirely. A missing picture file leaves
            // card.picture empty and raises no error.
            if (!picturesFolder.isEmpty()) {
                const QString picture = picturesFolder + QStringLiteral("/%1.png").arg(card.id);
                if (QFile::exists(picture))
                    card.picture = readFile(picture);
            }
            cards.push_back(card);
        }
    }
    // Position i must hold id i + 1. For example, the third card read must have id 3, so a gap, a
    // duplicate or a file read out of order throws, naming the position.
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].id != int(i) + 1 || cards[i].name.isEmpty())
            throw std::runtime_error(QStringLiteral("card %1 is out of order or has no name").arg(i + 1).toStdString());
    return cards;
}

std::vector<Term> ReadGlossary(const QString& glossaryFolder) {
    std::vector<Term> terms;
    const QString list = glossaryFolder + QLatin1String("/terms.tsv");
    const QStringList lines = QString::fromUtf8(readFile(list)).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        // Trimming also strips a trailing '\r', so files with CRLF line endings parse the same
        // way.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        // A line must have exactly one tab and a non-empty field on each side of it.
        if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
            throw std::runtime_error(QStringLiteral("%1: bad line: %2").arg(list, line).toStdString());
        const QString slug = parts[0].trimmed();
        Term term;
        term.key = parts[1].trimmed();
        term.link = QStringLiteral("lumadex:glossary/") + slug;
        const QString page = glossaryFolder + QStringLiteral("/entries/") + slug + QLatin1String(".html");
        // The missing page is only warned about on stderr, so the run goes on.
        if (!QFile::exists(page)) {
            // A listed term whose page is not written yet stays out of the glossary; the content checks list it.
            std::fprintf(stderr, "makedb: %s has no page yet; left out\n", qPrintable(slug));
            continue;
        }
        term.html = wrapEntry(term.key, QString::fromUtf8(readFile(page)));
        terms.push_back(term);
    }
    // A stable sort keeps keys that differ only in case in the order they had in the file.
    std::stable_sort(terms.begin(), terms.end(), [](const Term& a, const Term& b) {
        return QString::compare(a.key, b.key, Qt::CaseInsensitive) < 0;
    });
    return terms;
}

} // namespace makedb
