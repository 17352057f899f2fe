#pragma once

#include "shell/GlossaryModule.h"

#include <QObject>
#include <QPointer>

class QUrl;
class QWidget;

namespace lumadex {

class LauncherWindow;
class TutorWindow;

// The application: made in main(), it owns the launcher, the tutor and the glossary windows and makes every move
// between them. The windows only say what the user asked for. Closing a window ends the program, unless the
// window closes because the user moved on to another one.
class LumadexApp : public QObject {
    Q_OBJECT
public:
    // `loadGlossary` gives the glossary's module the first time the glossary opens.
    explicit LumadexApp(GlossaryLoader loadGlossary, QObject* parent = nullptr);
    ~LumadexApp() override;

    // Single-instance check, moving in an earlier build's files, update reminder, launcher. False when the program
    // must end at once; a second start first asks the running program to bring its window forward.
    bool start();
    // Where the running program listens for a second start; tests give each program of theirs its own.
    void setInstanceChannelName(const QString& name);
    // Brings forward the window the user works in.
    void raiseCurrentWindow();

    // Shows the launcher, making it when needed.
    void showLauncher();
    // Shows the tutor window, making it when needed; an open one is brought forward.
    void showTutor();
    // Opens the glossary, loading its library the first time. False, after saying so, when it cannot be loaded.
    bool openGlossary();
    // Where no web browser could be started: a help page shows in the program's own browser window, any other
    // address is said to be unopenable.
    void showPageWithoutBrowser(const QUrl& address);
    // A new About box, modal over `owner`.
    void showAbout(QWidget* owner);
    // Closes every window, then ends the event loop.
    void endProgram();

    // The open windows, or null.
    LauncherWindow* launcher() const;
    TutorWindow* tutor() const;
    QWidget* glossary() const;

private:
    void leaveLauncherForGlossary();
    void leaveLauncherForTutor();
    void leaveTutorForLauncher();
    void leaveTutorForGlossary();
    void leaveGlossaryForLauncher();
    // Closes `window` on the way to another one: this close does not end the program. The window deletes itself
    // once control returns to the event loop, so it is forgotten now and never shown again.
    template <typename Window> void closeForSwitch(QPointer<Window>& window);
    void windowClosed();
    // Loads the glossary's library the first time; false, after saying so, when it cannot be loaded.
    bool loadGlossaryModule();

    GlossaryLoader m_loadGlossary;
    std::function<void(const QUrl&)> m_previousOpenUrlFailed; // given back when the application ends
    GlossaryModule* m_glossaryModule = nullptr;
    QPointer<LauncherWindow> m_launcher;
    QPointer<TutorWindow> m_tutor;
    QPointer<QWidget> m_glossary;
    QPointer<QWidget> m_pageWindow; // the own browser window, where no web browser could be started
    QString m_channelName;
    bool m_switching = false;
    bool m_ending = false;
};

} // namespace lumadex
