/*
 * Feeds MemoryPressureMonitor with pressure and meminfo texts written to a temporary folder and
 * checks the levels it derives. The fixture owns that folder and a manual scheduler, and both are
 * handed to each monitor, so no test depends on the real machine's memory or clock. Single reads
 * and the two parsers are checked first. The polling test then rewrites the files, advances the
 * scheduler and counts the signals, so a file must be written before time moves on.
 */
#include "platform/process/MemoryPressureMonitor.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Two decimals matter here: with one, 9.99 would be written as 10.0 and reach the threshold it is
// meant to stay under.
QByteArray pressureText(double some, double full)
{
    return QStringLiteral("some avg10=%1 avg60=0.00 avg300=0.00 total=106603838\n"
                          "full avg10=%2 avg60=0.00 avg300=0.00 total=56915803\n")
        .arg(some, 0, 'f', 2)
        .arg(full, 0, 'f', 2)
        .toUtf8();
}

// MemFree stays at a figure far above the small totals used below, so a reader that took it for
// MemAvailable would miss the shortages.
QByteArray meminfoText(qint64 totalKiB, qint64 availableKiB)
{
    return QStringLiteral("MemTotal:       %1 kB\nMemFree:         6005564 kB\n"
                          "MemAvailable:   %2 kB\nBuffers:          123 kB\n")
        .arg(totalKiB)
        .arg(availableKiB)
        .toUtf8();
}

class MemoryPressureMonitorTest : public ::testing::Test
{
protected:
    void write(const QString &name, const QByteArray &bytes)
    {
        // The file is closed when this method returns, which flushes the bytes before a monitor
        // reads them. Truncating keeps the tail of a longer earlier text from remaining.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    MemoryPressureMonitor::Paths paths() const
    {
        return {dir.filePath(QStringLiteral("memory")), dir.filePath(QStringLiteral("meminfo"))};
    }

    QTemporaryDir dir;
    // Monitors are locals of the test bodies, so they go before this scheduler, which they are
    // given for their polls.
    ManualScheduler scheduler;
};

TEST_F(MemoryPressureMonitorTest, ReadsTheKernelsFilesIntoLevels)
{
    struct Case
    {
        const char *name;
        QByteArray pressure;
        QByteArray meminfo;
        MemoryPressureEvents expected;
    };
    // The stall limit of 10 is inclusive, while the memory limits are strict: 100 of 1000 is calm,
    // 99 warns, and 49 is critical. Wherever critical is expected the milder flag is too. Text
    // that cannot be parsed counts as calm.
    const QList<Case> cases = {
        {"calm", pressureText(0, 0), meminfoText(1000, 500), {}},
        {"some stall at the threshold", pressureText(10, 0), meminfoText(1000, 500), {true, false}},
        {"some stall below it", pressureText(9.99, 0), meminfoText(1000, 500), {}},
        {"full stall", pressureText(12, 10), meminfoText(1000, 500), {true, true}},
        {"under 10 % available", pressureText(0, 0), meminfoText(1000, 99), {true, false}},
        {"exactly 10 % available", pressureText(0, 0), meminfoText(1000, 100), {}},
        {"under 5 % available", pressureText(0, 0), meminfoText(1000, 49), {true, true}},
        {"no pressure file, memory short", {}, meminfoText(1000, 40), {true, true}},
        {"damaged files", "some avg10=lots\n", "MemTotal: x kB\n", {}},
    };
    for (const Case &c : cases) {
        write(QStringLiteral("memory"), c.pressure);
        write(QStringLiteral("meminfo"), c.meminfo);
        // A fresh monitor for each row keeps a level from an earlier row out of the result.
        const MemoryPressureMonitor monitor(paths(), scheduler);
        EXPECT_EQ(monitor.read(), c.expected) << c.name;
    }
}

TEST_F(MemoryPressureMonitorTest, ParsesBothStallLines)
{
    const auto stall = MemoryPressureMonitor::parsePressure(pressureText(23.5, 4.25));
    ASSERT_TRUE(stall.has_value());
    EXPECT_DOUBLE_EQ(stall->someAvg10, 23.5);
    EXPECT_DOUBLE_EQ(stall->fullAvg10, 4.25);
    // A "full" line alone is not enough; without the "some" line there is no result.
    EXPECT_FALSE(MemoryPressureMonitor::parsePressure("full avg10=3.00\n").has_value());
    EXPECT_DOUBLE_EQ(*MemoryPressureMonitor::availableFraction(meminfoText(24680692, 17618508)),
                     17618508.0 / 24680692.0);
    // A total of zero gives no fraction, as there is nothing to divide by.
    EXPECT_FALSE(MemoryPressureMonitor::availableFraction(meminfoText(0, 0)).has_value());
}

TEST_F(MemoryPressureMonitorTest, PollingReportsOnlyARiseOfTheLevel)
{
    write(QStringLiteral("memory"), pressureText(0, 0));
    write(QStringLiteral("meminfo"), meminfoText(1000, 500));
    MemoryPressureMonitor monitor(paths(), scheduler);
    QSignalSpy reports(&monitor, &MemoryPressureMonitor::pressure);
    monitor.start();
    // The rest of the test relies on polling, because advancing the manual scheduler is what
    // brings about the next read.
    EXPECT_FALSE(monitor.usesTrigger());
    EXPECT_EQ(reports.count(), 0);

    write(QStringLiteral("memory"), pressureText(15, 0));
    scheduler.advanceSeconds(MemoryPressureMonitor::pollSeconds);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.last().first().value<MemoryPressureEvents>(),
              (MemoryPressureEvents{true, false}));
    // A lasting warning is not told again.
    scheduler.advanceSeconds(3 * MemoryPressureMonitor::pollSeconds);
    EXPECT_EQ(reports.count(), 1);

    // 20 of 1000 is 2 %, under the 5 % limit, so the level rises from warning to critical although
    // the stall text is unchanged.
    write(QStringLiteral("meminfo"), meminfoText(1000, 20));
    scheduler.advanceSeconds(MemoryPressureMonitor::pollSeconds);
    ASSERT_EQ(reports.count(), 2);
    EXPECT_TRUE(reports.last().first().value<MemoryPressureEvents>().critical);

    // Once calm, the next shortage is told again.
    write(QStringLiteral("memory"), pressureText(0, 0));
    write(QStringLiteral("meminfo"), meminfoText(1000, 500));
    // This poll sees the calm files and must stay silent: the count goes from 2 to 3 only through
    // the warning that follows.
    scheduler.advanceSeconds(MemoryPressureMonitor::pollSeconds);
    write(QStringLiteral("memory"), pressureText(15, 0));
    scheduler.advanceSeconds(MemoryPressureMonitor::pollSeconds);
    EXPECT_EQ(reports.count(), 3);
}

} // namespace
