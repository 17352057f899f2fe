#include "glossary/Glossary.h"

#include "glossary/GlossaryWindow.h"
#include "platform/Navigation.h"

#include <QPointer>

namespace lumadex {

namespace {

QPointer<GlossaryWindow>& glossaryWindow() {
    static QPointer<GlossaryWindow> window;
    return window;
}

} // namespace

void OpenGlossary() {
    QPointer<GlossaryWindow>& window = glossaryWindow();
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
}

GlossaryWindow* CurrentGlossaryWindow() {
    return glossaryWindow();
}

void InstallGlossaryNavigation() {
    navigation().openGlossary = OpenGlossary;
}

} // namespace lumadex
