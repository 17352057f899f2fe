#pragma once

#include "glossary/core/GlossaryFiles.h"

#include <QString>

#include <functional>

class QWidget;

namespace lumadex {

// The File menu's Update: asks for an update file, merges the terms the glossary lacks into the user's merged file
// (made when missing), runs the progress window and tells the user how it went. `afterProgress` runs when the
// progress window has closed, before the success message.
void importGlossaryUpdate(QWidget* owner, const GlossaryFiles& glossary, const std::function<void()>& afterProgress);

} // namespace lumadex
