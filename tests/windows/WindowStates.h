#pragma once

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <ostream>
#include <vector>

namespace lumadex::test {

// Opens one window in one state over a program folder holding the shipped data; gives the window to look at.
using WindowOpener = std::function<QWidget*(const TempProgramFolder&)>;

struct WindowCase {
    const char* name;
    const char* shows; // a control that is on show in this state
    WindowOpener open;
};

inline void PrintTo(const WindowCase& windowCase, std::ostream* out) {
    *out << windowCase.name;
}

// Every window of the program, each in every state it shows: the launcher, About, the glossary with and without its
// entry page, the update progress, the picture tool, and the tutor on each tab with both kinds of test.
const std::vector<WindowCase>& WindowStates();

// A test over the windows in their states: a recording platform and a program folder with the shipped data; the
// window opened by `openWindow()` is deleted after the test.
class WindowStateTest : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override;
    void TearDown() override { delete window.data(); }

    // Opens the case's window, shows it and checks that its state is on show.
    void openWindow();
    // Lets the layouts settle: a label's height follows its width, so one pass may ask for another.
    static void settle();

    TempProgramFolder folder;
    QPointer<QWidget> window;
};

// The case's name as the test's name.
inline std::string WindowCaseName(const ::testing::TestParamInfo<WindowCase>& info) {
    return info.param.name;
}

} // namespace lumadex::test
