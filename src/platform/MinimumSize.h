#pragma once

class QWidget;

namespace lumadex {

// Keeps `widget`'s minimum height at what its layout needs at its narrowest width (the layout's, or the widget's own
// minimum width when that is wider). A layout's own minimum
// leaves out that wrapped texts grow taller as they narrow, so a window made as small as it allows would squeeze
// them; this counts them, and again whenever the layout changes (a text, a font, a page shown).
void KeepMinimumHeightForWidth(QWidget* widget);

} // namespace lumadex
