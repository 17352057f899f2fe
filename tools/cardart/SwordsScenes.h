#pragma once

#include <QSizeF>

class QPainter;

namespace cardart {

// The scenes of Ace to Ten of Swords, each in a panel of `size` with its top left at the origin.
void DrawAceOfSwords(QPainter& p, QSizeF size);
void DrawTwoOfSwords(QPainter& p, QSizeF size);
void DrawThreeOfSwords(QPainter& p, QSizeF size);
void DrawFourOfSwords(QPainter& p, QSizeF size);
void DrawFiveOfSwords(QPainter& p, QSizeF size);
void DrawSixOfSwords(QPainter& p, QSizeF size);
void DrawSevenOfSwords(QPainter& p, QSizeF size);
void DrawEightOfSwords(QPainter& p, QSizeF size);
void DrawNineOfSwords(QPainter& p, QSizeF size);
void DrawTenOfSwords(QPainter& p, QSizeF size);

} // namespace cardart
