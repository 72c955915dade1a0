#include "app/instance/InstanceHandoffServer.h"

#include "app/instance/HandoffSocket.h"
#include "model/values/Logging.h"
#include "platform/process/LocalSocketPeer.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QSocketNotifier>
#include <cerrno>
#include <sys/socket.h>
#include <utility>

namespace {
constexpr char acknowledgement = 'A';
} // namespace

// One accepted peer: its descriptor, closed with it, and what it has sent so far.
class InstanceHandoffServer::Connection : public QObject
{
public:
    Connection(FileDescriptor descriptor, QObject *parent)
        : QObject(parent), descriptor(std::move(descriptor)), socket(this->descriptor.get()),
          notifier(socket, QSocketNotifier::Read)
    {}

    // Ends the connection at once, so the peer sees it closed without waiting for this object
    // to go, which it does on the next turn of the event loop.
    void end()
    {
        notifier.setEnabled(false);
        ::shutdown(socket, SHUT_RDWR);
        deleteLater();
    }

    // Everything the peer has sent until now; false once it has closed or failed.
    bool readAvailable()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t read = ::recv(socket, chunk, sizeof chunk, 0);
            if (read > 0) {
                buffer.append(chunk, read);
                continue;
            }
            if (read < 0 && errno == EINTR)
                continue;
            return read < 0 && errno == EAGAIN;
        }
    }

    // The notifier goes before the descriptor it watches is closed.
    const FileDescriptor descriptor;
    const int socket;
    QSocketNotifier notifier;
    QByteArray buffer;
};

InstanceHandoffServer::InstanceHandoffServer(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler)
{}

InstanceHandoffServer::~InstanceHandoffServer()
{
    if (m_socket.get() < 0)
        return;
    delete m_notifier;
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
            &InstanceHandoffServer::acceptConnections);
    return true;
}

QString InstanceHandoffServer::errorString() const
{
    return m_error;
}

void InstanceHandoffServer::acceptConnections()
{
    for (;;) {
        FileDescriptor socket(
            ::accept4(m_socket.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (socket.get() < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        const auto peer = LocalSocketPeer::of(socket.get());
        auto *connection = new Connection(std::move(socket), this);
        if (!peer || !peer->isSameUser()) {
            qCWarning(lcLifecycle) << "hand-off refused: peer is not this user";
            delete connection;
            continue;
        }
        // A peer that never finishes its message is dropped.
        m_scheduler.schedule(Clock::seconds(incompleteMessageTimeoutSeconds), connection,
                             [connection] { connection->end(); });
        connect(&connection->notifier, &QSocketNotifier::activated, connection,
                [this, connection] { readFrom(connection); });
        readFrom(connection);
    }
}

void InstanceHandoffServer::readFrom(Connection *connection)
{
    const bool open = connection->readAvailable();
    const auto decoded = InstanceHandoff::decode(connection->buffer);
    if (!decoded) {
        qCWarning(lcLifecycle) << "hand-off refused: malformed message";
        connection->end();
        return;
    }
    if (!decoded->has_value()) {
        // A peer that closes before its message is whole sent nothing.
        if (!open)
            connection->end();
        return;
    }
    HandoffSocket::writeAll(connection->socket, QByteArrayView(&acknowledgement, 1),
                            QDeadlineTimer(0));
    connection->end();
    qCInfo(lcLifecycle) << "hand-off received:" << (*decoded)->arguments.size() << "arguments";
    Q_EMIT handoffReceived(**decoded);
}
