#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace lumadex::test {

// What the build ships, read back the way the program reads it: through Database and Statement.

struct CardRow {
    int id = 0;
    QString name;
    int group = 0;
    QByteArray picture;
    QString upright;
    QString reversed;
};

struct KeywordRow {
    int id = 0;
    int cardId = 0;
    QString cardName;
    QString keyword;
};

struct TermRow {
    QString key;
    QString link;
    QString names;
};

// The folder of the sources (content/ lies in it) and the program folder of the build.
QString SourceDir();
QString BinDir();

// The rows of learn.dll and tarot.dll in stored order; each file is read once per test run.
const std::vector<CardRow>& ShippedCards();
const std::vector<KeywordRow>& ShippedKeywords();
const std::vector<TermRow>& ShippedTerms();
const std::map<QString, QByteArray>& ShippedPages(); // Link -> Body

// The values of every href and src attribute in an HTML text, in order.
QStringList LinksIn(const QString& html);

// The values of every id attribute in an HTML text.
QStringList IdsIn(const QString& html);

// The words of a text that betray unfinished writing (lorem, TODO, TBD, placeholder), as found.
QStringList PlaceholderWordsIn(const QString& text);

// The card name a meaning must not contain: the name without a leading "The".
QString NameToAvoid(const QString& cardName);

// A pattern finding `phrase` as whole words, ignoring case.
QRegularExpression WordsPattern(const QString& phrase);

} // namespace lumadex::test
