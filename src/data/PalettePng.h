#pragma once

#include <QByteArrayView>
#include <QImage>

namespace lumadex {

// Decodes an 8-bit palette PNG without transparency or a colour space of its own, as the card faces are written,
// straight into an Indexed8 image: the same pixels and colours Qt's reader makes, in about two thirds of the time, since Qt
// reads through a device and passes over every pixel again to check it. A null image for any other picture (or
// bytes that fail), which the caller then gives to Qt.
QImage decodePalettePng(QByteArrayView bytes);

} // namespace lumadex
