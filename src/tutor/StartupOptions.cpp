#include "tutor/StartupOptions.h"

#include "platform/Platform.h"
#include "platform/TrayIcon.h"
#include "platform/AutostartEntry.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>
#include <QWidget>

namespace lumadex {

bool StartsInTray(const QStringList& commandLine, bool sysTrayChecked) {
    const QString line = commandLine.mid(1).join(QLatin1Char(' '));
    return sysTrayChecked && line.contains(QLatin1String("/STARTUP"), Qt::CaseSensitive);
}

StartupOptions::StartupOptions(QWidget* window, QRadioButton* optRun, QRadioButton* optDontRun, QCheckBox* chkSysTray)
    : QObject(window)
    , tray(new TrayIcon(window, window->windowIcon(), this))
    , window(window)
    , optRun(optRun)
    , optDontRun(optDontRun)
    , chkSysTray(chkSysTray) {
    setObjectName(QStringLiteral("startupOptions"));
    connectHandlers();
}

void StartupOptions::connectHandlers() {
    connect(optRun, &QRadioButton::clicked, this, &StartupOptions::optRun_Click);
    connect(optDontRun, &QRadioButton::clicked, this, &StartupOptions::optDontRun_Click);
    // A check box runs its rule on every change, also one made by the program.
    connect(chkSysTray, &QCheckBox::toggled, this, &StartupOptions::chkSysTray_Click);
    connect(tray, &TrayIcon::showRequested, this, &StartupOptions::mnuShow_Click);
    connect(tray, &TrayIcon::exitRequested, this, &StartupOptions::mnuExit_Click);
}

void StartupOptions::optRun_Click() {
    SetRunAtStartup(true, window);
    chkSysTray->setEnabled(true); // also when the entry could not be written: the message said so
}

void StartupOptions::optDontRun_Click() {
    SetRunAtStartup(false, window);
    chkSysTray->setEnabled(false);
    chkSysTray->setChecked(false);
}

void StartupOptions::chkSysTray_Click() {
    SaveSetting(QStringLiteral("RunAtSysTray"),
                chkSysTray->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void StartupOptions::RestoreStartupOptions() {
    if (!IsRunAtStartup())
        return;
    optRun->setChecked(true);
    optRun_Click();
    chkSysTray->setChecked(GetSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("False")) ==
                           QLatin1String("True"));
}

void StartupOptions::GoToTrayIfStartedThere() {
    if (StartsInTray(platform().commandLine ? platform().commandLine() : QStringList(), chkSysTray->isChecked()))
        GoToTray();
}

void StartupOptions::GoToTray() {
    if (!window)
        return;
    if (window->isVisible()) {
        tray->goToTray();
        return;
    }
    // The window opens before it is first shown; it goes to the tray once the show that follows is done.
    if (!trayPending) {
        trayPending = true;
        window->installEventFilter(this);
    }
}

bool StartupOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window && event->type() == QEvent::Show && trayPending) {
        trayPending = false;
        window->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &StartupOptions::GoToTray, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void StartupOptions::mnuShow_Click() {
    if (!window)
        return;
    window->showNormal();
    window->raise();
    window->activateWindow();
    tray->removeIcon();
}

void StartupOptions::mnuExit_Click() {
    // Closing the tutor window ends the program. Should the close be refused, the icon stays so the window can
    // still be reached.
    const QPointer<StartupOptions> self(this);
    if (window && window->close() && self)
        tray->removeIcon();
}

} // namespace lumadex
