/*
 * Reads the kernel's memory figures and signals when they amount to pressure. start() first tries
 * armTrigger(), after which the kernel wakes triggerFired() through a socket notifier; if that
 * fails, poll() runs and books itself again each time. Both ways go through read(), which parses
 * the pressure file and meminfo and lets classify() weigh them. Text that is missing or malformed
 * becomes an absent value, which never counts as pressure.
 */
#include "platform/process/MemoryPressureMonitor.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSocketNotifier>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The cap bounds the read whatever the path points at. An empty result, as after a failed
    // open, makes the parsers return no value.
    return file.read(64 * 1024);
}

// "avg10=12.34" among the fields of a line.
std::optional<double> avg10Of(const QByteArray &line)
{
    for (const QByteArray &field : line.split(' ')) {
        if (!field.startsWith("avg10="))
            continue;
        bool ok = false;
        const double value = field.mid(6).toDouble(&ok);
        if (ok && std::isfinite(value) && value >= 0)
            return value;
    }
    return std::nullopt;
}

// "MemTotal:       16318504 kB"
std::optional<double> meminfoValue(const QByteArray &meminfo, const QByteArray &key)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        // The colon makes the whole name match, so a key cannot match a longer name that begins
        // with it.
        if (!line.startsWith(QByteArray(key + ':')))
            continue;
        // simplified() strips the padding, so "       16318504 kB" splits into "16318504" and "kB"
        // and the number is field 0. The unit can be dropped because the values are used only as a
        // ratio.
        const QList<QByteArray> fields = line.mid(key.size() + 1).simplified().split(' ');
        bool ok = false;
        const double value = fields.value(0).toDouble(&ok);
        return ok && value >= 0 ? std::optional(value) : std::nullopt;
    }
    return std::nullopt;
}

// Puts the events on a scale of 0, 1 and 2 so that poll() can tell a rise; critical wins when both
// are set.
int levelOf(const MemoryPressureEvents &events)
{
    return events.critical ? 2 : events.warning ? 1 : 0;
}

// The cgroup v2 path of this process ("0::/user.slice/…"), none on other hierarchies.
std::optional<QString> ownCgroupPressureFile()
{
    const QByteArray cgroups = readSmallFile(QStringLiteral("/proc/self/cgroup"));
    for (const QByteArray &line : cgroups.split('\n')) {
        if (!line.startsWith("0::/"))
            continue;
        // mid(3) drops "0::" and keeps the slash: "0::/user.slice/app" gives
        // "/sys/fs/cgroup/user.slice/app/memory.pressure".
        const QString path = QStringLiteral("/sys/fs/cgroup") + QString::fromUtf8(line.mid(3)).trimmed() +
                             QStringLiteral("/memory.pressure");
        // Only a file we may write can hold our trigger.
        if (QFileInfo(path).isWritable())
            return path;
    }
    return std::nullopt;
}

} // namespace

MemoryPressureMonitor::Paths MemoryPressureMonitor::Paths::system()
{
    const QString pressure =
        ownCgroupPressureFile().value_or(QStringLiteral("/proc/pressure/memory"));
    return {pressure, QStringLiteral("/proc/meminfo"), true};
}

std::optional<MemoryPressureMonitor::Stall>
MemoryPressureMonitor::parsePressure(const QByteArray &text)
{
    std::optional<Stall> stall;
    // The "some" line has to come before the "full" line, as the kernel writes them; a "full" line
    // with no "some" before it is ignored. An unreadable "some" value discards the whole reading,
    // while an unreadable or absent "full" value counts as 0.
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("some ")) {
            const std::optional<double> some = avg10Of(line);
            if (!some)
                return std::nullopt;
            stall = Stall{*some, stall ? stall->fullAvg10 : 0};
        } else if (line.startsWith("full ") && stall) {
            stall->fullAvg10 = avg10Of(line).value_or(0);
        }
    }
    return stall;
}

std::optional<double> MemoryPressureMonitor::availableFraction(const QByteArray &meminfo)
{
    const std::optional<double> total = meminfoValue(meminfo, "MemTotal");
    const std::optional<double> available = meminfoValue(meminfo, "MemAvailable");
    // A total of zero is refused here because it is the divisor below.
    if (!total || !available || *total <= 0)
        return std::nullopt;
    return std::min(*available / *total, 1.0);
}

MemoryPressureEvents MemoryPressureMonitor::classify(const std::optional<Stall> &stall,
                                                     const std::optional<double> &available)
{
    MemoryPressureEvents events;
    // Either source is enough on its own. A full stall of 12 is critical; a some stall of 12 with
    // a full stall of 3 and 0.30 available is only a warning. With no stall, 0.07 available is a
    // warning and 0.04 is critical.
    events.critical = (stall && stall->fullAvg10 >= stallPercent) ||
                      (available && *available < criticalAvailableFraction);
    // Critical always sets warning too, so triggerFired() can test warning alone.
    events.warning = events.critical || (stall && stall->someAvg10 >= stallPercent) ||
                     (available && *available < warningAvailableFraction);
    return events;
}

MemoryPressureMonitor::MemoryPressureMonitor(Paths paths, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_paths(std::move(paths)), m_scheduler(scheduler)
{}

MemoryPressureMonitor::~MemoryPressureMonitor()
{
    if (m_triggerFd >= 0)
        ::close(m_triggerFd);
}

MemoryPressureEvents MemoryPressureMonitor::read() const
{
    return classify(parsePressure(readSmallFile(m_paths.pressure)),
                    availableFraction(readSmallFile(m_paths.meminfo)));
}

void MemoryPressureMonitor::start()
{
    // A second run would arm another trigger over the first descriptor or start a second chain of
    // polls.
    if (std::exchange(m_started, true))
        return;
    if (armTrigger()) {
        qCInfo(lcLifecycle).noquote() << "Memory pressure: trigger on" << m_paths.pressure;
        return;
    }
    qCInfo(lcLifecycle) << "Memory pressure: no trigger allowed, reading every"
                        << pollSeconds << "s";
    // The first reading is taken at once, so a shortage that exists at the start is reported
    // without waiting for the interval.
    poll();
}

bool MemoryPressureMonitor::armTrigger()
{
    // This must come before the write below: on an ordinary file, the trigger text would overwrite
    // its contents.
    if (!m_paths.mayTrigger)
        return false;
    const QByteArray path = QFile::encodeName(m_paths.pressure);
    const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The terminating NUL is part of what the kernel reads.
    const qsizetype length = qsizetype(qstrlen(triggerSpec)) + 1;
    if (::write(fd, triggerSpec, size_t(length)) != length) {
        ::close(fd);
        return false;
    }
    // The trigger lives only as long as this descriptor is open, so it is kept until the
    // destructor. A value of zero or more is also what usesTrigger() reports.
    m_triggerFd = fd;
    // The kernel signals a fired trigger as priority data (POLLPRI).
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Exception, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &MemoryPressureMonitor::triggerFired);
    return true;
}

void MemoryPressureMonitor::triggerFired()
{
    // A short stall wakes the trigger too (a busy machine swapping for a moment): only what
    // the averages call pressure is told, so undo steps are not dropped for a blip.
    const MemoryPressureEvents events = read();
    if (events.warning)
        Q_EMIT pressure(events);
}

void MemoryPressureMonitor::poll()
{
    const MemoryPressureEvents events = read();
    const int level = levelOf(events);
    // Readings of 0, 1, 1, 2, 1, 2 signal at the first 1 and at both 2s: the level is stored even
    // when it falls, so a later rise is told again.
    if (level > m_lastPolledLevel)
        Q_EMIT pressure(events);
    m_lastPolledLevel = level;
    m_nextPoll = m_scheduler.schedule(Clock::seconds(pollSeconds), this, [this] { poll(); });
}
