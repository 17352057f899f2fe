#pragma once

#include <QString>

#include <array>

namespace lumadex {

// The query of the deck: the Major Arcana (Group 0) when `major` is set, and suit i (Group i + 1) when
// `suits[i]` is set, in ID order. The caller passes a suit only while its box is checked and enabled.
// An empty text when nothing is chosen, as no query can be made of it.
QString BuildDeckQuery(bool major, const std::array<bool, 4>& suits);

} // namespace lumadex
