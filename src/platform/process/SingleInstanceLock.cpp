/*
 * Takes a non-blocking flock on a file and ties it to one descriptor with a single owner. acquire
 * makes the folder and the file, locks, and hands the descriptor to the returned object. Moving
 * passes the descriptor on and leaves -1 behind, and closing it gives the lock up.
 */
#include "platform/process/SingleInstanceLock.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

std::expected<SingleInstanceLock, InstanceLockError>
SingleInstanceLock::acquire(const QString &lockFilePath)
{
    if (!QDir().mkpath(QFileInfo(lockFilePath).absolutePath()))
        return std::unexpected(InstanceLockError::Unavailable);
    // O_NOFOLLOW: a symlink planted at the lock's name must not make us create files elsewhere.
    const int fd = ::open(QFile::encodeName(lockFilePath).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return std::unexpected(InstanceLockError::Unavailable);
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // close may change errno, so the reason is kept first; only EWOULDBLOCK means the lock is
        // held elsewhere.
        const int lockErrno = errno;
        ::close(fd);
        return std::unexpected(lockErrno == EWOULDBLOCK ? InstanceLockError::HeldByAnotherProcess
                                                        : InstanceLockError::Unavailable);
    }
    return SingleInstanceLock(fd);
}

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock &&other) noexcept
    : m_fileDescriptor(std::exchange(other.m_fileDescriptor, -1))
{}

SingleInstanceLock &SingleInstanceLock::operator=(SingleInstanceLock &&other) noexcept
{
    if (this != &other) {
        // The lock held so far is dropped first, or its descriptor would leak.
        release();
        m_fileDescriptor = std::exchange(other.m_fileDescriptor, -1);
    }
    return *this;
}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

void SingleInstanceLock::release()
{
    if (m_fileDescriptor >= 0)
        ::close(std::exchange(m_fileDescriptor, -1));
}
