#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace lumadex {

struct TutorSession;

// The per-user data folder, where the learning history lives.
QString userDataFolder();

// Keeps the session's learning history for the tutor window: opens it as the window opens, and writes each
// answer of a test the moment it is scored. A history that cannot be read or written is said once, in words;
// the tutor goes on without it.
class HistoryKeeper : public QObject {
    Q_OBJECT
public:
    HistoryKeeper(TutorSession& session, QWidget* window);

    // Opens the history of the data folder into the session, setting a damaged file aside.
    void open();
    // Writes the answer given last in the session's test.
    void recordLastAnswer();

private:
    void tell(const QString& text);

    TutorSession& m_session;
    QWidget* m_window;
    qint64 m_testId = 0;             // the history's key for the session's test
    bool m_writeFailureTold = false; // one message a window is enough
};

} // namespace lumadex
