/*
 * Routes a numbered card to its picture: DrawNumbered picks the suit, and each suit's function
 * looks up one of ten scene functions by rank. The Major group and ranks outside 1 to 10 draw
 * nothing. Two helpers let scenes place a cup or a staff by its foot rather than its centre, using
 * the extents of the emblem's 100-unit design box.
 */
#include "SuitScenes.h"

#include "CupsScenes.h"
#include "PentaclesScenes.h"
#include "SwordsScenes.h"
#include "WandsScenes.h"
#include "SuitEmblems.h"

#include <QTransform>

namespace cardart {

void DrawNumbered(QPainter& p, Group suit, int rank, QSizeF size) {
    switch (suit) {
    case Group::Cups:
        return DrawCupsScene(p, rank, size);
    case Group::Wands:
        return DrawWandsScene(p, rank, size);
    case Group::Pentacles:
        return DrawPentaclesScene(p, rank, size);
    case Group::Swords:
        return DrawSwordsScene(p, rank, size);
    case Group::Major:
        return;
    }
}

void DrawCupsScene(QPainter& p, int rank, QSizeF size) {
    using Scene = void (*)(QPainter&, QSizeF);
    // The table runs from Ace to Ten in order, so rank r calls entry r - 1; each table is built
    // once, on the first call.
    static const Scene scenes[10] = {DrawAceOfCups, DrawTwoOfCups,   DrawThreeOfCups, DrawFourOfCups, DrawFiveOfCups,
                                     DrawSixOfCups, DrawSevenOfCups, DrawEightOfCups, DrawNineOfCups, DrawTenOfCups};
    // The range check keeps any rank outside 1 to 10 from indexing past the table.
    if (rank >= 1 && rank <= 10)
        scenes[rank - 1](p, size);
}

void DrawWandsScene(QPainter& p, int rank, QSizeF size) {
    using Scene = void (*)(QPainter&, QSizeF);
    static const Scene scenes[10] = {DrawAceOfWands,  DrawTwoOfWands, DrawThreeOfWands, DrawFourOfWands,
                                     DrawFiveOfWands, DrawSixOfWands, DrawSevenOfWands, DrawEightOfWands,
                                     DrawNineOfWands, DrawTenOfWands};
    if (rank >= 1 && rank <= 10)
        scenes[rank - 1](p, size);
}

void DrawPentaclesScene(QPainter& p, int rank, QSizeF size) {
    using Scene = void (*)(QPainter&, QSizeF);
    static const Scene scenes[10] = {
        DrawAceOfPentacles, DrawTwoOfPentacles,   DrawThreeOfPentacles, DrawFourOfPentacles, DrawFiveOfPentacles,
        DrawSixOfPentacles, DrawSevenOfPentacles, DrawEightOfPentacles, DrawNineOfPentacles, DrawTenOfPentacles};
    if (rank >= 1 && rank <= 10)
        scenes[rank - 1](p, size);
}

void DrawSwordsScene(QPainter& p, int rank, QSizeF size) {
    using Scene = void (*)(QPainter&, QSizeF);
    static const Scene scenes[10] = {DrawAceOfSwords,  DrawTwoOfSwords, DrawThreeOfSwords, DrawFourOfSwords,
                                     DrawFiveOfSwords, DrawSixOfSwords, DrawSevenOfSwords, DrawEightOfSwords,
                                     DrawNineOfSwords, DrawTenOfSwords};
    if (rank >= 1 && rank <= 10)
        scenes[rank - 1](p, size);
}

void StandingCup(QPainter& p, QPointF foot, qreal height) {
    // The cup's foot rests at y 48 in its design box, which is 0.48 × height below its centre, so
    // the centre is raised by that much.
    DrawCup(p, foot - QPointF(0, 0.48 * height), height);
}

void PlantedWand(QPainter& p, QPointF foot, qreal height, qreal angle) {
    // The staff's rod ends at 49 units, so the centre sits 0.49 × height up along the staff's own
    // axis. The offset is rotated with the lean, so a tilted staff still touches `foot`; a staff
    // 200 tall and upright is centred 98 above it.
    DrawStaff(p, foot + QTransform().rotate(angle).map(QPointF(0, -0.49 * height)), height, angle);
}

} // namespace cardart
