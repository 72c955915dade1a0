/*
 * Logs how long the steps of a launch take, in elapsed and processor time. All marks share one
 * clock, which starts during static initialisation; a logged mark measures from that start and
 * from the last logged mark, then stores its own time for the next one.
 */
#include "model/values/StartupTrace.h"

#include <QtCore/QElapsedTimer>

#include <sys/resource.h>

Q_LOGGING_CATEGORY(lcStartup, "com.mirvo.app.Startup", QtWarningMsg)

namespace {

// Started while the program is loaded, before main.
struct TraceClock
{
    QElapsedTimer sinceLoad;
    qint64 previousUs = 0;
    TraceClock() { sinceLoad.start(); }
};

TraceClock &traceClock()
{
    static TraceClock clock;
    return clock;
}

// Forces the clock into being at load; without this the timer would start at the first logged
// mark.
[[maybe_unused]] const TraceClock &startedAtLoad = traceClock();

// The processor time of every thread so far, user and system, in milliseconds.
double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &time) {
        return double(time.tv_sec) * 1000 + double(time.tv_usec) / 1000;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

void StartupTrace::mark(const char *step)
{
    // Leaves before previousUs is touched, so the next logged step also covers the time of the
    // skipped ones.
    if (!lcStartup().isInfoEnabled())
        return;
    TraceClock &clock = traceClock();
    const qint64 nowUs = clock.sinceLoad.nsecsElapsed() / 1000;
    qCInfo(lcStartup).noquote() << QStringLiteral("%1 ms (+%2 ms, processor %3 ms) %4")
                                       .arg(double(nowUs) / 1000, 0, 'f', 1)
                                       .arg(double(nowUs - clock.previousUs) / 1000, 0, 'f', 1)
                                       .arg(processorMs(), 0, 'f', 0)
                                       .arg(QLatin1StringView(step));
    clock.previousUs = nowUs;
}
