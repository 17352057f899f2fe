/*
 * Runs program start and end: refuses a second instance, offers the update reminder, and shows the
 * one launcher window. The launcher is created on demand, and a new one is made after it is
 * destroyed. EndProgram closes every window before leaving the event loop. InstallShellNavigation
 * puts these functions into the navigation record so that code holding the record can call them.
 */
#include "shell/Startup.h"

#include "platform/Navigation.h"
#include "platform/Platform.h"
#include "platform/HelpLinks.h"
#include "platform/SettingsStore.h"
#include "shell/AboutDialog.h"
#include "shell/LauncherWindow.h"

#include <QApplication>
#include <QPointer>

namespace lumadex {

namespace {

// A function-local static, made on first use; QPointer turns null when the launcher is deleted,
// which ShowLauncher checks.
QPointer<LauncherWindow>& launcher() {
    static QPointer<LauncherWindow> window;
    return window;
}

// True only while EndProgram runs, so a call made again while windows are closing returns at once
// instead of recursing.
bool ending = false;

void runUpdateReminder() {
    const QDate today = platform().today();
    // A missing or unparsable setting gives an invalid date, which counts as a first start.
    const QDate stored = QDate::fromString(GetSetting(QLatin1String(ReminderDateKey), QString()), Qt::ISODate);
    if (!stored.isValid()) {
        SaveSetting(QLatin1String(ReminderDateKey), today.toString(Qt::ISODate));
        return;
    }
    if (!ReminderIsDue(stored, today))
        return;
    const MsgResult answer = platform().messageBox(
        nullptr,
        QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"),
        MsgIcon::Information, MsgButtons::YesNo);
    // Saved whichever answer is given, so the question comes back only when today is again more
    // than 14 days from it.
    SaveSetting(QLatin1String(ReminderDateKey), today.toString(Qt::ISODate));
    if (answer == MsgResult::Yes)
        OpenDownloadPage();
}

} // namespace

bool ReminderIsDue(const QDate& reminderDate, const QDate& today) {
    // daysTo gives reminderDate minus today: a date stored 15 days ago gives -15 and is due, one
    // stored 14 days ago gives -14 and is not; a date more than 14 days ahead is also due.
    const qint64 difference = today.daysTo(reminderDate);
    return difference < -14 || difference > 14;
}

bool StartProgram() {
    // The check is optional: a platform that leaves the function unset counts as having no other
    // instance.
    if (platform().isAnotherInstanceRunning && platform().isAnotherInstanceRunning()) {
        platform().messageBox(nullptr, QStringLiteral("Application is already running"), MsgIcon::Information,
                              MsgButtons::Ok);
        EndProgram();
        return false;
    }
    runUpdateReminder();
    ShowLauncher();
    return true;
}

void EndProgram() {
    if (ending)
        return;
    ending = true;
    // Closing first lets each window handle its close event before quit leaves the event loop.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
    ending = false;
}

void ShowLauncher() {
    QPointer<LauncherWindow>& window = launcher();
    // Made only when absent or destroyed, so repeated calls reuse one window; raise and activate
    // bring an open one to the front.
    if (!window)
        window = new LauncherWindow;
    window->show();
    window->raise();
    window->activateWindow();
}

void InstallShellNavigation() {
    Navigation& nav = navigation();
    nav.showLauncher = ShowLauncher;
    nav.endProgram = EndProgram;
    nav.showAbout = ShowAbout;
}

} // namespace lumadex
