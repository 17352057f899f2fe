#pragma once

#include "data/CardStore.h"
#include "tutor/core/Mastery.h"

#include <QString>

#include <array>
#include <vector>

namespace lumadex {

// How many cards of a group stand where: [0] never reviewed, [1] to [5] the boxes.
struct GroupMastery {
    int group = 0; // 0 the Major Arcana, 1 to 4 the suits
    std::array<int, LastBox + 1> cards{};
};

// Each group of `cards` (every group that has a card, ascending) with its cards counted by box.
std::vector<GroupMastery> masteryByGroup(const std::vector<Card>& cards, const MasteryMap& mastery);

// The name of a group as the Settings page calls it: "Major Arcana", "Cups", "Wands", "Pentacles", "Swords".
QString groupName(int group);

} // namespace lumadex
