/*
 * Checks, on a private message bus, that the monitor first finds out in the background whether
 * logind is there, and then turns its PrepareForSleep signals into willSleep and didWake. The bus
 * has two ends here: the server connection plays logind by taking its name and sending signals,
 * and the client connection is the one the monitor listens on. Where no bus daemon runs, the tests
 * are skipped.
 */
#include "PrivateBus.h"
#include "TestSupport.h"
#include "platform/time/LogindSleepMonitor.h"

#include <QtDBus/QDBusMessage>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Waits for the monitor's answer, which comes from a worker thread on a later turn.
bool answered(LogindSleepMonitor &monitor)
{
    // The spy has to exist before any event is processed, or the answer could arrive unseen and
    // the wait would run out.
    QSignalSpy known(&monitor, &SystemSleepMonitor::availabilityKnown);
    return processEventsUntil([&] { return known.size() == 1; }) &&
           known.first().first().toBool() == monitor.isAvailable();
}

} // namespace

TEST(LogindSleepMonitorTest, ReportsGoingToSleepAndWakingInTurn)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";

    LogindSleepMonitor without(bus.client());
    EXPECT_FALSE(without.isAvailable()) << "unknown until the bus has answered";
    ASSERT_TRUE(answered(without));
    EXPECT_FALSE(without.isAvailable()) << "no logind on this bus yet";

    ASSERT_TRUE(bus.server().registerService(u"org.freedesktop.login1"_s));
    LogindSleepMonitor monitor(bus.client());
    ASSERT_TRUE(answered(monitor));
    ASSERT_TRUE(monitor.isAvailable());
    QList<bool> heard;
    QObject::connect(&monitor, &SystemSleepMonitor::willSleep, [&heard] { heard.append(true); });
    QObject::connect(&monitor, &SystemSleepMonitor::didWake, [&heard] { heard.append(false); });
    for (const bool goingToSleep : {true, false}) {
        QDBusMessage signal =
            QDBusMessage::createSignal(u"/org/freedesktop/login1"_s,
                                       u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s);
        signal << goingToSleep;
        bus.server().send(signal);
    }
    // Waiting for the count alone, not for the right content, lets a wrong order fail on the list
    // itself: true stands for willSleep, false for didWake.
    ASSERT_TRUE(processEventsUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (QList<bool>{true, false}));
}

TEST(LogindSleepMonitorTest, AMonitorGoneBeforeItsAnswerIsNotTouched)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    ASSERT_TRUE(bus.server().registerService(u"org.freedesktop.login1"_s));
    // Deleted before any event is processed, so its answer cannot have been delivered yet.
    delete new LogindSleepMonitor(bus.client());
    // The next monitor's answer comes after the first one's would have.
    LogindSleepMonitor monitor(bus.client());
    EXPECT_TRUE(answered(monitor));
}
