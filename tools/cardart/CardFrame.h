#pragma once

#include "CardList.h"

#include <QImage>

namespace cardart {

inline constexpr int CardWidth = 300;
inline constexpr int CardHeight = 500;

// Paints the whole face of a card: the cream card with its border, the numeral (Major Arcana) or suit
// name at the top, the picture panel and the name banner at the bottom.
QImage PaintCard(const CardFace& face);

} // namespace cardart
