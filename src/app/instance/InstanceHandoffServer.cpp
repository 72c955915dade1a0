#include "app/instance/InstanceHandoffServer.h"

#include "app/instance/HandoffSocket.h"
#include "model/values/Logging.h"
#include "platform/network/NetworkFunctions.h"
#include "platform/process/LocalSocketPeer.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QFile>
#include <QtCore/QSocketNotifier>
#include <utility>

namespace {
constexpr char acknowledgement = 'A';
} // namespace

InstanceHandoffServer::InstanceHandoffServer(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{}

InstanceHandoffServer::~InstanceHandoffServer()
{
    if (m_path.isEmpty())
        return;
    // The socket closes before its file goes, and no connection is heard by a half-gone server.
    delete m_notifier;
    delete m_localServer;
    QFile::remove(m_path);
}

bool InstanceHandoffServer::listen(const QString &socketPath)
{
    auto socket = HandoffSocket::listenAt(socketPath);
    if (!socket) {
        m_error = socket.error();
        return false;
    }
    m_socket = std::move(*socket);
    m_path = socketPath;
    m_notifier = new QSocketNotifier(m_socket.get(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this,
            &InstanceHandoffServer::handOverToLocalServer);
    return true;
}

QString InstanceHandoffServer::errorString() const
{
    return m_error;
}

void InstanceHandoffServer::handOverToLocalServer()
{
    // The local server watches the socket from now on; the connection waits for it to accept.
    m_notifier->setEnabled(false);
    m_notifier->deleteLater();
    m_notifier = nullptr;
    m_network = NetworkModule::functions();
    if (m_network) {
        LocalServerHooks hooks{
            [this](QObject *connection, qintptr descriptor) {
                return admit(connection, descriptor);
            },
            [this](QObject *connection, const QByteArray &received) {
                readFrom(connection, received);
            },
        };
        m_localServer = m_network->serveLocalSocket(m_socket.get(), std::move(hooks), this);
    }
    if (!m_localServer) {
        // Later copies are refused at once rather than left waiting for an answer.
        qCWarning(lcLifecycle) << "hand-off listener stopped: no local server";
        m_socket = FileDescriptor(-1);
        QFile::remove(m_path);
        return;
    }
    m_socket.release();
}

bool InstanceHandoffServer::admit(QObject *connection, qintptr descriptor)
{
    const auto peer = LocalSocketPeer::of(descriptor);
    if (!peer || !peer->isSameUser()) {
        qCWarning(lcLifecycle) << "hand-off refused: peer is not this user";
        return false;
    }
    // A peer that never finishes its message is dropped.
    m_scheduler.schedule(Clock::seconds(incompleteMessageTimeoutSeconds), connection,
                         [this, connection] { m_network->dropLocalConnection(connection); });
    return true;
}

void InstanceHandoffServer::readFrom(QObject *connection, const QByteArray &received)
{
    const auto decoded = InstanceHandoff::decode(received);
    if (!decoded) {
        qCWarning(lcLifecycle) << "hand-off refused: malformed message";
        m_network->dropLocalConnection(connection);
        return;
    }
    // A peer that closes before its message is whole sent nothing.
    if (!decoded->has_value())
        return;
    m_network->answerLocalConnection(connection, QByteArrayView(&acknowledgement, 1));
    qCInfo(lcLifecycle) << "hand-off received:" << (*decoded)->arguments.size() << "arguments";
    Q_EMIT handoffReceived(**decoded);
}
