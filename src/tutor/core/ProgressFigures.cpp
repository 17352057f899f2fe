/*
 * Counts each group's cards by box for the progress figures and names the groups. Groups are
 * gathered in order of first appearance, then sorted by group number.
 */
#include "tutor/core/ProgressFigures.h"

#include <algorithm>

namespace lumadex {

std::vector<GroupMastery> masteryByGroup(const std::vector<Card>& cards, const MasteryMap& mastery) {
    std::vector<GroupMastery> groups;
    for (const Card& card : cards) {
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const GroupMastery& g) { return g.group == card.group; });
        if (group == groups.end())
            group = groups.insert(groups.end(), GroupMastery{card.group, {}});
        const auto found = mastery.constFind(card.id);
        // A card in the map but never reviewed falls into slot 0, just as a card the map lacks
        // does.
        const bool reviewed = found != mastery.constEnd() && found->lastReviewed.isValid();
        // The box serves directly as the index, so boxes 1 to 5 fill slots 1 to 5.
        ++group->cards[size_t(reviewed ? found->box : 0)];
    }
    std::sort(groups.begin(), groups.end(),
              [](const GroupMastery& a, const GroupMastery& b) { return a.group < b.group; });
    return groups;
}

QString groupName(int group) {
    static const char* const names[] = {"Major Arcana", "Cups", "Wands", "Pentacles", "Swords"};
    // A group outside 0 to 4 is named by number, e.g. 7 gives "Group 7".
    return group >= 0 && group < 5 ? QLatin1String(names[group]) : QStringLiteral("Group %1").arg(group);
}

} // namespace lumadex
