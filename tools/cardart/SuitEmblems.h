#pragma once

#include "CardList.h"

#include <QPointF>

class QPainter;

namespace cardart {

// The four suit emblems, each drawn upright, centred on `centre` and `height` pixels tall, in its suit's
// own colours wherever it appears (the pips, the courts and the Major Arcana that hold them).
void DrawCup(QPainter& p, QPointF centre, qreal height);
void DrawWand(QPainter& p, QPointF centre, qreal height);
void DrawPentacle(QPainter& p, QPointF centre, qreal height);
void DrawSword(QPainter& p, QPointF centre, qreal height);

void DrawSuitEmblem(QPainter& p, Group suit, QPointF centre, qreal height);
// The same turned by `angle` degrees round its centre: a sword held point down, a staff carried aslant.
void DrawSuitEmblem(QPainter& p, Group suit, QPointF centre, qreal height, qreal angle);
// The staff of the scenes: the wand's emblem slimmed, so that a figure can hold or plant one `height` tall,
// turned by `angle` degrees round its centre.
void DrawStaff(QPainter& p, QPointF centre, qreal height, qreal angle = 0);
// The emblem held by a hand at `hand`: a cup by its stem, a staff (slim, as in the scenes) or a sword by its
// grip, a coin by its rim; turned by `angle` degrees, with the hand (`handRadius` across, none if 0) over it.
void HeldEmblem(QPainter& p, Group suit, QPointF hand, qreal height, qreal angle, qreal handRadius);

} // namespace cardart
