#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace lumadex {

// Makes `window` open where the user left it: size, position and maximised state are restored now from the
// user's settings under `key`, and stored again whenever the window is hidden or closed. With nothing stored the
// window takes `firstSize` (when given), cut down to the screen it opens on.
void RememberWindowGeometry(QWidget* window, const QString& key, QSize firstSize = {});

// Drops every stored window geometry, so windows open as on a first start.
void ForgetWindowGeometries();

} // namespace lumadex
