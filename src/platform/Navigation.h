#pragma once

#include <functional>

class QWidget;

namespace lumadex {

// The moves between the main windows. The shell fills this record at start-up; the glossary and the
// tutor call it, so no window folder includes another folder's windows. Tests fill it with recorders.
struct Navigation {
    std::function<void()> showLauncher;
    std::function<void()> openGlossary;
    std::function<void()> showTutor;
    std::function<void()> endProgram;
    std::function<void()> uncheckTutorDictionary; // the tutor's glossary shortcut box
    std::function<void(QWidget* owner)> showAbout;
};

Navigation& navigation();

} // namespace lumadex
