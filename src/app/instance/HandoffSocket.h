#pragma once

#include "platform/files/FileDescriptor.h"
#include "platform/network/LocalSocketExchange.h"

#include <QtCore/QString>
#include <expected>

// The Unix stream sockets of the instance hand-off over the plain system calls, so the program
// starts without a networking library: the listening socket the running copy opens, which the
// network module serves from the first connection on, and the exchange of a second copy that
// cannot load the module. Every descriptor is non-blocking and closed on exec.
namespace HandoffSocket {

// A socket listening at `path`, after removing whatever file was there; the file is readable
// and writable by the user alone. The error says what failed.
std::expected<FileDescriptor, QString> listenAt(const QString &path);
// The network module's exchange (LocalExchange) without it.
std::expected<char, LocalExchangeError> exchange(const QString &path, const QByteArray &message,
                                                 int timeoutMs, const LocalPeerCheck &trusted);

} // namespace HandoffSocket
