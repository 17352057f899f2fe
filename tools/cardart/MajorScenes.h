#pragma once

#include <QSizeF>

class QPainter;

namespace cardart {

// One scene per Major Arcana card, each drawn in a panel of `size` with its top left at the origin.
void DrawFool(QPainter& p, QSizeF size);
void DrawMagician(QPainter& p, QSizeF size);
void DrawHighPriestess(QPainter& p, QSizeF size);
void DrawEmpress(QPainter& p, QSizeF size);
void DrawEmperor(QPainter& p, QSizeF size);
void DrawHierophant(QPainter& p, QSizeF size);
void DrawLovers(QPainter& p, QSizeF size);
void DrawChariot(QPainter& p, QSizeF size);
void DrawStrength(QPainter& p, QSizeF size);
void DrawHermit(QPainter& p, QSizeF size);
void DrawWheel(QPainter& p, QSizeF size);
void DrawJustice(QPainter& p, QSizeF size);
void DrawHangedMan(QPainter& p, QSizeF size);
void DrawDeath(QPainter& p, QSizeF size);
void DrawTemperance(QPainter& p, QSizeF size);
void DrawDevil(QPainter& p, QSizeF size);
void DrawTower(QPainter& p, QSizeF size);
void DrawStar(QPainter& p, QSizeF size);
void DrawMoon(QPainter& p, QSizeF size);
void DrawSun(QPainter& p, QSizeF size);
void DrawJudgement(QPainter& p, QSizeF size);
void DrawWorld(QPainter& p, QSizeF size);

} // namespace cardart
