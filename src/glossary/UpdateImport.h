#pragma once

#include "glossary/core/GlossaryFiles.h"

#include <QString>

#include <functional>

class QWidget;

namespace lumadex {

// The File menu's Update: asks for an update file, merges the terms the glossary lacks into the user's merged file
// (made when missing) on a thread of its own while the progress window shows how far it has got (and offers
// Cancel), and tells the user how it went. No exception leaves it: any is said in a message. `afterProgress` runs
// when the progress window has closed after a successful merge, before the success message.
void importGlossaryUpdate(QWidget* owner, const GlossaryFiles& glossary, const std::function<void()>& afterProgress);

} // namespace lumadex
