#include "SuitScenes.h"

#include "CupsScenes.h"
#include "PipArt.h"
#include "SuitEmblems.h"

namespace cardart {

void DrawNumbered(QPainter& p, Group suit, int rank, QSizeF size) {
    switch (suit) {
    case Group::Cups:
        return DrawCupsScene(p, rank, size);
    default:
        return DrawPips(p, suit, rank, size);
    }
}

void DrawCupsScene(QPainter& p, int rank, QSizeF size) {
    using Scene = void (*)(QPainter&, QSizeF);
    static const Scene scenes[10] = {DrawAceOfCups, DrawTwoOfCups,   DrawThreeOfCups, DrawFourOfCups, DrawFiveOfCups,
                                     DrawSixOfCups, DrawSevenOfCups, DrawEightOfCups, DrawNineOfCups, DrawTenOfCups};
    if (rank >= 1 && rank <= 10)
        scenes[rank - 1](p, size);
}

void StandingCup(QPainter& p, QPointF foot, qreal height) {
    DrawCup(p, foot - QPointF(0, 0.48 * height), height);
}

} // namespace cardart
