#pragma once

#include "platform/Platform.h"

#include <QPixmap>

class QMessageBox;

namespace lumadex {

// The picture of a message's icon, `size` device-independent pixels square, drawn for `pixelRatio` (2 on a
// high-density screen): the desktop theme's icon where the theme has it at that resolution, else our own drawing,
// which is drawn at any. Null for MsgIcon::None.
QPixmap MessageIconPixmap(MsgIcon icon, int size, qreal pixelRatio);

// Gives `box` the icon of `icon`, sharp at the box's pixel ratio, at the size its style gives message icons.
void SetMessageIcon(QMessageBox& box, MsgIcon icon);

} // namespace lumadex
