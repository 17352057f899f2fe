#pragma once

#include <QImage>

namespace cardart {

// The picture with at most 256 colours chosen by median cut (no dithering). The deck's flat colours and their
// antialiased edges lose nothing visible, and an 8-bit PNG decodes in about half the time, which the tutor
// pays once per card shown.
QImage WithPalette(const QImage& picture);

} // namespace cardart
