#include "platform/process/UnixSignalWatcher.h"

#include "model/values/Logging.h"

#include <QtCore/QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int watchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Fixed size and well under PIPE_BUF, so each write is atomic.
struct SignalRecord
{
    int signalNumber;
    pid_t senderPid;
};

int pipeFds[2] = {-1, -1};

void onSignal(int signalNumber, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    const SignalRecord record{signalNumber, info ? info->si_pid : 0};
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
        Q_EMIT quitSignalReceived(record.signalNumber, record.senderPid);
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
