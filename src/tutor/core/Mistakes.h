#pragma once

#include "data/CardStore.h"
#include "tutor/core/TestRun.h"

#include <QString>

#include <vector>

namespace lumadex {

// A question not answered wholly right, in words: the card, what was picked and what was right (a meaning, or
// keywords separated by commas).
struct Mistake {
    qint64 cardId = 0;
    QString cardName;
    bool reversed = false;
    QString picked;
    QString right;
};

// The test's questions answered wrong (a keyword question: not every keyword found), in asking order. The
// meanings come from `deck`, which holds every card the test showed.
std::vector<Mistake> mistakesOf(const TestRun& test, const std::vector<Card>& deck);

// The cards of the mistakes, each once, in the order of the mistakes.
std::vector<qint64> mistakenCards(const std::vector<Mistake>& mistakes);

// What is said after an answer when the user wants the right answer shown at once.
QString verdictText(const TestRun& test, const AnsweredQuestion& answer, const std::vector<Card>& deck);

} // namespace lumadex
