// The 78 cards of learn.dll: order and groups, meanings and keywords.
#include "ShippedData.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

// The groups in deck order: the 22 Major Arcana, then 14 cards of each suit.
int expectedGroup(int id) {
    // Worked ids: 22 gives 0, 23 gives 1 (Cups), 36 gives 1 + 13/14 = 1, 37 gives 2, and 78 gives
    // 1 + 55/14 = 4 (Swords).
    return id <= 22 ? 0 : 1 + (id - 23) / 14;
}

// The index is the group number; entry 0 is empty because trumps have no suit suffix, and it is
// only read for groups 1 to 4.
const char* const SuitNames[] = {"", "Cups", "Wands", "Pentacles", "Swords"};

int wordCount(const QString& text) {
    // Runs of whitespace split the words and empty parts are skipped, so leading or trailing
    // spaces add no words and an empty text counts 0.
    return int(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
}

TEST(Deck, HoldsTheSeventyEightCardsInIdOrderWithTheirGroups) {
    const std::vector<CardRow>& cards = ShippedCards();
    ASSERT_EQ(cards.size(), 78u);
    QSet<QString> names;
    for (size_t i = 0; i < cards.size(); ++i) {
        const CardRow& card = cards[i];
        SCOPED_TRACE(card.name.toStdString());
        // Position i must hold id i + 1, so the ids run 1 to 78 with no gap or repeat.
        EXPECT_EQ(card.id, int(i) + 1);
        EXPECT_EQ(card.group, expectedGroup(int(i) + 1));
        EXPECT_FALSE(card.name.trimmed().isEmpty());
        // Names are compared exactly, case included.
        EXPECT_FALSE(names.contains(card.name)) << "two cards share a name";
        names.insert(card.name);
        // The range check keeps trumps out of the suit check and keeps the index inside SuitNames.
        if (card.group > 0 && card.group < 5) {
            EXPECT_TRUE(card.name.endsWith(QLatin1String(" of ") + QLatin1String(SuitNames[card.group])))
                << "a suit card named for another suit";
        }
    }
}

TEST(Deck, EveryMeaningHasFortyToOneHundredTwentyWordsAndNoTwoAreAlike) {
    QStringList faults;
    QSet<QString> seen;
    for (const CardRow& card : ShippedCards())
        for (const auto& [kind, text] : {std::pair{"upright", card.upright}, std::pair{"reversed", card.reversed}}) {
            const int words = wordCount(text);
            if (words < 40 || words > 120)
                faults << QStringLiteral("%1, %2 meaning: %3 words").arg(card.name, QLatin1String(kind)).arg(words);
            // One set serves the whole deck, so a card's upright and reversed texts are compared
            // with each other as well; the simplified form makes texts that differ only in
            // whitespace count as the same.
            if (seen.contains(text.simplified()))
                faults
                    << QStringLiteral("%1, %2 meaning: the same text as another").arg(card.name, QLatin1String(kind));
            seen.insert(text.simplified());
        }
    // Faults are gathered so a single run reports every bad meaning instead of stopping at the
    // first.
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The description quiz asks which meaning belongs to a card: a meaning naming its card gives the answer away.
TEST(Deck, NoMeaningNamesItsOwnCard) {
    QStringList faults;
    for (const CardRow& card : ShippedCards()) {
        // "The Fool" becomes the whole word "Fool", matched without regard to case.
        const QRegularExpression name = WordsPattern(NameToAvoid(card.name));
        if (name.match(card.upright).hasMatch())
            faults << card.name + QLatin1String(" (upright)");
        if (name.match(card.reversed).hasMatch())
            faults << card.name + QLatin1String(" (reversed)");
    }
    EXPECT_TRUE(faults.isEmpty()) << "meanings naming their own card: "
                                  << faults.join(QLatin1String(", ")).toStdString();
}

TEST(Keywords, TheTableHasSevenRowsPerCardNumberedInCardOrder) {
    const std::vector<CardRow>& cards = ShippedCards();
    const std::vector<KeywordRow>& keywords = ShippedKeywords();
    ASSERT_EQ(cards.size(), 78u);
    // 78 cards times 7 keywords gives 546 rows.
    ASSERT_EQ(keywords.size(), 546u);
    for (size_t i = 0; i < keywords.size(); ++i) {
        const KeywordRow& row = keywords[i];
        // Row i belongs to card i / 7: rows 0 to 6 go to card 1 and row 7 to card 2.
        const CardRow& card = cards[i / 7];
        EXPECT_EQ(row.id, int(i) + 1);
        EXPECT_EQ(row.cardId, card.id) << "keyword row " << row.id;
        EXPECT_EQ(row.cardName, card.name) << "keyword row " << row.id;
    }
}

TEST(Keywords, EveryCardHasSevenDistinctShortLowerCaseKeywords) {
    std::map<int, QStringList> byCard;
    for (const KeywordRow& row : ShippedKeywords())
        byCard[row.cardId] << row.keyword;
    QStringList faults;
    for (const CardRow& card : ShippedCards()) {
        // A card with no keyword rows gets an empty list from operator[] here, and that list is
        // reported as a fault.
        const QStringList& words = byCard[card.id];
        if (words.size() != 7 || QSet<QString>(words.begin(), words.end()).size() != 7)
            faults << QStringLiteral("%1: %2").arg(card.name, words.join(QLatin1String(", ")));
        for (const QString& word : words) {
            const int length = wordCount(word);
            // Each keyword has one to three words, no surrounding spaces and no capitals; an empty
            // keyword counts 0 words and fails.
            if (word != word.trimmed() || word != word.toLower() || length < 1 || length > 3)
                faults << QStringLiteral("%1: \"%2\"").arg(card.name, word);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The keyword quiz shows keywords of several cards side by side: one naming a trump points at that card.
TEST(Keywords, NoKeywordNamesAMajorArcanaCard) {
    std::vector<std::pair<QString, QRegularExpression>> trumps;
    for (const CardRow& card : ShippedCards())
        if (card.group == 0)
            trumps.emplace_back(card.name, WordsPattern(NameToAvoid(card.name)));
    QStringList faults;
    for (const KeywordRow& row : ShippedKeywords())
        for (const auto& [name, pattern] : trumps)
            if (pattern.match(row.keyword).hasMatch())
                faults << QStringLiteral("%1: \"%2\" names %3").arg(row.cardName, row.keyword, name);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace lumadex::test
