#pragma once

#include <QSizeF>

class QPainter;

namespace cardart {

// The scenes of Ace to Ten of Pentacles, each in a panel of `size` with its top left at the origin.
void DrawAceOfPentacles(QPainter& p, QSizeF size);
void DrawTwoOfPentacles(QPainter& p, QSizeF size);
void DrawThreeOfPentacles(QPainter& p, QSizeF size);
void DrawFourOfPentacles(QPainter& p, QSizeF size);
void DrawFiveOfPentacles(QPainter& p, QSizeF size);
void DrawSixOfPentacles(QPainter& p, QSizeF size);
void DrawSevenOfPentacles(QPainter& p, QSizeF size);
void DrawEightOfPentacles(QPainter& p, QSizeF size);
void DrawNineOfPentacles(QPainter& p, QSizeF size);
void DrawTenOfPentacles(QPainter& p, QSizeF size);

} // namespace cardart
