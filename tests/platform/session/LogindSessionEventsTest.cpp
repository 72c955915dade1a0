/*
 * Plays logind on a private D-Bus and checks which of its signals LogindSessionEvents passes on.
 * The fake has to be registered before the events object is made, and a test then waits in
 * answered() until availability is known. After that it sends signals through FakeLogind and
 * counts the resulting Qt signals with spies. Some of the signals sent must have no effect, so the
 * exact counts matter as much as the arrivals.
 */
#include "PrivateBus.h"
#include "TestSupport.h"
#include "platform/session/LogindSessionEvents.h"

#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The object path that goes with session id "1": logind writes a leading digit as an underscore
// and its hexadecimal ASCII code, and "1" is 0x31.
const QString sessionPath = u"/org/freedesktop/login1/session/_31"_s;

// The caller's session as logind names it: "auto" answers its id, the manager its own path.
class FakeAutoSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(QString Id READ id)

public:
    QString id() const { return u"1"_s; }
};

class FakeLoginManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public Q_SLOTS:
    // An id other than "1" leads to a different path. Code that asked with the wrong id would then
    // listen to the wrong session and miss the signals sent to sessionPath.
    QDBusObjectPath GetSession(const QString &id)
    {
        return QDBusObjectPath(id == u"1" ? sessionPath : u"/org/freedesktop/login1/session/x"_s);
    }
};

// logind on the test's own bus, with or without a session for the caller.
struct FakeLogind
{
    // Without a session only the service name is taken and no object is exported, so logind seems
    // present while calls about a session fail. The flag ends up true only if each registration
    // that was tried succeeded.
    explicit FakeLogind(PrivateBus &bus, bool withSession) : bus(bus)
    {
        registered = bus.server().registerService(u"org.freedesktop.login1"_s);
        if (withSession)
            registered =
                registered &&
                bus.server().registerObject(u"/org/freedesktop/login1/session/auto"_s, &session,
                                            QDBusConnection::ExportAllProperties) &&
                bus.server().registerObject(u"/org/freedesktop/login1"_s, &manager,
                                            QDBusConnection::ExportAllSlots);
    }

    void send(const QString &path, const QString &interface, const QString &name,
              const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
        signal.setArguments(arguments);
        bus.server().send(signal);
    }
    // Logind sends this signal twice around a sleep: true before going down, false after waking.
    void sleep(bool goingToSleep)
    {
        send(u"/org/freedesktop/login1"_s, u"org.freedesktop.login1.Manager"_s,
             u"PrepareForSleep"_s, {goingToSleep});
    }
    // The interface is a parameter because the standard PropertiesChanged signal names the
    // interface whose property changed, and a listener has to check it.
    void activeChanged(const QString &interface, bool active)
    {
        send(sessionPath, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s,
             {interface, QVariantMap{{u"Active"_s, active}}, QStringList()});
    }

    PrivateBus &bus;
    FakeAutoSession session;
    FakeLoginManager manager;
    bool registered = false;
};

// Waits for the one announcement and compares its value with isAvailable(). Call it right after
// construction, before events run, or the announcement is over before the spy listens. The size
// check comes first, so first() is not reached on an empty spy.
bool answered(LogindSessionEvents &events)
{
    QSignalSpy known(&events, &SessionEvents::availabilityKnown);
    return processEventsUntil([&] { return known.size() == 1; }) &&
           known.first().first().toBool() == events.isAvailable();
}

} // namespace

TEST(LogindSessionEventsTest, WithoutLogindNothingIsAvailable)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    LogindSessionEvents events(bus.client());
    EXPECT_FALSE(events.isAvailable()) << "unknown until the bus has answered";
    ASSERT_TRUE(answered(events));
    EXPECT_FALSE(events.isAvailable());
}

TEST(LogindSessionEventsTest, ReportsWakingUnlockingAndTheSessionTurningActive)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    FakeLogind logind(bus, true);
    ASSERT_TRUE(logind.registered);
    LogindSessionEvents events(bus.client());
    ASSERT_TRUE(answered(events));
    ASSERT_TRUE(events.isAvailable());
    // The spies start once availability is known, so they count only what the signals below cause.
    QSignalSpy woke(&events, &SessionEvents::didWake);
    QSignalSpy screens(&events, &SessionEvents::screensDidWake);
    QSignalSpy active(&events, &SessionEvents::sessionDidBecomeActive);

    // Going to sleep must not count as waking; of this pair only the second may reach didWake.
    logind.sleep(true);
    logind.sleep(false);
    logind.send(sessionPath, u"org.freedesktop.login1.Session"_s, u"Lock"_s, {});
    logind.send(sessionPath, u"org.freedesktop.login1.Session"_s, u"Unlock"_s, {});
    // Another session's unlock is not ours.
    logind.send(u"/org/freedesktop/login1/session/x"_s, u"org.freedesktop.login1.Session"_s,
                u"Unlock"_s, {});
    // Turning inactive must not be reported, nor the same property on the User interface two lines
    // down. Only the change to true on the Session interface counts.
    logind.activeChanged(u"org.freedesktop.login1.Session"_s, false);
    logind.activeChanged(u"org.freedesktop.login1.Session"_s, true);
    logind.activeChanged(u"org.freedesktop.login1.User"_s, true);
    ASSERT_TRUE(processEventsUntil(
        [&] { return woke.size() == 1 && screens.size() == 1 && active.size() == 1; }));
    // Whatever was still on its way has arrived once a later round trip has.
    logind.sleep(false);
    ASSERT_TRUE(processEventsUntil([&] { return woke.size() == 2; }));
    // Still one each, so Lock, the other session's Unlock, the inactive change and the User
    // interface raised nothing.
    EXPECT_EQ(screens.size(), 1);
    EXPECT_EQ(active.size(), 1);
}

TEST(LogindSessionEventsTest, WithoutASessionOnlyWakingIsReported)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    FakeLogind logind(bus, false);
    ASSERT_TRUE(logind.registered);
    LogindSessionEvents events(bus.client());
    ASSERT_TRUE(answered(events));
    // Waking is announced by the manager and not by a session, so logind's presence is enough to
    // be available.
    EXPECT_TRUE(events.isAvailable());
    QSignalSpy woke(&events, &SessionEvents::didWake);
    logind.sleep(false);
    EXPECT_TRUE(processEventsUntil([&] { return woke.size() == 1; }));
}

#include "LogindSessionEventsTest.moc"
