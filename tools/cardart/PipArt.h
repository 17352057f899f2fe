#pragma once

#include "CardList.h"

#include <QSizeF>

class QPainter;

namespace cardart {

// The picture of Ace to Ten of a suit, in a panel of `size` whose top left is the origin: as many emblems
// as the card's number, laid out symmetrically; the Ace shows one large emblem in a glory of rays.
void DrawPips(QPainter& p, Group suit, int count, QSizeF size);

} // namespace cardart
