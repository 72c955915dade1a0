#include "app/instance/InstanceHandoffClient.h"

#include "app/instance/HandoffSocket.h"
#include "app/instance/InstanceHandoff.h"
#include "platform/process/LocalSocketPeer.h"

#include <QtCore/QDeadlineTimer>
#include <cerrno>
#include <sys/socket.h>

std::expected<qint64, HandoffError>
sendInstanceHandoff(const QString &socketPath, const InstanceHandoff &handoff, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const FileDescriptor connection = HandoffSocket::connectTo(socketPath, deadline);
    const int socket = connection.get();
    if (socket < 0)
        return std::unexpected(HandoffError::NoListener);
    const auto peer = LocalSocketPeer::of(socket);
    if (!peer || !peer->isSameUser())
        return std::unexpected(HandoffError::WrongPeer);

    if (!HandoffSocket::writeAll(socket, handoff.encode(), deadline))
        return std::unexpected(HandoffError::NotDelivered);
    for (;;) {
        char acknowledgement = 0;
        const ssize_t read = ::recv(socket, &acknowledgement, 1, 0);
        if (read == 1)
            return peer->processId;
        // The listener closed the connection without answering: it refused the message.
        if (read == 0 || (errno != EAGAIN && errno != EINTR))
            return std::unexpected(HandoffError::NotDelivered);
        if (errno == EAGAIN && !HandoffSocket::waitReadable(socket, deadline))
            return std::unexpected(HandoffError::NotDelivered);
    }
}
