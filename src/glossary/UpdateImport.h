#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lumadex {

// The File menu's Update: asks for an update file, merges it into the glossary at `glossaryPath` on a thread of its
// own while the progress window shows how far it has got (and offers Cancel), and tells the user how it went. No
// exception leaves it: any is said in a message. `afterProgress` runs when the progress window has closed after a
// successful merge, before the success message.
void importGlossaryUpdate(QWidget* owner, const QString& glossaryPath, const std::function<void()>& afterProgress);

} // namespace lumadex
