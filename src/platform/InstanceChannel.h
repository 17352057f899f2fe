#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace lumadex {

// The running program listens on a local socket beside its instance lock; a second start, which must end at once,
// connects to it and asks it to bring its window forward instead.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QObject* parent = nullptr);

    // Starts listening on `name`, taking over a socket left by a program that died. Only the holder of the
    // instance lock may call it. False when the socket cannot be made; the program runs on without it.
    bool listen(const QString& name);

    // Asks the program listening on `name` to come forward. False when nobody listens there.
    static bool askToRaise(const QString& name);

signals:
    void raiseRequested();

private:
    void acceptRequest();

    QLocalServer* m_server = nullptr;
};

// The socket's path: the runtime folder and the executable's base name, as the lock's.
QString InstanceChannelName();

} // namespace lumadex
