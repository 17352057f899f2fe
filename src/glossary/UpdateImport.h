#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lumadex {

// The File menu's Update: asks for an update file, merges it into the glossary at `glossaryPath`, runs the progress
// window and tells the user how it went. `afterProgress` runs when the progress window has closed, before the
// success message.
void importGlossaryUpdate(QWidget* owner, const QString& glossaryPath, const std::function<void()>& afterProgress);

} // namespace lumadex
