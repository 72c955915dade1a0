#include "app/instance/InstanceHandoffClient.h"

#include "app/instance/InstanceHandoff.h"
#include "platform/process/LocalSocketPeer.h"

#include <QtCore/QDeadlineTimer>
#include <QtNetwork/QLocalSocket>

std::expected<qint64, HandoffError>
sendInstanceHandoff(const QString &socketPath, const InstanceHandoff &handoff, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return std::unexpected(HandoffError::NoListener);
    const auto peer = LocalSocketPeer::of(socket.socketDescriptor());
    if (!peer || !peer->isSameUser())
        return std::unexpected(HandoffError::WrongPeer);

    socket.write(handoff.encode());
    if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(int(deadline.remainingTime())))
        return std::unexpected(HandoffError::NotDelivered);
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::unexpected(HandoffError::NotDelivered);
    }
    return peer->processId;
}
