#pragma once

namespace lumadex {

class TutorWindow;

// Fills the tutor's members of the navigation record: showing the tutor window (made once, brought forward
// when open) and unchecking its glossary shortcut box.
void InstallTutorNavigation();

// The open tutor window, or null.
TutorWindow* CurrentTutorWindow();

} // namespace lumadex
