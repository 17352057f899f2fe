/*
 * Maps tray clicks to actions, chooses between hiding to the tray and minimising, and drives one
 * tray icon for a window. The menu is built once in the constructor and outlives any icon. The
 * QSystemTrayIcon is made on the first goToTray and dropped by removeIcon, so a later goToTray
 * makes a new one. While the icon is up, a two-second timer checks for a tray host. When the host
 * is gone, it drops the icon and shows the hidden window minimised. Where the platform's
 * isSystemTrayAvailable is set, it replaces Qt's own check.
 */
#include "platform/TrayIcon.h"

#include "platform/Platform.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace lumadex {

TrayAction TrayActionFor(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Trigger:
        return TrayAction::Restore;
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::MiddleClick:
    // Context, middle clicks and Unknown ask for nothing here.
    case QSystemTrayIcon::Unknown:
        break;
    }
    return TrayAction::None;
}

TrayPlacement TrayPlacementFor(bool trayAvailable) {
    return trayAvailable ? TrayPlacement::HiddenWithIcon : TrayPlacement::Minimised;
}

namespace {

bool trayAvailable() {
    return platform().isSystemTrayAvailable ? platform().isSystemTrayAvailable()
                                            : QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace

TrayIcon::TrayIcon(QWidget* window, const QIcon& icon, QObject* parent)
    : QObject(parent)
    , m_menu(new QMenu)
    , m_window(window)
    , m_icon(icon)
    , m_hostWatch(new QTimer(this)) {
    setObjectName(QStringLiteral("trayIcon"));
    buildMenu();
    // Qt says nothing when the tray host ends (a panel restarts or closes), so it is looked for every few seconds.
    m_hostWatch->setObjectName(QStringLiteral("trayHostWatch"));
    m_hostWatch->setInterval(2000);
    connect(m_hostWatch, &QTimer::timeout, this, &TrayIcon::comeBackWithoutTray);
}

TrayIcon::~TrayIcon() {
    removeIcon();
    delete m_menu; // a menu without a parent widget, shared with the tray icon
}

void TrayIcon::buildMenu() {
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_showAction = m_menu->addAction(QStringLiteral("Show"));
    m_showAction->setObjectName(QStringLiteral("showAction"));
    QFont bold = m_showAction->font();
    bold.setBold(true);
    m_showAction->setFont(bold);
    m_menu->setDefaultAction(m_showAction);
    m_exitAction = m_menu->addAction(QStringLiteral("Exit"));
    m_exitAction->setObjectName(QStringLiteral("exitAction"));
    connect(m_showAction, &QAction::triggered, this, &TrayIcon::showRequested);
    connect(m_exitAction, &QAction::triggered, this, &TrayIcon::exitRequested);
}

QMenu* TrayIcon::menu() const {
    return m_menu;
}

void TrayIcon::goToTray() {
    if (!m_window)
        return;
    if (TrayPlacementFor(trayAvailable()) == TrayPlacement::Minimised) {
        m_window->showMinimized();
        return;
    }
    if (!m_trayIcon) {
        // Made only when there is none, so repeated goToTray calls reuse one icon and one
        // connection.
        m_trayIcon = new QSystemTrayIcon(m_icon, this);
        m_trayIcon->setToolTip(QStringLiteral("Recent"));
        m_trayIcon->setContextMenu(m_menu);
        connect(m_trayIcon, &QSystemTrayIcon::activated, this, &TrayIcon::restoreOnClick);
    }
    m_trayIcon->show();
    // The minimised flag is added to the window's other states, so a maximised window is still
    // maximised when it is shown again.
    m_window->setWindowState(m_window->windowState() | Qt::WindowMinimized);
    m_window->hide();
    // The host is watched only from here on; removeIcon stops the watch.
    m_hostWatch->start();
}

void TrayIcon::removeIcon() {
    m_hostWatch->stop();
    if (!m_trayIcon)
        return;
    m_trayIcon->hide();
    // deleteLater defers the deletion to the event loop, so removeIcon can run from a slot reached
    // through the icon's own activated signal.
    m_trayIcon->deleteLater();
    // Cleared now, so isIconShown reports false and the next goToTray builds a fresh icon.
    m_trayIcon = nullptr;
}

bool TrayIcon::isIconShown() const {
    return m_trayIcon && m_trayIcon->isVisible();
}

void TrayIcon::restoreOnClick(QSystemTrayIcon::ActivationReason reason) {
    if (TrayActionFor(reason) == TrayAction::Restore)
        emit showRequested();
}

// Without a tray host the icon is gone and a hidden window could not be reached: it comes back minimised.
void TrayIcon::comeBackWithoutTray() {
    if (trayAvailable())
        return;
    removeIcon();
    // Only a window that is still hidden is brought back; one already shown is left as it is.
    if (m_window && m_window->isHidden())
        m_window->showMinimized();
}

} // namespace lumadex
