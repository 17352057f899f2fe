#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

#include <gtest/gtest.h>

class QWebEngineView;

namespace lumadex::test {

// The child of `parent` with this objectName; fails the test (and gives nullptr) when there is none.
template <typename T> T* Child(const QObject* parent, const char* name) {
    T* child = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(child, nullptr) << "no child named " << name;
    return child;
}

// Runs `action`, then waits (on the view's loadFinished signal, at most 30 s) until the view has loaded, with
// success, an address that starts with `prefix`. On failure it says which loads it saw.
::testing::AssertionResult LoadsAfter(QWebEngineView* view, const std::function<void()>& action, const QString& prefix);

// The value of a script run in the view's current page (in an isolated world; the page's own scripts are off).
QVariant Evaluate(QWebEngineView* view, const QString& script);

// Once the progress window is up and its merge done, runs it through its ticks instead of waiting five seconds, and
// counts them: 51 after a merge that added its terms, 0 when the window closed at once.
void DriveProgressWindowWhenShown(int* ticks);

// The ways a user stops a merge from its progress window.
enum class ProgressInterruption { Cancel, Escape, Close };

// As soon as the progress window is up, stops its merge the given way.
void InterruptProgressWindowWhenShown(ProgressInterruption how);

} // namespace lumadex::test
