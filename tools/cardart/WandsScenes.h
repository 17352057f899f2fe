#pragma once

#include <QSizeF>

class QPainter;

namespace cardart {

// The scenes of Ace to Ten of Wands, each in a panel of `size` with its top left at the origin.
void DrawAceOfWands(QPainter& p, QSizeF size);
void DrawTwoOfWands(QPainter& p, QSizeF size);
void DrawThreeOfWands(QPainter& p, QSizeF size);
void DrawFourOfWands(QPainter& p, QSizeF size);
void DrawFiveOfWands(QPainter& p, QSizeF size);
void DrawSixOfWands(QPainter& p, QSizeF size);
void DrawSevenOfWands(QPainter& p, QSizeF size);
void DrawEightOfWands(QPainter& p, QSizeF size);
void DrawNineOfWands(QPainter& p, QSizeF size);
void DrawTenOfWands(QPainter& p, QSizeF size);

} // namespace cardart
