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
    , mnuPopUp(new QMenu(QStringLiteral("mnuPopUp")))
    , window(window)
    , icon(icon) {
    setObjectName(QStringLiteral("trayIcon"));
    mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    mnuShow = mnuPopUp->addAction(QStringLiteral("Show"));
    mnuShow->setObjectName(QStringLiteral("mnuShow"));
    QFont bold = mnuShow->font();
    bold.setBold(true);
    mnuShow->setFont(bold);
    mnuPopUp->setDefaultAction(mnuShow);
    mnuExit = mnuPopUp->addAction(QStringLiteral("Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuShow, &QAction::triggered, this, &TrayIcon::showRequested);
    connect(mnuExit, &QAction::triggered, this, &TrayIcon::exitRequested);
}

TrayIcon::~TrayIcon() {
    RemoveTrayIcon();
    delete mnuPopUp; // a menu without a parent widget, shared with the tray icon
}

void TrayIcon::GoToTray() {
    if (!window)
        return;
    if (TrayPlacementFor(QSystemTrayIcon::isSystemTrayAvailable()) == TrayPlacement::Minimised) {
        window->showMinimized();
        return;
    }
    if (!trayIcon) {
        trayIcon = new QSystemTrayIcon(icon, this);
        trayIcon->setToolTip(QStringLiteral("Recent"));
        trayIcon->setContextMenu(mnuPopUp);
        connect(trayIcon, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    }
    trayIcon->show();
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
    window->hide();
}

void TrayIcon::RemoveTrayIcon() {
    if (!trayIcon)
        return;
    trayIcon->hide();
    trayIcon->deleteLater();
    trayIcon = nullptr;
}

bool TrayIcon::isIconShown() const {
    return trayIcon && trayIcon->isVisible();
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason) {
    if (TrayActionFor(reason) == TrayAction::Restore)
        emit showRequested();
}

} // namespace lumadex
