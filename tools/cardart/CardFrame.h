#pragma once

#include "CardList.h"

#include <QImage>

namespace cardart {

// Every face is designed on a card 300 by 500 units and painted at twice that in pixels, so it stays sharp
// on a screen of device pixel ratio 2 and is scaled down smoothly elsewhere.
inline constexpr int CardWidth = 300;
inline constexpr int CardHeight = 500;
inline constexpr int PixelsPerUnit = 2;

// Paints the whole face of a card: the cream card with its border, the numeral (Major Arcana) or suit
// name at the top, the picture panel and the name banner at the bottom.
QImage PaintCard(const CardFace& face);

} // namespace cardart
