#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QCheckBox;
class QRadioButton;
class QWidget;

namespace lumadex {

class TrayIcon;

// True when the program was started from the log-in list ("/STARTUP", exact case, anywhere after the program
// name) and the user asked to start in the tray.
bool startsInTray(const QStringList& commandLine, bool startInTrayChecked);

// The controls of the start-up frame: "Run at start-up", "Don't run at start-up", "Start at system tray".
struct StartupControls {
    QRadioButton* runAtStartup = nullptr;
    QRadioButton* dontRunAtStartup = nullptr;
    QCheckBox* startInTray = nullptr;
};

// The rules of the start-up frame, and the tray icon the window goes to when the program was started with the
// user's log-in.
class StartupOptions : public QObject {
    Q_OBJECT
public:
    StartupOptions(QWidget* window, const StartupControls& controls);

    TrayIcon* tray() const { return m_tray; }

    // The options as the window opens: "Run at start-up" only while the entry exists, which is then rewritten
    // with the present program folder; the tray choice is read only then.
    void restore();
    // The last step of the opening: to the tray when started from the log-in list with the box checked.
    void goToTrayIfStartedThere();
    void goToTray();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void runAtStartup();
    void dontRunAtStartup();
    void saveTrayChoice();
    void showWindow();
    void exitFromTray();

    TrayIcon* m_tray;
    QPointer<QWidget> m_window;
    StartupControls m_controls;
    bool m_trayPending = false;
};

} // namespace lumadex
