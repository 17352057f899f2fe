/*
 * Runs the moves between the program's windows. start checks for a running instance, moves in
 * earlier files, listens on the instance channel and shows the launcher. The launcher, tutor and
 * glossary are held in QPointers, which turn null when a window is deleted. Each window's request
 * signals lead to a leave method, which opens the target window before closing the source.
 * m_switching marks a close made during such a move, so windowClosed ends the program only on
 * other closes. m_ending stops endProgram from starting again while closeAllWindows sets off those
 * closes. The glossary module is loaded on first need and also serves the platform's openUrlFailed
 * hook.
 */
#include "shell/LumadexApp.h"

#include "platform/HelpLinks.h"
#include "platform/InstanceChannel.h"
#include "platform/KeyboardConventions.h"
#include "platform/Platform.h"
#include "shell/AboutDialog.h"
#include "shell/LauncherWindow.h"
#include "shell/MovingIn.h"
#include "shell/UpdateReminder.h"
#include "tutor/TutorWindow.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QUrl>

namespace lumadex {

namespace {

void bringForward(QWidget* window) {
    // Showing, raising and activating together bring forward a hidden window, a covered one and
    // one without focus alike.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

LumadexApp::LumadexApp(GlossaryLoader loadGlossary, QObject* parent)
    : QObject(parent)
    , m_loadGlossary(std::move(loadGlossary))
    , m_previousOpenUrlFailed(platform().openUrlFailed)
    , m_channelName(InstanceChannelName()) {
    // From here on, a failed attempt to open an address comes to this object. The lambda captures
    // this, so the destructor restores the earlier hook before the object goes.
    platform().openUrlFailed = [this](const QUrl& address) { showPageWithoutBrowser(address); };
    InstallKeyboardConventions();
}

LumadexApp::~LumadexApp() {
    platform().openUrlFailed = m_previousOpenUrlFailed;
    // data() gives the raw pointer, and delete does nothing on null, for a page window that was
    // never made or is already gone.
    delete m_pageWindow.data();
    // Whatever a window says while it is taken down no longer reaches this object.
    for (QWidget* window : {static_cast<QWidget*>(m_launcher), static_cast<QWidget*>(m_tutor), m_glossary.data()}) {
        if (window) {
            window->disconnect(this);
            delete window;
        }
    }
}

bool LumadexApp::start() {
    // The hook is called only when it is set; without it the check is skipped and this program
    // runs as the only instance.
    if (platform().isAnotherInstanceRunning && platform().isAnotherInstanceRunning()) {
        platform().messageBox(nullptr, QStringLiteral("Application is already running"), MsgIcon::Information,
                              MsgButtons::Ok);
        // The request goes to the channel the running program listens on; its raiseRequested leads
        // to raiseCurrentWindow there.
        InstanceChannel::askToRaise(m_channelName);
        endProgram();
        return false;
    }
    moveInEarlierFiles();
    // The channel is a child of this object and is deleted with it.
    auto* channel = new InstanceChannel(this);
    connect(channel, &InstanceChannel::raiseRequested, this, &LumadexApp::raiseCurrentWindow);
    channel->listen(m_channelName);
    RunUpdateReminder();
    showLauncher();
    return true;
}

void LumadexApp::setInstanceChannelName(const QString& name) {
    m_channelName = name;
}

void LumadexApp::raiseCurrentWindow() {
    // The order sets the priority: tutor, then glossary, then launcher, and the first visible
    // window is used. A glossary hidden by Back is skipped.
    for (QWidget* window : {static_cast<QWidget*>(m_tutor), m_glossary.data(), static_cast<QWidget*>(m_launcher)}) {
        if (window && window->isVisible()) {
            // Only the minimized bit is cleared, so a window that was maximized before it was
            // minimized comes back maximized.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized); // maximised stays so
            bringForward(window);
            return;
        }
    }
    showLauncher(); // only the tray icon was left
}

void LumadexApp::showLauncher() {
    // After a switch has closed and forgotten the launcher, the pointer is null, so a new launcher
    // is made here with new connections.
    if (!m_launcher) {
        m_launcher = new LauncherWindow;
        connect(m_launcher, &LauncherWindow::glossaryRequested, this, &LumadexApp::leaveLauncherForGlossary);
        connect(m_launcher, &LauncherWindow::tutorRequested, this, &LumadexApp::leaveLauncherForTutor);
        connect(m_launcher, &LauncherWindow::closed, this, &LumadexApp::windowClosed);
    }
    bringForward(m_launcher);
}

void LumadexApp::showTutor() {
    if (!m_tutor) {
        prepareUserDataFolder(); // the goals page saves there
        m_tutor = new TutorWindow;
        connect(m_tutor, &TutorWindow::backRequested, this, &LumadexApp::leaveTutorForLauncher);
        connect(m_tutor, &TutorWindow::glossaryRequested, this, &LumadexApp::leaveTutorForGlossary);
        // The About box raised from the tutor is modal over the tutor window.
        connect(m_tutor, &TutorWindow::aboutRequested, this, [this] { showAbout(m_tutor); });
        connect(m_tutor, &TutorWindow::closed, this, &LumadexApp::windowClosed);
    }
    bringForward(m_tutor);
}

bool LumadexApp::loadGlossaryModule() {
    // Only success is cached. After a failure the loader runs again at the next request, and the
    // message shows again.
    if (m_glossaryModule)
        return true;
    QString reason;
    m_glossaryModule = m_loadGlossary(reason);
    if (!m_glossaryModule) {
        platform().messageBox(
            nullptr, QStringLiteral("The glossary could not be started:\r%1\rPlease Reinstall Software.").arg(reason),
            MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    return true;
}

bool LumadexApp::openGlossary() {
    if (!loadGlossaryModule())
        return false;
    GlossaryMoves moves;
    moves.back = [this] { leaveGlossaryForLauncher(); };
    moves.about = [this] { showAbout(nullptr); }; // the glossary's About box has no owner
    moves.closed = [this] { windowClosed(); };
    // The first call passes null and the module makes the window; later calls pass the same window
    // back, so a glossary hidden by Back returns as it was.
    m_glossary = m_glossaryModule->openGlossary(m_glossary, moves);
    return true;
}

void LumadexApp::showPageWithoutBrowser(const QUrl& address) {
    // Only help pages go to the module; any other address is reported without loading the glossary
    // library.
    if (!IsHelpPage(address)) {
        TellAddressCannotBeOpened(address);
        return;
    }
    if (loadGlossaryModule())
        m_pageWindow = m_glossaryModule->showPage(m_pageWindow, address);
}

void LumadexApp::showAbout(QWidget* owner) {
    ShowAbout(owner);
}

void LumadexApp::endProgram() {
    if (m_ending)
        return;
    // m_ending stays true until this call returns and goes back to false after.
    const QScopedValueRollback ending(m_ending, true);
    // Each window's close emits closed, which leads back here through windowClosed; the guard
    // makes those inner calls return at once.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

LauncherWindow* LumadexApp::launcher() const {
    return m_launcher;
}

TutorWindow* LumadexApp::tutor() const {
    return m_tutor;
}

QWidget* LumadexApp::glossary() const {
    return m_glossary;
}

template <typename Window> void LumadexApp::closeForSwitch(QPointer<Window>& window) {
    if (!window)
        return;
    // m_switching is true only while close() runs; the closed signal, emitted from the window's
    // closeEvent in the same call, reaches windowClosed while it is still set.
    const QScopedValueRollback switching(m_switching, true);
    window->close();
    window = nullptr;
}

void LumadexApp::leaveLauncherForGlossary() {
    // Where the glossary cannot start, the user stays where they were.
    if (openGlossary())
        closeForSwitch(m_launcher);
}

void LumadexApp::leaveLauncherForTutor() {
    // The tutor is shown before the launcher closes, so a window is open at every moment of the
    // switch.
    showTutor();
    closeForSwitch(m_launcher);
}

void LumadexApp::leaveTutorForLauncher() {
    showLauncher();
    closeForSwitch(m_tutor);
}

void LumadexApp::leaveTutorForGlossary() {
    if (openGlossary())
        closeForSwitch(m_tutor);
}

void LumadexApp::leaveGlossaryForLauncher() {
    showLauncher();
    // Hidden, not closed: the glossary stays made, so it reopens on the entry it showed last.
    if (m_glossary)
        m_glossary->hide();
    if (m_tutor)
        m_tutor->uncheckGlossaryShortcut();
}

void LumadexApp::windowClosed() {
    // Any other close, such as the title bar's close button on the tutor or the glossary, ends the
    // whole program.
    if (!m_switching)
        endProgram();
}

} // namespace lumadex
