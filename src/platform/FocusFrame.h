#pragma once

class QAbstractScrollArea;

namespace lumadex {

// Lets a framed list or text box show the focus on its frame, as the program's style (Fusion) does for a line
// edit. Fusion draws no focus on these frames: a list's selected row looks the same with the focus or without, and
// a read-only text has no caret to show it.
void ShowFocusOnFrame(QAbstractScrollArea* area);

} // namespace lumadex
