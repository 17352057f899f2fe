#pragma once

#include "CardList.h"

#include <QColor>
#include <QFont>
#include <QPen>

namespace cardart {

// The colours of one group: the frame and banner take the accent, the picture panel the pale tint.
struct Palette {
    QColor accent;
    QColor accentDark;
    QColor panel;
    QColor panelDeep; // the lower part of the panel, ground or water
    QColor emblem;
    QColor emblemLight;
};

Palette PaletteFor(Group group);

// The few shared colours of the deck; every picture is drawn from these and its group's palette.
namespace color {
inline const QColor Ink(0x2b, 0x23, 0x30);
inline const QColor Cream(0xf5, 0xed, 0xda);
inline const QColor Paper(0xfb, 0xf6, 0xea);
inline const QColor Gold(0xd9, 0xaa, 0x3c);
inline const QColor GoldLight(0xf1, 0xd3, 0x7a);
inline const QColor Violet(0x5b, 0x3a, 0x8c);
inline const QColor Sky(0xcf, 0xe0, 0xee);
inline const QColor Night(0x2d, 0x35, 0x5e);
inline const QColor Earth(0x9b, 0x6b, 0x43);
inline const QColor Rock(0x8a, 0x7f, 0x76);
inline const QColor Leaf(0x5d, 0x8c, 0x3e);
inline const QColor LeafDark(0x3f, 0x66, 0x2c);
inline const QColor Water(0x6f, 0x9f, 0xcf);
inline const QColor Red(0xb8, 0x3a, 0x2e);
inline const QColor Skin(0xf0, 0xd4, 0xb4);
inline const QColor White(0xfd, 0xfb, 0xf5);
inline const QColor Steel(0xb9, 0xc3, 0xcc);
} // namespace color

// Liberation Serif at a pixel size, hinting off so the same fonts give the same pixels everywhere.
QFont SerifFont(qreal pixelSize, bool bold = true);

// The outline pen of every shape.
QPen InkPen(qreal width = 2.0);

} // namespace cardart
