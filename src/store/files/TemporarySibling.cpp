/*
 * Builds a complete file under a hidden name beside its destination, then moves it into place. The
 * public writers get a name from temporarySiblingPath, fill that file from bytes, a callback or
 * another file, flush it with fsync, and hand it to moveIntoPlace, which either replaces or
 * refuses an existing destination. Flushing comes before the move so that the final name is not
 * given to data still waiting to be written. The failure paths read errno before cleaning up,
 * because the cleanup makes system calls of its own.
 */
#include "store/files/TemporarySibling.h"

#include "model/values/Identifier.h"
#include "platform/files/FileDescriptor.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <system_error>
#include <unistd.h>

namespace {

// Takes the error number as an argument so that callers can save errno before they clean up.
StoreError systemFailure(StoreError::Code code, int error)
{
    return StoreError{code, QString::fromLocal8Bit(std::strerror(error))};
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        // A signal arrived before any byte was written, so the same range is tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // Zero is treated as a failure as well, since retrying without progress could loop
        // forever.
        if (written <= 0)
            return false;
        // write may take fewer bytes than asked: if 4096 of 10000 go out, the next round starts at
        // offset 4096 with 5904 left.
        data += written;
        size -= written;
    }
    return true;
}

bool copyContents(int from, int to)
{
    // A copy-on-write clone where the file system has them; else the bytes.
    if (::ioctl(to, FICLONE, from) == 0)
        return true;
    // A failed clone moves neither file offset, so the loop starts at the beginning of both files.
    // The buffer holds 1 MiB and is left uninitialized because only the bytes read into it are
    // written out.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), size_t(buffer.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        if (!writeAll(to, buffer.constData(), read))
            return false;
    }
}

// Creates the sibling as any new file of the user (0666 less the umask), never one already
// there, lets `fill` write it and makes it durable. On failure the sibling is gone.
template<class Fill>
StoreResult<void> makeSibling(const QString &sibling, StoreError::Code code, Fill fill)
{
    FileDescriptor file(
        ::open(QFile::encodeName(sibling).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
               0666));
    // Nothing is removed here: with O_EXCL the open also fails when the name is taken, and that
    // file is not ours to delete.
    if (file.get() < 0)
        return std::unexpected(systemFailure(code, errno));
    // The steps stop at the first failure, so errno belongs to the step that failed. The result of
    // closing counts too, since some file systems report a write error only then.
    if (!fill(file.get()) || ::fsync(file.get()) != 0 || !file.close()) {
        const int error = errno;
        removeItemQuietly(sibling);
        return std::unexpected(systemFailure(code, error));
    }
    return {};
}

// Uses up the sibling whatever the outcome: afterwards it is either the destination or gone.
StoreResult<void> moveIntoPlace(const QString &sibling, const QString &destination,
                                ExistingDestination existing)
{
    const QByteArray from = QFile::encodeName(sibling);
    const QByteArray to = QFile::encodeName(destination);
    int result = 0;
    if (existing == ExistingDestination::Replaced) {
        result = std::rename(from.constData(), to.constData());
    } else {
        // The kernel checks for an existing name and renames in one step, so a file that appears
        // at the last moment is refused with EEXIST and not overwritten.
        result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                             RENAME_NOREPLACE);
        // File systems without the flag: a hard link fails the same way on an existing name.
        if (result != 0 && (errno == EINVAL || errno == ENOSYS))
            result = ::link(from.constData(), to.constData());
    }
    const int error = errno;
    // After a rename the sibling's name no longer exists. After a hard link it is a second name
    // for the finished file, and removing it leaves the destination intact.
    removeItemQuietly(sibling);
    if (result != 0)
        return std::unexpected(systemFailure(StoreError::Code::ReplaceFailed, error));
    return {};
}

} // namespace

// Gives a path and creates no file there: "/a/list.txt" becomes "/a/.list.txt.mirvo-ID.tmp". The
// caller must create the file and remove it on failure.
StoreResult<QString> temporarySiblingPath(const QString &destination, MissingFolder folder)
{
    const QFileInfo info(destination);
    if (folder == MissingFolder::Refused && !info.dir().exists())
        return std::unexpected(systemFailure(StoreError::Code::WriteFailed, ENOENT));
    std::error_code error;
    // With Refused the folder was just found to exist, so this normally changes nothing.
    std::filesystem::create_directories(QFile::encodeName(info.absolutePath()).toStdString(),
                                        error);
    if (error)
        return std::unexpected(StoreError{StoreError::Code::WriteFailed,
                                          QString::fromLocal8Bit(error.message())});
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() +
           QStringLiteral(".mirvo-") + Identifier::text(Identifier::make()) +
           QStringLiteral(".tmp");
}

StoreResult<void> writeFileThroughTemporarySibling(const QByteArray &bytes,
                                                   const QString &destination,
                                                   ExistingDestination existing,
                                                   MissingFolder folder)
{
    const StoreResult<QString> sibling = temporarySiblingPath(destination, folder);
    if (!sibling)
        return std::unexpected(sibling.error());
    if (auto made = makeSibling(*sibling, StoreError::Code::WriteFailed,
                                [&](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); });
        !made)
        return made;
    return moveIntoPlace(*sibling, destination, existing);
}

StoreResult<void>
fillFileThroughTemporarySibling(const QString &destination,
                                const std::function<StoreResult<void>(const QString &sibling)> &fill,
                                ExistingDestination existing, MissingFolder folder)
{
    const StoreResult<QString> sibling = temporarySiblingPath(destination, folder);
    if (!sibling)
        return std::unexpected(sibling.error());
    if (auto filled = fill(*sibling); !filled) {
        removeItemQuietly(*sibling);
        return filled;
    }
    // The callback wrote through a handle of its own, so the file is opened again just to flush
    // it; fsync covers the file's data whichever descriptor wrote it. O_NOFOLLOW makes a symbolic
    // link at the sibling path a failure, and a callback that reported success without making a
    // file fails here too.
    FileDescriptor file(
        ::open(QFile::encodeName(*sibling).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0 || ::fsync(file.get()) != 0) {
        const int error = errno;
        removeItemQuietly(*sibling);
        return std::unexpected(systemFailure(StoreError::Code::WriteFailed, error));
    }
    return moveIntoPlace(*sibling, destination, existing);
}

StoreResult<void> copyFileThroughTemporarySibling(const QString &source,
                                                  const QString &destination)
{
    // The source first: a missing one makes no folder.
    FileDescriptor input(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (input.get() < 0)
        return std::unexpected(systemFailure(StoreError::Code::CopyFailed, errno));
    const StoreResult<QString> sibling = temporarySiblingPath(destination);
    if (!sibling)
        return std::unexpected(sibling.error());
    // The source stays open across the copy. The new file gets the permissions of a newly created
    // one, not those of the source.
    if (auto made = makeSibling(*sibling, StoreError::Code::CopyFailed,
                                [&](int fd) { return copyContents(input.get(), fd); });
        !made)
        return made;
    return moveIntoPlace(*sibling, destination, ExistingDestination::Replaced);
}

void removeItemQuietly(const QString &path)
{
    StoreFiles::removeItemIgnoringErrors(path);
}
