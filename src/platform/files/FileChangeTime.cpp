#include "platform/files/FileChangeTime.h"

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

// The coarse clock moves in ticks of a few milliseconds.
Stamp afterNow()
{
    const Stamp changes = now();
    Stamp later = changes;
    while (later <= changes)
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
