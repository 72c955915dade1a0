#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

// Notes a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) in a file opened at start, so
// the next launch knows of a crash the system kept no dump of. The handler only write(2)s the
// signal and the time, then lets the signal take its course.
namespace FatalSignalMarker {

struct Mark
{
    int signal = 0;
    QDateTime at;
};

// What the previous run left at the path; none when it ended without a fatal signal.
std::optional<Mark> read(const QString &path);
// Empties the file and arms the handlers; false when the file cannot be opened.
bool install(const QString &path);
// Parses "<signal> <seconds since 1970>" as the handler writes it.
std::optional<Mark> parse(const QByteArray &text);

} // namespace FatalSignalMarker
