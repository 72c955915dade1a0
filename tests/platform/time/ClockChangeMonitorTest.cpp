#include "TestSupport.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Seconds from `from` to the next local midnight, as the desktop's calendar has it.
double secondsToMidnight(Date from)
{
    const QDateTime local = from.toQDateTime().toLocalTime();
    return (QDateTime(local.date().addDays(1), QTime(0, 0)).toMSecsSinceEpoch() -
            local.toMSecsSinceEpoch()) /
           1000.0;
}

} // namespace

TEST(ClockChangeMonitorTest, ReportsEachMidnightAndANewZoneFile)
{
    QTemporaryDir dir;
    const QString zoneFile = dir.filePath(u"localtime"_s);
    writeBytes(zoneFile, "zone one");
    ManualScheduler scheduler(Date(700000000.25));
    ClockChangeMonitor monitor(scheduler, zoneFile);
    QSignalSpy days(&monitor, &ClockChangeMonitor::dayChanged);
    QSignalSpy zones(&monitor, &ClockChangeMonitor::timeZoneChanged);

    const double toMidnight = secondsToMidnight(scheduler.clock().now());
    scheduler.advanceSeconds(toMidnight - 0.001);
    EXPECT_EQ(days.size(), 0);
    scheduler.advanceSeconds(0.001);
    EXPECT_EQ(days.size(), 1);
    // About a day later (a day may be 23 or 25 hours long), once more.
    scheduler.advanceSeconds(secondsToMidnight(scheduler.clock().now()));
    EXPECT_EQ(days.size(), 2);

    // Replaced, as the tools that set the zone do; then replaced again.
    for (const QByteArray &zone : {QByteArray("zone two"), QByteArray("zone three")}) {
        const qsizetype before = zones.size();
        QFile::remove(zoneFile);
        writeBytes(zoneFile, zone);
        ASSERT_TRUE(processEventsUntil([&] { return zones.size() > before; }));
        QTest::qWait(50); // let the watcher settle on the new file
    }
}
