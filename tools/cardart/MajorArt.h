#pragma once

#include <QSizeF>

class QPainter;

namespace cardart {

// The picture of Major Arcana card `number` (0 The Fool to 21 The World) in a panel of `size` whose top
// left is the origin: an emblem of the card's traditional symbolism.
void DrawMajor(QPainter& p, int number, QSizeF size);

} // namespace cardart
