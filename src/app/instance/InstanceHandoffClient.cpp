#include "app/instance/InstanceHandoffClient.h"

#include "app/instance/HandoffSocket.h"
#include "app/instance/InstanceHandoff.h"
#include "platform/process/LocalSocketPeer.h"

#include <optional>

std::expected<qint64, HandoffError>
sendInstanceHandoff(const QString &socketPath, const InstanceHandoff &handoff, int timeoutMs)
{
    // A plain socket: the copy sends once and exits, so it loads no Qt Network for it.
    std::optional<LocalSocketPeer> peer;
    const auto answer = HandoffSocket::exchange(socketPath, handoff.encode(), timeoutMs,
                                                [&peer](qintptr socket) {
        peer = LocalSocketPeer::of(socket);
        return peer && peer->isSameUser();
    });
    if (!answer)
        return std::unexpected(answer.error());
    return peer->processId;
}
