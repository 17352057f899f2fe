/*
 * Keeps one tutor window in a guarded static pointer, which becomes null when the window is
 * deleted. Installs into the shared navigation record the functions that show that window and
 * uncheck its glossary shortcut.
 */
#include "tutor/TutorNavigation.h"

#include "platform/Navigation.h"
#include "tutor/TutorWindow.h"

#include <QPointer>

namespace lumadex {

namespace {

QPointer<TutorWindow>& window() {
    static QPointer<TutorWindow> tutor;
    return tutor;
}

void showTutor() {
    QPointer<TutorWindow>& tutor = window();
    if (!tutor)
        tutor = new TutorWindow;
    tutor->show();
    tutor->raise();
    tutor->activateWindow();
}

void uncheckDictionary() {
    // Does nothing when no tutor window is open.
    if (TutorWindow* tutor = window())
        tutor->uncheckGlossaryShortcut();
}

} // namespace

TutorWindow* CurrentTutorWindow() {
    return window();
}

void InstallTutorNavigation() {
    Navigation& nav = navigation();
    nav.showTutor = showTutor;
    nav.uncheckTutorDictionary = uncheckDictionary;
}

} // namespace lumadex
