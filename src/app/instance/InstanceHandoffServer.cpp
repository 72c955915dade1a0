#include "app/instance/InstanceHandoffServer.h"

#include "model/values/Logging.h"
#include "platform/process/LocalSocketPeer.h"
#include "platform/time/Scheduler.h"

#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

namespace {
constexpr char acknowledgement = 'A';
const char bufferProperty[] = "mirvoHandoffBuffer";
} // namespace

InstanceHandoffServer::InstanceHandoffServer(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this,
            &InstanceHandoffServer::acceptConnections);
}

bool InstanceHandoffServer::listen(const QString &socketPath)
{
    QLocalServer::removeServer(socketPath);
    return m_server->listen(socketPath);
}

QString InstanceHandoffServer::errorString() const
{
    return m_server->errorString();
}

void InstanceHandoffServer::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto peer = LocalSocketPeer::of(socket->socketDescriptor());
        if (!peer || !peer->isSameUser()) {
            qCWarning(lcLifecycle) << "hand-off refused: peer is not this user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A peer that never finishes its message is dropped.
        m_scheduler.schedule(Clock::seconds(incompleteMessageTimeoutSeconds), socket,
                             [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        readFrom(socket);
    }
}

void InstanceHandoffServer::readFrom(QLocalSocket *socket)
{
    QByteArray buffer = socket->property(bufferProperty).toByteArray() + socket->readAll();
    const auto decoded = InstanceHandoff::decode(buffer);
    if (!decoded) {
        qCWarning(lcLifecycle) << "hand-off refused: malformed message";
        socket->abort();
        return;
    }
    if (!decoded->has_value()) {
        socket->setProperty(bufferProperty, buffer);
        return;
    }
    socket->setProperty(bufferProperty, QVariant());
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(&acknowledgement, 1);
    socket->disconnectFromServer();
    qCInfo(lcLifecycle) << "hand-off received:" << (*decoded)->arguments.size() << "arguments";
    Q_EMIT handoffReceived(**decoded);
}
