#pragma once

#include <QApplication>
#include <QImage>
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

// The controls Tab visits in `window` from the focus until `last` has it, or Shift+Tab when `backwards`: a web page
// keeps Tab to itself (moving through its links) until it hands the focus on, so a walk ends on one. A control with no
// objectName of its own (a web view's inner widget) is named by its closest named parent.
inline QStringList TabWalk(QWidget* window, QWidget* last, bool backwards = false) {
    QApplication::setActiveWindow(window);
    QStringList visited;
    for (int presses = 0; presses < 60 && !last->hasFocus(); ++presses) {
        QWidget* focused = QApplication::focusWidget();
        // Shift+Tab arrives as Backtab with Shift held, as the desktop sends it; the web page reads the Shift.
        if (backwards)
            QTest::keyClick(focused ? focused : window, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        while (focused && focused->objectName().isEmpty() && focused != window)
            focused = focused->parentWidget();
        visited << (focused ? focused->objectName() : QStringLiteral("<none>"));
    }
    return visited;
}

// The controls of `window` the keyboard can reach (shown, enabled, taking the focus by Tab) that look the same with
// the focus as without it, named "objectName (class)". `skipped` names, by objectName or class, controls left out
// with everything inside them: a web view draws its focus where a grab does not see it.
inline QStringList FocusNotShown(QWidget* window, const QStringList& skipped = {}) {
    QApplication::setActiveWindow(window);
    auto isSkipped = [&skipped](const QWidget* widget) {
        return skipped.contains(widget->objectName()) ||
               skipped.contains(QString::fromLatin1(widget->metaObject()->className()));
    };
    QStringList unseen;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus) ||
            control->focusProxy())
            continue;
        bool inSkipped = false;
        for (const QWidget* w = control; w && w != window; w = w->parentWidget())
            inSkipped = inSkipped || isSkipped(w);
        if (inSkipped)
            continue;
        control->setFocus(Qt::TabFocusReason);
        const QImage shown = control->grab().toImage();
        control->clearFocus();
        const QImage plain = control->grab().toImage();
        if (shown == plain)
            unseen << QStringLiteral("%1 (%2)").arg(control->objectName(),
                                                    QString::fromLatin1(control->metaObject()->className()));
    }
    return unseen;
}

// A key pressed on whatever has the focus in `window`.
inline void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, key, modifiers);
}

} // namespace lumadex::test
