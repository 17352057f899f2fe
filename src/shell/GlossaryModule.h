#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

class QUrl;
class QWidget;

namespace lumadex {

// What the glossary window's buttons and menus ask of the program around it.
struct GlossaryMoves {
    std::function<void()> back;   // Back: to the launcher
    std::function<void()> about;  // About Software
    std::function<void()> closed; // the window closed, whoever closed it
};

// The glossary as the program sees it. Its windows carry the web engine, so they are built into a library of their
// own that the program loads the first time the glossary opens; the launcher and the tutor start without it.
class GlossaryModule {
public:
    virtual ~GlossaryModule() = default;

    // Opens the glossary: makes its window when `window` is null (and gives it `moves`), or brings `window`, one this
    // module made, forward. Returns the window shown.
    virtual QWidget* openGlossary(QWidget* window, const GlossaryMoves& moves) = 0;
    // Shows `address` (one of the program's help pages) in the program's own browser window, where no web browser
    // could be started: makes the window when `window` is null, else navigates `window`, one this module made, and
    // brings it forward. Returns the window shown.
    virtual QWidget* showPage(QWidget* window, const QUrl& address) = 0;
};

// Gives the glossary's module, or null with the reason in `error`.
using GlossaryLoader = std::function<GlossaryModule*(QString& error)>;

// Loads the module from the library file `path` (the suffix may be left out).
GlossaryLoader GlossaryLibrary(const QString& path);

// The library's file name in the program folder, without its suffix.
inline constexpr const char* GlossaryLibraryName = "lumadex-glossary";

} // namespace lumadex

#define LUMADEX_GLOSSARY_MODULE_IID "org.lumadex.GlossaryModule/2"
Q_DECLARE_INTERFACE(lumadex::GlossaryModule, LUMADEX_GLOSSARY_MODULE_IID)
