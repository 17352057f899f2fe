#pragma once

#include <QSizeF>

class QPainter;

namespace cardart {

// The scenes of Ace to Ten of Cups, each in a panel of `size` with its top left at the origin.
void DrawAceOfCups(QPainter& p, QSizeF size);
void DrawTwoOfCups(QPainter& p, QSizeF size);
void DrawThreeOfCups(QPainter& p, QSizeF size);
void DrawFourOfCups(QPainter& p, QSizeF size);
void DrawFiveOfCups(QPainter& p, QSizeF size);
void DrawSixOfCups(QPainter& p, QSizeF size);
void DrawSevenOfCups(QPainter& p, QSizeF size);
void DrawEightOfCups(QPainter& p, QSizeF size);
void DrawNineOfCups(QPainter& p, QSizeF size);
void DrawTenOfCups(QPainter& p, QSizeF size);

} // namespace cardart
