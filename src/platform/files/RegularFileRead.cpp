#include "platform/files/RegularFileRead.h"

#include "platform/files/FileDescriptor.h"

#include <QtCore/QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace RegularFileRead {

namespace {

// The descriptor of a regular file of at most `maximumBytes`, opened without waiting on it;
// the caller owns it.
std::expected<int, Failure> openChecked(const QString &path, qint64 maximumBytes,
                                        qint64 *size = nullptr)
{
    FileDescriptor file(::open(QFile::encodeName(path).constData(),
                               O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return std::unexpected(Failure::unreadable);
    struct stat status
    {};
    if (::fstat(file.get(), &status) != 0)
        return std::unexpected(Failure::unreadable);
    if (!S_ISREG(status.st_mode))
        return std::unexpected(Failure::notARegularFile);
    if (status.st_size > maximumBytes)
        return std::unexpected(Failure::tooLarge);
    if (size)
        *size = status.st_size;
    return file.release();
}

} // namespace

std::expected<QByteArray, Failure> readRegularFile(const QString &path, qint64 maximumBytes)
{
    qint64 size = 0;
    const std::expected<int, Failure> opened = openChecked(path, maximumBytes, &size);
    if (!opened)
        return std::unexpected(opened.error());
    FileDescriptor file(*opened);
    // Sized from the file, with one byte more to show a file that grew since fstat; a file
    // that keeps growing gets a doubled buffer each time, up to one byte past the limit.
    QByteArray bytes(size + 1, Qt::Uninitialized);
    qint64 filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > maximumBytes)
                return std::unexpected(Failure::tooLarge);
            bytes.resize(std::min(maximumBytes + 1, std::max<qint64>(filled * 2, 4096)));
        }
        const ssize_t got =
            ::read(file.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::unexpected(Failure::unreadable);
        }
        filled += got;
    }
    if (filled > maximumBytes)
        return std::unexpected(Failure::tooLarge);
    bytes.truncate(filled);
    if (bytes.capacity() > filled + 4096)
        bytes.squeeze();
    return bytes;
}

std::expected<std::unique_ptr<QFile>, Failure> openRegularFile(const QString &path,
                                                               qint64 maximumBytes)
{
    const std::expected<int, Failure> opened = openChecked(path, maximumBytes);
    if (!opened)
        return std::unexpected(opened.error());
    auto file = std::make_unique<QFile>();
    if (!file->open(*opened, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(*opened);
        return std::unexpected(Failure::unreadable);
    }
    return file;
}

} // namespace RegularFileRead
