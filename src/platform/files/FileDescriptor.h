#pragma once

#include <unistd.h>
#include <utility>

// An open file descriptor, closed when it goes out of scope; negative when the open failed.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor(FileDescriptor &&other) noexcept : m_fd(other.release()) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        if (this != &other) {
            if (m_fd >= 0)
                ::close(m_fd);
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
    int m_fd;
};
