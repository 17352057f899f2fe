#pragma once

#include "Style.h"

#include <QPointF>

class QPainter;

namespace cardart {

// A head-and-shoulders figure whose head is centred on `head`, dressed for its rank: Page, Queen or King.
void DrawBust(QPainter& p, QPointF head, int rank, const Palette& palette);

// A horse's head in profile with barding and a plume, its ear tip at `top`.
void DrawKnightHorse(QPainter& p, QPointF top, const Palette& palette);

} // namespace cardart
