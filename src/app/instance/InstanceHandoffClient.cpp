#include "app/instance/InstanceHandoffClient.h"

#include "app/instance/HandoffSocket.h"
#include "app/instance/InstanceHandoff.h"
#include "platform/network/NetworkFunctions.h"
#include "platform/process/LocalSocketPeer.h"

#include <optional>

std::expected<qint64, HandoffError>
sendInstanceHandoff(const QString &socketPath, const InstanceHandoff &handoff, int timeoutMs)
{
    // Over Qt's local socket; a broken install without the module still hands off.
    const NetworkFunctions *network = NetworkModule::functions();
    const LocalExchange exchange =
        network ? network->exchangeOverLocalSocket : &HandoffSocket::exchange;
    std::optional<LocalSocketPeer> peer;
    const auto answer = exchange(socketPath, handoff.encode(), timeoutMs, [&peer](qintptr socket) {
        peer = LocalSocketPeer::of(socket);
        return peer && peer->isSameUser();
    });
    if (!answer)
        return std::unexpected(answer.error());
    return peer->processId;
}
