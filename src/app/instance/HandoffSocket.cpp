/*
 * Opens the listening end of a Unix stream socket and runs the sending end of a one-message,
 * one-byte-answer exchange. The sockets are non-blocking, so waiting happens in poll, in waitFor,
 * and a single deadline covers connecting, writing and reading together. Failures of the system
 * calls are told apart by errno, which has to be read before another call can change it.
 */
#include "app/instance/HandoffSocket.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Empty when the path is empty or does not fit. The size is counted in encoded bytes, not
// characters, and ">=" keeps one byte free for the terminating zero, which the zeroed structure
// already holds.
std::optional<sockaddr_un> addressOf(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || encoded.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return address;
}

FileDescriptor newSocket()
{
    return FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// Call it straight after the failing step, while errno still belongs to that step.
QString lastError(const char *step)
{
    return QStringLiteral("%1: %2").arg(QLatin1StringView(step),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// True means only that poll reported something, which may be an error or a hang-up; the caller's
// next call on the socket finds out which.
bool waitFor(int socket, short events, const QDeadlineTimer &deadline)
{
    pollfd entry{socket, events, 0};
    for (;;) {
        // The remaining time is worked out anew on each round, so a poll interrupted by a signal
        // does not extend the wait. An endless deadline gives -1, which poll also takes as no
        // limit.
        const int result = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

// A socket connected to `path`; negative when nothing listens there before the deadline.
FileDescriptor connectTo(const QString &path, const QDeadlineTimer &deadline)
{
    const auto address = addressOf(path);
    FileDescriptor socket = address ? newSocket() : FileDescriptor(-1);
    // The negative descriptor is tested first, so an absent address is never dereferenced.
    if (socket.get() < 0 || ::connect(socket.get(), reinterpret_cast<const sockaddr *>(&*address),
                                      sizeof *address) == 0)
        return socket;
    // A full backlog makes the connection wait for the listener to accept.
    int error = 0;
    socklen_t length = sizeof error;
    if ((errno == EAGAIN || errno == EINPROGRESS) && waitFor(socket.get(), POLLOUT, deadline) &&
        ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
        return socket;
    return FileDescriptor(-1);
}

// Sends may take only part of the data: if 4 of 10 bytes go out, the view moves on to the
// remaining 6. Empty data succeeds without a send.
bool writeAll(int socket, QByteArrayView data, const QDeadlineTimer &deadline)
{
    while (!data.isEmpty()) {
        // With MSG_NOSIGNAL a closed peer shows up as an error here instead of a SIGPIPE that
        // would end the process.
        const ssize_t written = ::send(socket, data.data(), size_t(data.size()), MSG_NOSIGNAL);
        if (written > 0) {
            data = data.sliced(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN)
            return false;
        if (!waitFor(socket, POLLOUT, deadline))
            return false;
    }
    return true;
}

} // namespace

std::expected<FileDescriptor, QString> HandoffSocket::listenAt(const QString &path)
{
    const auto address = addressOf(path);
    if (!address)
        return std::unexpected(QStringLiteral("socket path too long: %1").arg(path));
    ::unlink(address->sun_path);
    FileDescriptor socket = newSocket();
    if (socket.get() < 0)
        return std::unexpected(lastError("socket"));
    // The mode is set before listen, so nobody can connect while the file still has the
    // permissions bind gave it. The chain stops at the first failure, which leaves that step's
    // errno for the message.
    if (::bind(socket.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0 ||
        ::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 ||
        ::listen(socket.get(), SOMAXCONN) != 0)
        return std::unexpected(lastError("listen"));
    return socket;
}

std::expected<char, LocalExchangeError> HandoffSocket::exchange(const QString &path,
                                                                const QByteArray &message,
                                                                int timeoutMs,
                                                                const LocalPeerCheck &trusted)
{
    // One budget for all steps: of 500 ms, a connection that took 200 leaves 300 for writing and
    // reading.
    const QDeadlineTimer deadline(timeoutMs);
    const FileDescriptor connection = connectTo(path, deadline);
    const int socket = connection.get();
    if (socket < 0)
        return std::unexpected(LocalExchangeError::NoListener);
    // The check comes before the first write, so a refused peer receives nothing of the message.
    if (!trusted(socket))
        return std::unexpected(LocalExchangeError::Untrusted);

    if (!writeAll(socket, message, deadline))
        return std::unexpected(LocalExchangeError::Broken);
    for (;;) {
        char answer = 0;
        const ssize_t read = ::recv(socket, &answer, 1, 0);
        if (read == 1)
            return answer;
        // The listener closed the connection without answering: it refused the message.
        if (read == 0 || (errno != EAGAIN && errno != EINTR))
            return std::unexpected(LocalExchangeError::Broken);
        // After EINTR the loop simply reads again; only an empty socket is worth waiting for.
        if (errno == EAGAIN && !waitFor(socket, POLLIN, deadline))
            return std::unexpected(LocalExchangeError::Broken);
    }
}
