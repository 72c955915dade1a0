#include "platform/time/ClockChangeMonitor.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QSocketNotifier>
#include <cerrno>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

ClockChangeMonitor::ClockChangeMonitor(Scheduler &scheduler, QObject *parent)
    : ClockChangeMonitor(scheduler, QString::fromLatin1(systemZoneFile), parent)
{}

ClockChangeMonitor::ClockChangeMonitor(Scheduler &scheduler, const QString &zoneFile,
                                       QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_zoneFile(zoneFile),
      m_zoneWatcher(new QFileSystemWatcher(this))
{
    m_clockTimer = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_clockTimer >= 0) {
        m_clockNotifier = new QSocketNotifier(m_clockTimer, QSocketNotifier::Read, this);
        connect(m_clockNotifier, &QSocketNotifier::activated, this,
                &ClockChangeMonitor::readClockChange);
        armClockChangeTimer();
    } else {
        qCWarning(lcReminders) << "changes of the system clock cannot be watched, errno" << errno;
    }
    // Tools that set the zone replace the file (or the link) rather than write into it, so its
    // folder is watched too, for the new file to be watched in its turn.
    m_zoneWatcher->addPath(m_zoneFile);
    m_zoneWatcher->addPath(QFileInfo(m_zoneFile).absolutePath());
    m_zoneSignature = zoneSignature();
    connect(m_zoneWatcher, &QFileSystemWatcher::fileChanged, this,
            &ClockChangeMonitor::zoneMayHaveChanged);
    connect(m_zoneWatcher, &QFileSystemWatcher::directoryChanged, this,
            &ClockChangeMonitor::zoneMayHaveChanged);
    armMidnight();
}

ClockChangeMonitor::~ClockChangeMonitor()
{
    delete m_clockNotifier; // before its descriptor goes
    if (m_clockTimer >= 0)
        ::close(m_clockTimer);
}

void ClockChangeMonitor::armClockChangeTimer()
{
    // Never due; setting the clock cancels it, which is all it is for.
    itimerspec never{};
    never.it_value.tv_sec = std::numeric_limits<time_t>::max();
    if (::timerfd_settime(m_clockTimer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never,
                          nullptr) != 0)
        qCWarning(lcReminders) << "the clock-change timer cannot be armed, errno" << errno;
}

void ClockChangeMonitor::readClockChange()
{
    quint64 expirations = 0;
    if (::read(m_clockTimer, &expirations, sizeof expirations) >= 0 || errno != ECANCELED)
        return;
    armClockChangeTimer();
    armMidnight();
    Q_EMIT systemClockChanged();
}

QByteArray ClockChangeMonitor::zoneSignature() const
{
    // A link to another zone, or another file in its place: a replacement may keep the size and
    // the time stamp, so the contents (a few kilobytes) are compared.
    constexpr qint64 zoneFileLimit = 256 * 1024;
    QByteArray signature = QFileInfo(m_zoneFile).symLinkTarget().toUtf8() + '\0';
    QFile zone(m_zoneFile);
    if (zone.open(QIODevice::ReadOnly))
        signature += zone.read(zoneFileLimit);
    return signature;
}

void ClockChangeMonitor::zoneMayHaveChanged()
{
    // A replaced file leaves the watch list; the new one takes its place.
    if (!m_zoneWatcher->files().contains(m_zoneFile) && QFileInfo::exists(m_zoneFile))
        m_zoneWatcher->addPath(m_zoneFile);
    const QByteArray signature = zoneSignature();
    if (!assignIfChanged(m_zoneSignature, signature))
        return;
    armMidnight();
    Q_EMIT timeZoneChanged();
}

void ClockChangeMonitor::armMidnight()
{
    armMidnightAfter(m_scheduler.clock().now());
}

void ClockChangeMonitor::armMidnightAfter(Date moment)
{
    m_midnight.cancel();
    const QDateTime from = moment.toQDateTime().toLocalTime();
    const QDateTime midnight(from.date().addDays(1), QTime(0, 0));
    const double seconds =
        midnight.toMSecsSinceEpoch() / 1000.0 - m_scheduler.clock().now().unixSeconds();
    m_midnight = m_scheduler.schedule(Clock::seconds(seconds), this, [this] {
        // A second on, so a timer that fires a hair early does not arm for the same midnight.
        armMidnightAfter(m_scheduler.clock().now().addingSeconds(1));
        Q_EMIT dayChanged();
    });
}
