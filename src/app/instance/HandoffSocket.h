#pragma once

#include "platform/files/FileDescriptor.h"

#include <QtCore/QString>
#include <expected>

class QDeadlineTimer;

// The Unix stream sockets of the instance hand-off, over the plain system calls: the program
// starts without a networking library. Every descriptor is non-blocking and closed on exec.
namespace HandoffSocket {

// A socket listening at `path`, after removing whatever file was there; the file is readable
// and writable by the user alone. The error says what failed.
std::expected<FileDescriptor, QString> listenAt(const QString &path);
// A socket connected to `path`; negative when nothing listens there before the deadline.
FileDescriptor connectTo(const QString &path, const QDeadlineTimer &deadline);
// Writes all of `data`, waiting for room until the deadline.
bool writeAll(int socket, QByteArrayView data, const QDeadlineTimer &deadline);
// Waits until the socket can be read (or the peer closed it) before the deadline.
bool waitReadable(int socket, const QDeadlineTimer &deadline);

} // namespace HandoffSocket
