#include "tutor/StartupOptions.h"

#include "platform/AutostartEntry.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "platform/TrayIcon.h"

#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>
#include <QWidget>

namespace lumadex {

bool startsInTray(const QStringList& commandLine, bool startInTrayChecked) {
    const QString line = commandLine.mid(1).join(QLatin1Char(' '));
    return startInTrayChecked && line.contains(QLatin1String("/STARTUP"), Qt::CaseSensitive);
}

StartupOptions::StartupOptions(QWidget* window, const StartupControls& controls)
    : QObject(window)
    , m_tray(new TrayIcon(window, window->windowIcon(), this))
    , m_window(window)
    , m_controls(controls) {
    setObjectName(QStringLiteral("startupOptions"));
    connectHandlers();
}

void StartupOptions::connectHandlers() {
    connect(m_controls.runAtStartup, &QRadioButton::clicked, this, &StartupOptions::runAtStartup);
    connect(m_controls.dontRunAtStartup, &QRadioButton::clicked, this, &StartupOptions::dontRunAtStartup);
    // A check box runs its rule on every change, also one made by the program.
    connect(m_controls.startInTray, &QCheckBox::toggled, this, &StartupOptions::saveTrayChoice);
    connect(m_tray, &TrayIcon::showRequested, this, &StartupOptions::showWindow);
    connect(m_tray, &TrayIcon::exitRequested, this, &StartupOptions::exitFromTray);
}

void StartupOptions::runAtStartup() {
    SetRunAtStartup(true, m_window);
    m_controls.startInTray->setEnabled(true); // also when the entry could not be written: the message said so
}

void StartupOptions::dontRunAtStartup() {
    SetRunAtStartup(false, m_window);
    m_controls.startInTray->setEnabled(false);
    m_controls.startInTray->setChecked(false);
}

void StartupOptions::saveTrayChoice() {
    SaveSetting(QStringLiteral("RunAtSysTray"),
                m_controls.startInTray->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void StartupOptions::restore() {
    if (!IsRunAtStartup())
        return;
    m_controls.runAtStartup->setChecked(true);
    runAtStartup();
    m_controls.startInTray->setChecked(GetSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("False")) ==
                                       QLatin1String("True"));
}

void StartupOptions::goToTrayIfStartedThere() {
    const QStringList commandLine = platform().commandLine ? platform().commandLine() : QStringList();
    if (startsInTray(commandLine, m_controls.startInTray->isChecked()))
        goToTray();
}

void StartupOptions::goToTray() {
    if (!m_window)
        return;
    if (m_window->isVisible()) {
        m_tray->goToTray();
        return;
    }
    // The window opens before it is first shown; it goes to the tray once the show that follows is done.
    if (!m_trayPending) {
        m_trayPending = true;
        m_window->installEventFilter(this);
    }
}

bool StartupOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Show && m_trayPending) {
        m_trayPending = false;
        m_window->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &StartupOptions::goToTray, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void StartupOptions::showWindow() {
    if (!m_window)
        return;
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    m_tray->removeIcon();
}

void StartupOptions::exitFromTray() {
    // Closing the tutor window ends the program. Should the close be refused, the icon stays so the window can
    // still be reached.
    const QPointer<StartupOptions> self(this);
    if (m_window && m_window->close() && self)
        m_tray->removeIcon();
}

} // namespace lumadex
