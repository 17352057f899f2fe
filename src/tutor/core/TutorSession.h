#pragma once

#include "data/CardStore.h"
#include "tutor/core/DecodedPictures.h"
#include "tutor/core/TestRun.h"

#include <optional>
#include <vector>

namespace lumadex {

// What the tutor's pages share: the card file of the chosen deck, the deck, its pictures, and the test in progress.
// The window owns it; each page keeps its own place in the deck.
struct TutorSession {
    std::optional<CardStore> store; // open once a deck has been chosen
    std::vector<Card> deck;         // the chosen cards in ID order
    DecodedPictures pictures;       // decoded once for the open card file
    TestRun test;
};

} // namespace lumadex
