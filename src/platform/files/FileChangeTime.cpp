#include "platform/files/FileChangeTime.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <sys/stat.h>
#include <time.h>

namespace FileChangeTime {

namespace {

Stamp stampOf(const timespec &time)
{
    return Stamp(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

// Files are stamped from the coarse clock: a file made after this reading is never stamped
// before it, as it could be against the precise clock.
Stamp now()
{
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &time);
    return stampOf(time);
}

Stamp after(Stamp changed)
{
    const QDeadlineTimer deadline(1000);
    Stamp later = now();
    while (later <= changed && !deadline.hasExpired())
        later = now();
    return later;
}

std::optional<Stamp> of(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return stampOf(status.st_ctim);
}

} // namespace FileChangeTime
