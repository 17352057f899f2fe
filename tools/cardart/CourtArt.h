#pragma once

#include "CardList.h"

#include <QSizeF>

class QPainter;

namespace cardart {

// The picture of a court card in a panel of `size`: the Page with a feathered cap, the Knight as a barded
// horse's head, the Queen with a pearl circlet and long hair, the King bearded under a cross crown, each
// with the suit's emblem.
void DrawCourt(QPainter& p, Group suit, int rank, QSizeF size);

} // namespace cardart
