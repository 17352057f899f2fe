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
bool StartsInTray(const QStringList& commandLine, bool sysTrayChecked);

// The tutor window's start-up options: "Run at start-up", "Don't run at start-up", "Start at system tray", and
// the tray icon the window can go to when the program was started with the user's log-in.
class StartupOptions : public QObject {
    Q_OBJECT
public:
    StartupOptions(QWidget* window, QRadioButton* optRun, QRadioButton* optDontRun, QCheckBox* chkSysTray);

    TrayIcon* tray;

    void optRun_Click();
    void optDontRun_Click();
    void chkSysTray_Click();

    // The options as the window opens: "Run at start-up" only while the entry exists, which is then rewritten
    // with the present program folder; the tray choice is read only then.
    void RestoreStartupOptions();
    // The last step of the opening: to the tray when started from the log-in list with the box checked.
    void GoToTrayIfStartedThere();
    void GoToTray();

    void mnuShow_Click();
    void mnuExit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();

    QPointer<QWidget> window;
    QRadioButton* optRun;
    QRadioButton* optDontRun;
    QCheckBox* chkSysTray;
    bool trayPending = false;
};

} // namespace lumadex
