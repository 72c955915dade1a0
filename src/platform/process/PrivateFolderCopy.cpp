/*
 * Copies a folder tree by recursion, stopping at the first error and passing it up. copy() makes
 * the destination folder, lists the source and sends subfolders back to itself and files to
 * copyFile(). copyFile() opens the source, creates the target exclusively, clones or copies the
 * contents and sets the times last. What was already copied stays in place after an error, so
 * cleaning up is left to the caller.
 */
#include "platform/process/PrivateFolderCopy.h"

#include "platform/files/FileDescriptor.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolderCopy {

namespace {

// The default argument is evaluated at the call, so call this straight after the failing system
// call, before anything else can change errno.
std::unexpected<TemporaryFilesError> systemFailure(int error = errno)
{
    return std::unexpected(TemporaryFilesError{TemporaryFilesError::Kind::SystemError, error});
}

std::expected<void, TemporaryFilesError> copyBytes(int input, int output)
{
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const ssize_t count = ::read(input, buffer.data(), size_t(buffer.size()));
        if (count == 0)
            return {};
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return systemFailure();
        }
        // write() may take fewer bytes than asked. If it takes 100000 of 262144, the next round
        // writes the remaining 162144 from offset 100000.
        for (ssize_t written = 0; written < count;) {
            const ssize_t step =
                ::write(output, buffer.constData() + written, size_t(count - written));
            if (step < 0) {
                if (errno == EINTR)
                    continue;
                return systemFailure();
            }
            written += step;
        }
    }
}

} // namespace

std::expected<void, TemporaryFilesError> copyFile(const QString &source, const QString &destination)
{
    // Without blocking, so a pipe put where a file was cannot stall the copy.
    const FileDescriptor input(::open(QFile::encodeName(source).constData(),
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (input.get() < 0)
        return systemFailure();
    // The status is taken from the open descriptor, so the type, times and bytes belong to the
    // same file even if the path is replaced meanwhile.
    struct stat status = {};
    if (::fstat(input.get(), &status) != 0)
        return systemFailure();
    if (!S_ISREG(status.st_mode))
        return {};
    auto output = PrivateTemporaryRoot::createExclusiveFile(destination);
    if (!output)
        return std::unexpected(output.error());
    // Written through the descriptor only, so no buffered write can follow the time below.
    const int fd = (*output)->handle();
    // Cloning fails, for instance, between two file systems or where it is not supported. Any
    // failure falls back to copying bytes, with both descriptors still at offset 0.
    if (::ioctl(fd, FICLONE, input.get()) != 0) {
        if (auto copied = copyBytes(input.get(), fd); !copied)
            return copied;
    }
    // Set after the contents, because writing them would change the modification time again.
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    ::futimens(fd, times);
    return {};
}

std::expected<void, TemporaryFilesError> copy(const QString &source, const QString &destination,
                                              const QStringList &excludedChildren)
{
    const QDir folder(source);
    // A folder that cannot be listed would silently leave its files out of the copy.
    if (!folder.isReadable())
        return systemFailure(EACCES);
    // mkdir() both tests and creates, so an existing destination is refused rather than merged
    // into. The parent folder must already exist.
    if (::mkdir(QFile::encodeName(destination).constData(), 0700) != 0) {
        if (errno == EEXIST)
            return std::unexpected(
                TemporaryFilesError{TemporaryFilesError::Kind::AlreadyExists, EEXIST});
        return systemFailure();
    }
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // This has to come before isDir() and isFile(), which follow links: a link to a parent
        // folder would otherwise make the recursion go round.
        if (entry.isSymLink())
            continue;
        const QString target = destination + u'/' + entry.fileName();
        if (entry.isDir()) {
            if (excludedChildren.contains(entry.fileName()))
                continue;
            // The exclusions are not passed on, so they hold at the top level only: excluding
            // "cache" leaves out "source/cache" but copies "source/a/cache".
            if (auto copied = copy(entry.filePath(), target); !copied)
                return copied;
        } else if (entry.isFile()) {
            if (auto copied = copyFile(entry.filePath(), target); !copied)
                return copied;
        }
    }
    return {};
}

} // namespace PrivateFolderCopy
