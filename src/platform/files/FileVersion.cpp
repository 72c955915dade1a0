/*
 * Turns one stat() reading into a comparable value, with both times folded into single nanosecond
 * counts.
 */
#include "platform/files/FileVersion.h"

#include <QtCore/QFile>
#include <sys/stat.h>

namespace {

// Widened before multiplying; 2 seconds and 5 nanoseconds give 2000000005.
qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

std::optional<FileVersion> FileVersion::of(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileVersion{quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
                       nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}
