#pragma once

#include <QtCore/QtGlobal>
#include <optional>

// Who is at the other end of a connected local (Unix domain) socket, as the kernel reports it.
struct LocalSocketPeer
{
    qint64 processId = 0;
    quint32 userId = 0;

    static std::optional<LocalSocketPeer> of(qintptr socketDescriptor);
    // True when the peer runs as the same user as this process.
    bool isSameUser() const;
};
