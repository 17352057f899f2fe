#pragma once

#include <QString>
#include <QVariant>

#include <functional>

#include <gtest/gtest.h>

class QWebEngineView;

namespace lumadex::test {

// Runs `action`, then waits (on the view's loadFinished signal, at most 30 s) until the view has loaded, with
// success, an address that starts with `prefix`. On failure it says which loads it saw.
::testing::AssertionResult LoadsAfter(QWebEngineView* view, const std::function<void()>& action, const QString& prefix);

// The value of a script run in the view's current page (in an isolated world; the page's own scripts are off).
QVariant Evaluate(QWebEngineView* view, const QString& script);

} // namespace lumadex::test
