#pragma once

#include <QString>

#include <vector>

namespace cardart {

enum class Group { Major = 0, Cups = 1, Wands = 2, Pentacles = 3, Swords = 4 };

// What the painter needs to know of a card. For the Major Arcana `rank` is the card's number (0 to 21);
// for the suits it is 1 (Ace) to 10, then 11 Page, 12 Knight, 13 Queen, 14 King.
struct CardFace {
    int id = 0;
    QString name;
    Group group = Group::Major;
    int rank = 0;
};

inline constexpr int Page = 11;
inline constexpr int Knight = 12;
inline constexpr int Queen = 13;
inline constexpr int King = 14;

// Reads every *.json file of the folder (arrays of cards with id, name, group and, for the Major Arcana,
// number), sorted by id. Throws std::runtime_error naming the file and the fault.
std::vector<CardFace> ReadCardFaces(const QString& cardsFolder);

// The rank of a suit card from its name ("Seven of Cups" gives 7, "Queen of Swords" 13); 0 if unknown.
int SuitRank(const QString& name);

} // namespace cardart
