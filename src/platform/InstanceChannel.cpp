/*
 * A local socket through which a second start asks the running instance to show itself. The
 * running program calls listen and emits raiseRequested when a connection sends exactly the line
 * "raise\n". A later start calls askToRaise with the same name from InstanceChannelName. Any other
 * line is read and dropped, and the connection is closed.
 */
#include "platform/InstanceChannel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace lumadex {

namespace {
const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
constexpr int ConnectWaitMs = 2000; // a running program answers at once; a hung one must not hold the second start
} // namespace

InstanceChannel::InstanceChannel(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this)) {
    // Only the same user may connect to the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::acceptRequest);
}

bool InstanceChannel::listen(const QString& name) {
    // Removing a leftover socket file lets listen succeed after a crash; this must run only after
    // the single-instance lock is won, or it would take the name from a live instance.
    QLocalServer::removeServer(name); // whoever made it is dead: we hold the lock
    return m_server->listen(name);
}

bool InstanceChannel::askToRaise(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    // Each wait lasts at most 2000 ms; with no server, or one that is hung, this returns false.
    if (!socket.waitForConnected(ConnectWaitMs))
        return false;
    socket.write(RaiseRequest);
    const bool sent = socket.waitForBytesWritten(ConnectWaitMs);
    socket.disconnectFromServer();
    return sent;
}

void InstanceChannel::acceptRequest() {
    // The loop drains every pending connection, since one signal may stand for several.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto readRequest = [this, socket] {
            // A partial line waits for the next readyRead.
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == RaiseRequest)
                emit raiseRequested();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest(); // the request may have come with the connection
    }
}

QString InstanceChannelName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The name follows the executable's base name, for example "lumadex.socket" in the runtime
    // folder, or in the temp folder when there is none.
    return folder + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
           QLatin1String(".socket");
}

} // namespace lumadex
