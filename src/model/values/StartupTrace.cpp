#include "model/values/StartupTrace.h"

#include <QtCore/QElapsedTimer>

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

[[maybe_unused]] const TraceClock &startedAtLoad = traceClock();

} // namespace

void StartupTrace::mark(const char *step)
{
    if (!lcStartup().isInfoEnabled())
        return;
    TraceClock &clock = traceClock();
    const qint64 nowUs = clock.sinceLoad.nsecsElapsed() / 1000;
    qCInfo(lcStartup).noquote() << QStringLiteral("%1 ms (+%2 ms) %3")
                                       .arg(double(nowUs) / 1000, 0, 'f', 1)
                                       .arg(double(nowUs - clock.previousUs) / 1000, 0, 'f', 1)
                                       .arg(QLatin1StringView(step));
    clock.previousUs = nowUs;
}
