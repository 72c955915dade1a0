#include "PrivateBus.h"
#include "TestSupport.h"
#include "platform/time/LogindSleepMonitor.h"

#include <QtDBus/QDBusMessage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LogindSleepMonitorTest, ReportsWakingButNotGoingToSleep)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";

    EXPECT_FALSE(LogindSleepMonitor(bus.client()).isAvailable()) << "no logind on this bus yet";

    ASSERT_TRUE(bus.server().registerService(u"org.freedesktop.login1"_s));
    LogindSleepMonitor monitor(bus.client());
    ASSERT_TRUE(monitor.isAvailable());
    QSignalSpy woke(&monitor, &SystemSleepMonitor::didWake);
    for (const bool goingToSleep : {true, false}) {
        QDBusMessage signal =
            QDBusMessage::createSignal(u"/org/freedesktop/login1"_s,
                                       u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s);
        signal << goingToSleep;
        bus.server().send(signal);
    }
    ASSERT_TRUE(processEventsUntil([&] { return woke.size() == 1; }));
    QTest::qWait(20);
    EXPECT_EQ(woke.size(), 1);
}
