#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace lumadex::test {

// Presses Tab in `window` until `target` has the focus, as a keyboard user reaches a control; false when a full
// round of the window's controls never reaches it.
inline bool TabTo(QWidget* window, QWidget* target) {
    QApplication::setActiveWindow(window);
    for (int presses = 0; presses < 60 && !target->hasFocus(); ++presses) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
    }
    return target->hasFocus();
}

// The objectNames of the controls Tab visits in `window`, from the one after the focus round to the focus itself.
inline QStringList TabCycle(QWidget* window) {
    QApplication::setActiveWindow(window);
    QWidget* start = QApplication::focusWidget();
    QStringList visited;
    for (int presses = 0; presses < 60; ++presses) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        visited << (focused ? focused->objectName() : QStringLiteral("<none>"));
        if (!focused || focused == start)
            break;
    }
    return visited;
}

// A key pressed on whatever has the focus in `window`.
inline void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, key, modifiers);
}

} // namespace lumadex::test
