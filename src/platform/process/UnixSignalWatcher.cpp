/*
 * Carries quit signals from a signal handler to the Qt event loop through a non-blocking pipe. The
 * constructor opens the pipe, installs the handler, then attaches the notifier; the handler writes
 * one record per signal, and readPipe emits each record as a Qt signal. The descriptors live at
 * file level because a signal handler is given no object, and -1 there means no watcher is
 * installed.
 */
#include "platform/process/UnixSignalWatcher.h"

#include "model/values/Logging.h"

#include <QtCore/QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int watchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The kernel's limit for a process name, with its terminating zero.
constexpr int processNameSize = 16;

// Fixed size and well under PIPE_BUF, so each write is atomic.
struct SignalRecord
{
    int signalNumber;
    pid_t senderPid;
    char senderName[processNameSize];
};

int pipeFds[2] = {-1, -1};

// Reads /proc/<pid>/comm with async-signal-safe calls only: the sender may be gone by the time the
// event loop reads the pipe, and its pid reused.
void readProcessName(pid_t pid, char (&name)[processNameSize])
{
    if (pid <= 0)
        return;
    char path[32] = "/proc/";
    // A 32-bit pid has at most ten digits, so the path needs at most 6 + 10 + 6 = 22 of its 32
    // bytes.
    char digits[12];
    int length = 0;
    // Digits come out lowest first: 4071 is stored as 1, 7, 0, 4, and the next loop copies them in
    // reverse.
    for (pid_t rest = pid; rest > 0 && length < int(sizeof digits); rest /= 10)
        digits[length++] = char('0' + rest % 10);
    int at = 6;
    while (length > 0)
        path[at++] = digits[--length];
    for (const char c : {'/', 'c', 'o', 'm', 'm', '\0'})
        path[at++] = c;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    // One byte less than the buffer, so the zeroed record keeps its terminator. A failed read
    // returns -1 and the loop below does not run.
    const ssize_t read = ::read(fd, name, processNameSize - 1);
    ::close(fd);
    for (ssize_t i = 0; i < read; ++i) {
        if (name[i] == '\n') {
            name[i] = '\0';
            break;
        }
    }
}

void onSignal(int signalNumber, siginfo_t *info, void *)
{
    // The handler can interrupt code that is about to check errno, and the calls below may change
    // it.
    const int savedErrno = errno;
    SignalRecord record{signalNumber, info ? info->si_pid : 0, {}};
    readProcessName(record.senderPid, record.senderName);
    // A full pipe means a quit is already waiting to be read; dropping this one loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &record, sizeof record);
    errno = savedErrno;
}

void restoreDefaultActions()
{
    for (const int signalNumber : watchedSignals)
        std::signal(signalNumber, SIG_DFL);
}

} // namespace

UnixSignalWatcher::UnixSignalWatcher(QObject *parent) : QObject(parent)
{
    if (pipeFds[0] >= 0) {
        qCWarning(lcLifecycle) << "signal watcher already installed";
        return;
    }
    // O_NONBLOCK serves both ends: the handler cannot hang on a full pipe, and readPipe's loop
    // ends once the pipe is empty.
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcLifecycle) << "signal pipe failed:" << qt_error_string(errno);
        pipeFds[0] = pipeFds[1] = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_sigaction = onSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : watchedSignals) {
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            qCWarning(lcLifecycle)
                << "cannot watch" << signalName(signalNumber) << ":" << qt_error_string(errno);
            // One failure undoes them all: handlers already installed must go before the pipe they
            // write to is closed.
            restoreDefaultActions();
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            pipeFds[0] = pipeFds[1] = -1;
            return;
        }
    }
    m_notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignalWatcher::readPipe);
}

UnixSignalWatcher::~UnixSignalWatcher()
{
    if (!m_notifier)
        return;
    // Handlers go first, so that no signal writes to a closed or reused descriptor.
    restoreDefaultActions();
    delete m_notifier;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
}

void UnixSignalWatcher::readPipe()
{
    SignalRecord record;
    while (::read(pipeFds[0], &record, sizeof record) == sizeof record)
        Q_EMIT quitSignalReceived(
            record.signalNumber, record.senderPid,
            QString::fromLocal8Bit(record.senderName,
                                   qstrnlen(record.senderName, processNameSize)));
}

QString UnixSignalWatcher::signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signalNumber);
    }
}
