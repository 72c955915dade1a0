/*
 * Asks the kernel for the process and user at the other end of a local socket; a negative
 * descriptor or a failed query gives no peer.
 */
#include "platform/process/LocalSocketPeer.h"

#include <sys/socket.h>
#include <unistd.h>

std::optional<LocalSocketPeer> LocalSocketPeer::of(qintptr socketDescriptor)
{
    if (socketDescriptor < 0)
        return std::nullopt;
    struct ucred credentials = {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return std::nullopt;
    return LocalSocketPeer{credentials.pid, credentials.uid};
}

bool LocalSocketPeer::isSameUser() const
{
    return userId == ::getuid();
}
