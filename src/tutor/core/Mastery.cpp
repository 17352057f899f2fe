/*
 * Leitner scheduling and ranking of cards. Each right answer moves a card up one box, and a wrong
 * one sends it back to the first. Each box doubles the rest before the next review, and whether a
 * card is due follows from its last review day. The same MasteryMap feeds the due list, the status
 * text and two weakest-first orderings, where a card the map lacks counts as never reviewed.
 */
#include "tutor/core/Mastery.h"

#include <algorithm>
#include <tuple>

namespace lumadex {

int nextBox(int box, bool right) {
    // Box 5 answered right stays 5; box 3 answered wrong drops to 1.
    return right ? std::clamp(box + 1, FirstBox, LastBox) : FirstBox;
}

int boxAfter(const std::vector<bool>& answers) {
    int box = FirstBox;
    for (bool right : answers)
        box = nextBox(box, right);
    return box;
}

int reviewInterval(int box) {
    // Clamping keeps the interval between 1 and 16 days for any box: box 3 gives 1 << 2 = 4 days,
    // and box 9 is treated as 5, giving 16.
    return 1 << (std::clamp(box, FirstBox, LastBox) - 1);
}

QDate dueDate(int box, const QDate& lastReviewed) {
    return lastReviewed.addDays(reviewInterval(box));
}

bool isDue(const CardMastery& card, const QDate& today) {
    // An invalid lastReviewed makes the card due whatever its box says.
    return !card.lastReviewed.isValid() || today >= dueDate(card.box, card.lastReviewed);
}

std::vector<qint64> dueCards(const std::vector<qint64>& ids, const MasteryMap& mastery, const QDate& today) {
    std::vector<qint64> due;
    for (qint64 id : ids) {
        const auto found = mastery.constFind(id);
        if (found == mastery.constEnd() || isDue(*found, today))
            due.push_back(id);
    }
    return due;
}

QString masteryText(const CardMastery* card, const QDate& today, const QLocale& locale) {
    if (!card || !card->lastReviewed.isValid())
        return QStringLiteral("Not reviewed yet");
    const QString box = QStringLiteral("Box %1 of %2, due for review ").arg(card->box).arg(LastBox);
    if (isDue(*card, today))
        return box + QStringLiteral("now");
    return box + QStringLiteral("on ") + locale.toString(dueDate(card->box, card->lastReviewed), QLocale::ShortFormat);
}

namespace {

// Smaller is weaker: the box, then never reviewed after reviewed, then the share of right answers.
std::tuple<int, bool, double> weakness(const CardMastery* card) {
    if (!card)
        return {FirstBox, true, 0.0};
    // A card never answered gets a share of 0 instead of dividing by zero.
    const double share = card->answered > 0 ? double(card->right) / card->answered : 0.0;
    // Since false sorts before true, reviewed cards come ahead of never-reviewed ones in the same
    // box, so the never-reviewed ones count as the weaker.
    return {card->box, !card->lastReviewed.isValid(), share};
}

} // namespace

std::vector<qint64> weakestFirst(const std::vector<qint64>& ids, const MasteryMap& mastery) {
    std::vector<qint64> order = ids;
    // The stable sort leaves cards of equal weakness in the order given.
    std::stable_sort(order.begin(), order.end(), [&](qint64 a, qint64 b) {
        const auto found = [&](qint64 id) {
            const auto it = mastery.constFind(id);
            return it == mastery.constEnd() ? nullptr : &*it;
        };
        return weakness(found(a)) < weakness(found(b));
    });
    return order;
}

std::vector<CardMastery> weakestAnswered(const MasteryMap& mastery, int count) {
    std::vector<CardMastery> answered;
    for (const CardMastery& card : mastery)
        if (card.answered > 0)
            answered.push_back(card);
    std::sort(answered.begin(), answered.end(), [](const CardMastery& a, const CardMastery& b) {
        // Appending cardId makes the order total, so the result does not depend on QHash iteration
        // order.
        return std::tuple_cat(weakness(&a), std::tuple(a.cardId)) < std::tuple_cat(weakness(&b), std::tuple(b.cardId));
    });
    if (int(answered.size()) > count)
        answered.resize(size_t(count));
    return answered;
}

} // namespace lumadex
