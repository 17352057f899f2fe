#pragma once

#include "data/CardStore.h"
#include "tutor/core/AnswerHistory.h"
#include "tutor/core/DecodedPictures.h"
#include "tutor/core/TestRun.h"

#include <optional>
#include <vector>

namespace lumadex {

// What the tutor's pages share: the card file of the chosen deck, the deck, the test in progress and the
// learning history. The window owns it; each page keeps its own place in the deck.
struct TutorSession {
    std::optional<CardStore> store; // open once a deck has been chosen
    std::vector<Card> deck;         // the chosen cards in ID order
    DecodedPictures pictures;       // decoded once for the open card file
    std::vector<qint64> studied;    // the cards memorized and asked; the whole deck when empty
    TestRun test;
    std::optional<AnswerHistory> history; // the user's answers; none when it cannot be kept
};

} // namespace lumadex
