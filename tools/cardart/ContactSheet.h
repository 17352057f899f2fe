#pragma once

#include "CardList.h"

#include <QImage>

#include <vector>

namespace cardart {

// The painted faces side by side on one sheet, for a person to look the deck over: the Major Arcana in two
// rows of eleven, then one row per suit from Ace to King, each face at half its painted size. Reads
// <id>.png from `picturesFolder`; throws std::runtime_error naming a picture that is missing or unreadable.
QImage ContactSheet(const std::vector<CardFace>& faces, const QString& picturesFolder);

} // namespace cardart
