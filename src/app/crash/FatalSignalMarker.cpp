/*
 * Carries a fatal signal from one run to the next through a one-line text file. An earlier mark
 * has to be read before install is called on the same path, since install truncates the file. The
 * descriptor is opened in advance so that the handler needs only async-signal-safe calls and a
 * buffer on the stack.
 */
#include "app/crash/FatalSignalMarker.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QTimeZone>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

int markerFile = -1;
constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Digits of a non-negative number into the buffer's end; returns where they start.
char *digitsOf(long long value, char *end)
{
    // Digits come out last first, so filling backwards leaves them in order: 137 yields 7, 3, 1.
    // Zero still gets one digit, and the bound of 20 exceeds the 19 digits a long long can have.
    char *p = end;
    do {
        *--p = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && p > end - 20);
    return p;
}

void onFatalSignal(int signal)
{
    if (markerFile >= 0) {
        char buffer[48];
        // The line is built from right to left: newline, time, space, signal. Two numbers of at
        // most 20 digits and two separators need 42 of the 48 bytes.
        char *end = buffer + sizeof buffer;
        *--end = '\n';
        char *p = digitsOf(static_cast<long long>(::time(nullptr)), end);
        *--p = ' ';
        p = digitsOf(signal, p);
        [[maybe_unused]] const ssize_t written = ::write(markerFile, p, size_t(buffer + sizeof buffer - p));
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

std::optional<FatalSignalMarker::Mark> FatalSignalMarker::parse(const QByteArray &text)
{
    const QList<QByteArray> fields = text.trimmed().split(' ');
    // An empty file, left by a run without a fatal signal, gives one empty field and ends here.
    if (fields.size() != 2)
        return std::nullopt;
    bool signalOk = false;
    bool timeOk = false;
    const int signal = fields[0].toInt(&signalOk);
    const qint64 seconds = fields[1].toLongLong(&timeOk);
    if (!signalOk || !timeOk || signal <= 0)
        return std::nullopt;
    return Mark{signal, QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())};
}

std::optional<FatalSignalMarker::Mark> FatalSignalMarker::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.read(64));
}

bool FatalSignalMarker::install(const QString &path)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Failing here leaves an earlier descriptor and its handlers as they were.
    if (descriptor < 0)
        return false;
    if (markerFile >= 0)
        ::close(markerFile);
    // Set before the handlers are armed, so a signal arriving at once already finds the file.
    markerFile = descriptor;
    struct sigaction action = {};
    action.sa_handler = &onFatalSignal;
    sigemptyset(&action.sa_mask);
    // The default action is restored as the handler is entered, so the same signal cannot run it
    // twice.
    action.sa_flags = SA_RESETHAND;
    for (int signal : fatalSignals)
        ::sigaction(signal, &action, nullptr);
    return true;
}
