#pragma once

#include "CardList.h"

#include <QPointF>
#include <QSizeF>

class QPainter;

namespace cardart {

// The picture of Ace to Ten of a suit, in a panel of `size` whose top left is the origin: a scene of figures,
// gestures and setting that shows what the card teaches, holding as many of the suit's emblems as its number.
void DrawNumbered(QPainter& p, Group suit, int rank, QSizeF size);

// The scenes of each suit, rank 1 (Ace) to 10.
void DrawCupsScene(QPainter& p, int rank, QSizeF size);
void DrawWandsScene(QPainter& p, int rank, QSizeF size);
void DrawPentaclesScene(QPainter& p, int rank, QSizeF size);
void DrawSwordsScene(QPainter& p, int rank, QSizeF size);

// A cup standing with its foot on `foot`, `height` tall.
void StandingCup(QPainter& p, QPointF foot, qreal height);
// A staff planted with its foot on `foot`, `height` tall, leaning by `angle` degrees (positive to the right).
void PlantedWand(QPainter& p, QPointF foot, qreal height, qreal angle = 0);

} // namespace cardart
