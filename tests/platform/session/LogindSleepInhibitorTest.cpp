#include "PrivateBus.h"
#include "TestSupport.h"
#include "platform/session/LogindSleepInhibitor.h"

#include <QtDBus/QDBusUnixFileDescriptor>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// logind's Inhibit on the test's own bus: it hands out the writing end of a pipe and keeps the
// reading end, which reads the end of the file once every copy of the lock is closed.
class FakeInhibitingManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~FakeInhibitingManager() override
    {
        for (const int end : std::as_const(readEnds))
            ::close(end);
    }

    // Whether the lock handed out last is still held by someone.
    bool lastLockHeld() const
    {
        pollfd watched{readEnds.last(), POLLIN, 0};
        return ::poll(&watched, 1, 0) == 0;
    }

    QStringList asked;
    QList<int> readEnds;

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode)
    {
        asked = {what, who, why, mode};
        int ends[2];
        if (::pipe(ends) != 0)
            return {};
        readEnds.append(ends[0]);
        QDBusUnixFileDescriptor lock(ends[1]);
        ::close(ends[1]);
        return lock;
    }
};

} // namespace

TEST(LogindSleepInhibitorTest, HoldsLogindsLockWhileHeldAndClosesItOnRelease)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    FakeInhibitingManager manager;
    ASSERT_TRUE(bus.server().registerService(u"org.freedesktop.login1"_s));
    ASSERT_TRUE(bus.server().registerObject(u"/org/freedesktop/login1"_s, &manager,
                                            QDBusConnection::ExportAllSlots));
    LogindSleepInhibitor inhibitor(bus.client());
    EXPECT_FALSE(inhibitor.isHeld());

    inhibitor.hold(u"Recording a Mirvo voice memo"_s);
    inhibitor.hold(u"twice holds once"_s);
    EXPECT_TRUE(inhibitor.isHeld());
    ASSERT_TRUE(processEventsUntil([&] { return !manager.readEnds.isEmpty(); }));
    EXPECT_EQ(manager.asked, (QStringList{u"sleep:idle"_s, u"Mirvo"_s,
                                          u"Recording a Mirvo voice memo"_s, u"block"_s}));
    // The answer carries the lock to the inhibitor, which keeps it open.
    ASSERT_TRUE(processEventsUntil([&] { return manager.lastLockHeld(); }));
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(manager.lastLockHeld()) << "held while recording";
    EXPECT_EQ(manager.readEnds.size(), 1);

    inhibitor.release();
    EXPECT_FALSE(inhibitor.isHeld());
    EXPECT_TRUE(processEventsUntil([&] { return !manager.lastLockHeld(); })) << "released";

    // A release before logind answers closes the lock as it arrives.
    inhibitor.hold(u"again"_s);
    inhibitor.release();
    ASSERT_TRUE(processEventsUntil([&] { return manager.readEnds.size() == 2; }));
    EXPECT_TRUE(processEventsUntil([&] { return !manager.lastLockHeld(); }));
}

#include "LogindSleepInhibitorTest.moc"
