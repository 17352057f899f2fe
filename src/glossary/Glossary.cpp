/*
 * Opens or brings back the glossary window: a new or Back-hidden window is shown and started over,
 * then the browser is shown, raised and focused.
 */
#include "glossary/Glossary.h"

#include "glossary/GlossaryWindow.h"

#include <QPointer>

namespace lumadex {

GlossaryWindow* OpenGlossary(GlossaryWindow* window) {
    if (!window)
        window = new GlossaryWindow;
    window->checkConnection();
    if (window->isHidden()) { // made just now, or hidden by Back
        window->show();
        window->startOver();
    }
    window->showBrowser();
    window->raise();
    window->activateWindow();
    window->focusSearchBox();
    return window;
}

} // namespace lumadex
