#include "tutor/TutorNavigation.h"

#include "platform/Navigation.h"
#include "tutor/SettingsTab.h"
#include "tutor/frmMain.h"

#include <QCheckBox>
#include <QPointer>

namespace lumadex {

namespace {

QPointer<frmMain>& window() {
    static QPointer<frmMain> tutor;
    return tutor;
}

void showTutor() {
    QPointer<frmMain>& tutor = window();
    if (!tutor)
        tutor = new frmMain;
    tutor->show();
    tutor->raise();
    tutor->activateWindow();
}

void uncheckDictionary() {
    if (frmMain* tutor = window())
        tutor->settingsTab->chkDictionary->setChecked(false);
}

} // namespace

frmMain* TutorWindow() {
    return window();
}

void InstallTutorNavigation() {
    Navigation& nav = navigation();
    nav.showTutor = showTutor;
    nav.uncheckTutorDictionary = uncheckDictionary;
}

} // namespace lumadex
