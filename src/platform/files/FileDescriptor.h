#pragma once

#include <cerrno>
#include <unistd.h>
#include <utility>

// An open file descriptor, closed when it goes out of scope; negative when the open failed.
// Those implicit closes keep errno, so a failed open's error survives the descriptor it
// replaced or the scope it leaves.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { closeKeepingErrno(m_fd); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor(FileDescriptor &&other) noexcept : m_fd(other.release()) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        if (this != &other) {
            closeKeepingErrno(m_fd);
            m_fd = other.release();
        }
        return *this;
    }

    int get() const { return m_fd; }
    // Closes it now, so a failure the close reports (a late write-back) is seen; false then.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }
    // Hands the descriptor over without closing it.
    int release() { return std::exchange(m_fd, -1); }

private:
    static void closeKeepingErrno(int fd)
    {
        if (fd < 0)
            return;
        const int saved = errno;
        ::close(fd);
        errno = saved;
    }

    int m_fd;
};
