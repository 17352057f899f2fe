/*
 * Turns the Settings page's deck choice into group numbers, takes the IDs out of a deck, and
 * builds the memorize page's keyword text. The functions share no state and can be called in any
 * order.
 */
#include "tutor/core/Deck.h"

namespace lumadex {

std::vector<int> chosenGroups(const DeckChoice& choice) {
    std::vector<int> groups;
    if (choice.majorArcana)
        groups.push_back(0);
    // Example: with only Cups and Swords checked, the groups are 1 and 4.
    for (size_t suit = 0; suit < choice.suits.size(); ++suit)
        if (choice.suits[suit])
            groups.push_back(int(suit) + 1);
    return groups;
}

std::vector<qint64> cardIds(const std::vector<Card>& deck) {
    std::vector<qint64> ids;
    ids.reserve(deck.size());
    for (const Card& card : deck)
        ids.push_back(card.id);
    return ids;
}

QString keywordLine(const QStringList& keywords) {
    QString line;
    for (const QString& keyword : keywords.mid(0, 7))
        line += keyword + QStringLiteral(", ");
    return line;
}

} // namespace lumadex
