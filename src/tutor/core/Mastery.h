#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>

#include <vector>

namespace lumadex {

// The Leitner boxes a card moves through as it is learnt: a new card starts in the first.
inline constexpr int FirstBox = 1;
inline constexpr int LastBox = 5;

// A right answer moves a card up one box (no higher than the last); a wrong one sends it back to the first.
int nextBox(int box, bool right);
// The box a new card reaches through these answers, in the order given.
int boxAfter(const std::vector<bool>& answers);

// The days a card of box n rests after a review before it is due again: 2^(n-1).
int reviewInterval(int box);
QDate dueDate(int box, const QDate& lastReviewed);

// What the history knows of one card.
struct CardMastery {
    qint64 cardId = 0;
    int box = FirstBox;
    QDate lastReviewed; // the day of the last answer or mark; null while never reviewed
    int answered = 0;   // answers in tests
    int right = 0;      // of those, wholly right
};

using MasteryMap = QHash<qint64, CardMastery>;

// A card never reviewed is due at once; any other on the day its rest ends, and every day after.
bool isDue(const CardMastery& card, const QDate& today);
// The cards of `ids` due on `today`, in the order given; a card the map lacks has never been reviewed.
std::vector<qint64> dueCards(const std::vector<qint64>& ids, const MasteryMap& mastery, const QDate& today);

// Where a card stands, in a few words: "Box 3 of 5, due for review on 19/06/2026", "... due for review now", or
// "Not reviewed yet" for a card the map lacks (null).
QString masteryText(const CardMastery* card, const QDate& today, const QLocale& locale);

// The cards of `ids`, weakest first: the lowest box first (a card never reviewed stands in the first box, after
// the reviewed ones), then the smallest share of right answers, then the order given.
std::vector<qint64> weakestFirst(const std::vector<qint64>& ids, const MasteryMap& mastery);
// The `count` weakest of the cards answered at least once, weakest first by the same rule.
std::vector<CardMastery> weakestAnswered(const MasteryMap& mastery, int count);

} // namespace lumadex
