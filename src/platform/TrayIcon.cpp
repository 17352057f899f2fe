#include "platform/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace lumadex {

TrayAction TrayActionFor(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Trigger:
        return TrayAction::Restore;
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
    return TrayAction::None;
}

TrayPlacement TrayPlacementFor(bool trayAvailable) {
    return trayAvailable ? TrayPlacement::HiddenWithIcon : TrayPlacement::Minimised;
}

TrayIcon::TrayIcon(QWidget* window, const QIcon& icon, QObject* parent)
    : QObject(parent)
    , m_menu(new QMenu)
    , m_window(window)
    , m_icon(icon) {
    setObjectName(QStringLiteral("trayIcon"));
    buildMenu();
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
    if (TrayPlacementFor(QSystemTrayIcon::isSystemTrayAvailable()) == TrayPlacement::Minimised) {
        m_window->showMinimized();
        return;
    }
    if (!m_trayIcon) {
        m_trayIcon = new QSystemTrayIcon(m_icon, this);
        m_trayIcon->setToolTip(QStringLiteral("Recent"));
        m_trayIcon->setContextMenu(m_menu);
        connect(m_trayIcon, &QSystemTrayIcon::activated, this, &TrayIcon::restoreOnClick);
    }
    m_trayIcon->show();
    m_window->setWindowState(m_window->windowState() | Qt::WindowMinimized);
    m_window->hide();
}

void TrayIcon::removeIcon() {
    if (!m_trayIcon)
        return;
    m_trayIcon->hide();
    m_trayIcon->deleteLater();
    m_trayIcon = nullptr;
}

bool TrayIcon::isIconShown() const {
    return m_trayIcon && m_trayIcon->isVisible();
}

void TrayIcon::restoreOnClick(QSystemTrayIcon::ActivationReason reason) {
    if (TrayActionFor(reason) == TrayAction::Restore)
        emit showRequested();
}

} // namespace lumadex
