// The glossary tarot.dll: its terms and the entry pages served under the lumadex: scheme.
#include "ShippedData.h"

#include <QSet>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

// Addresses the program makes up itself rather than reading from the pages table.
const QString IndexAddress = QStringLiteral("lumadex:glossary/index");
const QString CardPicturePrefix = QStringLiteral("lumadex:card/");

bool servesCardPicture(const QString& link) {
    bool number = false;
    const int id = link.mid(CardPicturePrefix.size()).toInt(&number);
    const std::vector<CardRow>& cards = ShippedCards();
    return number && id >= 1 && id <= int(cards.size()) && !cards[size_t(id - 1)].picture.isEmpty();
}

// Whether a link inside an entry page leads somewhere when the web view follows it.
bool resolves(const QString& link) {
    if (link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://")) ||
        link.startsWith(QLatin1Char('#')))
        return true;
    const QString target = link.section(QLatin1Char('#'), 0, 0);
    if (target == IndexAddress)
        return true;
    if (target.startsWith(CardPicturePrefix))
        return servesCardPicture(target);
    return target.startsWith(QLatin1String("lumadex:")) && ShippedPages().count(target) > 0;
}

TEST(Glossary, HoldsAtLeastThreeHundredTerms) {
    EXPECT_GE(ShippedTerms().size(), 300u);
}

// The term list shows the rows in stored order, so they must be stored sorted; a term listed twice is a fault.
TEST(Glossary, KeysAreUniqueAndStoredInAlphabeticalOrder) {
    QStringList faults;
    QSet<QString> keys;
    const std::vector<TermRow>& terms = ShippedTerms();
    for (size_t i = 0; i < terms.size(); ++i) {
        const QString key = terms[i].key;
        if (key.trimmed().isEmpty())
            faults << QStringLiteral("row %1 has no term").arg(i + 1);
        if (keys.contains(key.toLower()))
            faults << QStringLiteral("\"%1\" is listed twice").arg(key);
        keys.insert(key.toLower());
        if (i > 0 && QString::compare(terms[i - 1].key, key, Qt::CaseInsensitive) > 0)
            faults << QStringLiteral("\"%1\" is stored after \"%2\"").arg(key, terms[i - 1].key);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every shipped row is marked "astro", so that tarot.dll is itself a valid update file, and has its page.
TEST(Glossary, EveryTermIsMarkedAstroAndItsLinkIsServed) {
    QStringList faults;
    QSet<QString> links;
    for (const TermRow& term : ShippedTerms()) {
        if (term.names != QLatin1String("astro"))
            faults << QStringLiteral("%1: Names is \"%2\"").arg(term.key, term.names);
        if (!term.link.startsWith(QLatin1String("lumadex:glossary/")) || ShippedPages().count(term.link) == 0)
            faults << QStringLiteral("%1: no page for %2").arg(term.key, term.link);
        if (links.contains(term.link))
            faults << QStringLiteral("%1: another term has the link %2").arg(term.key, term.link);
        links.insert(term.link);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(Glossary, EveryLinkInsideEveryPageResolves) {
    ASSERT_GT(ShippedPages().count(QStringLiteral("lumadex:style.css")), 0u) << "the pages' stylesheet is missing";
    QStringList faults;
    for (const auto& [address, body] : ShippedPages()) {
        if (address.endsWith(QLatin1String(".css")))
            continue;
        for (const QString& link : LinksIn(QString::fromUtf8(body)))
            if (!resolves(link))
                faults << QStringLiteral("%1 -> %2").arg(address, link);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " broken links:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace lumadex::test
