#pragma once

#include "data/CardStore.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace lumadex {

// The groups chosen on the Settings page: the Major Arcana, and the suits of the Minor Arcana in the order
// Cups, Wands, Pentacles, Swords. A suit counts only while its box is both checked and enabled.
struct DeckChoice {
    bool majorArcana = false;
    std::array<bool, 4> suits{};
};

// The groups of learn.dll a choice takes, ascending: 0 for the Major Arcana, 1 to 4 for the suits in the order
// above. Empty when nothing is chosen.
std::vector<int> chosenGroups(const DeckChoice& choice);

// The IDs of a deck's cards, in deck order.
std::vector<qint64> cardIds(const std::vector<Card>& deck);

// The keyword line of the memorize page: the first seven keywords, each followed by ", " (the last one too).
QString keywordLine(const QStringList& keywords);

} // namespace lumadex
