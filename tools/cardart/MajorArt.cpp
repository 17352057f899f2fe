/*
 * Draws a Major Arcana picture by looking up the card number in a fixed table of 22 scene
 * functions, ordered 0 to 21, and calling the match with the painter and panel size.
 */
#include "MajorArt.h"

#include "MajorScenes.h"

namespace cardart {

void DrawMajor(QPainter& p, int number, QSizeF size) {
    using Scene = void (*)(QPainter&, QSizeF);
    static const Scene scenes[22] = {DrawFool,       DrawMagician, DrawHighPriestess, DrawEmpress,  DrawEmperor,
                                     DrawHierophant, DrawLovers,   DrawChariot,       DrawStrength, DrawHermit,
                                     DrawWheel,      DrawJustice,  DrawHangedMan,     DrawDeath,    DrawTemperance,
                                     DrawDevil,      DrawTower,    DrawStar,          DrawMoon,     DrawSun,
                                     DrawJudgement,  DrawWorld};
    // Numbers outside 0..21 draw nothing instead of reading past the table; 13, for instance,
    // calls DrawDeath.
    if (number >= 0 && number < 22)
        scenes[number](p, size);
}

} // namespace cardart
