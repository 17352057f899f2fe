#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace lumadex {

// What a click on the icon asks for. StatusNotifier desktops report only Trigger (activate), never DoubleClick,
// so both bring the window back; the context menu is opened by the desktop itself.
enum class TrayAction { None, Restore };
TrayAction TrayActionFor(QSystemTrayIcon::ActivationReason reason);

// Where a window goes when it is sent to the tray. Without a tray host a hidden window could never be reached
// again, so it is only minimised there.
enum class TrayPlacement { HiddenWithIcon, Minimised };
TrayPlacement TrayPlacementFor(bool trayAvailable);

// The one module over the desktop's notification area: an icon with the tip "Recent" and the menu
// "Show" (the default, in bold) and "Exit". It says what the user asked for; the window decides what it means.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon(QWidget* window, const QIcon& icon, QObject* parent = nullptr);
    ~TrayIcon() override;

    // Adds the icon, minimises the window and hides it (or only minimises it where there is no tray). While the
    // window is hidden the tray host is watched: should it end, the window comes back minimised.
    void goToTray();
    // Removes the icon; nothing happens when there is none.
    void removeIcon();
    bool isIconShown() const;

    // The icon's menu: the actions "showAction" and "exitAction".
    QMenu* menu() const;

signals:
    void showRequested();
    void exitRequested();

private:
    void buildMenu();
    void restoreOnClick(QSystemTrayIcon::ActivationReason reason);
    void comeBackWithoutTray();

    QMenu* m_menu;
    QAction* m_showAction = nullptr;
    QAction* m_exitAction = nullptr;
    QPointer<QWidget> m_window;
    QIcon m_icon;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QTimer* m_hostWatch; // looks for the tray host while the window is hidden
};

} // namespace lumadex
