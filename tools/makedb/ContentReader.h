#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace makedb {

struct Card {
    int id = 0;
    QString name;
    int group = 0;
    QString upright;
    QString reversed;
    QStringList keywords;
    QByteArray picture;
};

struct Term {
    QString key;
    QString link;
    QString html; // the whole entry page
};

struct Page {
    QString link;
    QByteArray body;
};

// Reads content/cards/*.json in deck order; throws std::runtime_error with the file and the fault.
std::vector<Card> ReadCards(const QString& cardsFolder, const QString& picturesFolder);

// Reads a glossary folder: terms.tsv ("slug<TAB>Key" per line) and entries/<slug>.html, sorted by Key.
std::vector<Term> ReadGlossary(const QString& glossaryFolder);

} // namespace makedb
