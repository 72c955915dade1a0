/*
 * Runs FreedesktopNotifications against a notification server played by the test on a private
 * D-Bus. Calls travel from the client connection over the bus to NotificationServer, which records
 * them and answers with ids, and signals go back the same way through emitFromServer. Everything
 * is asynchronous, so a test must let the event loop run before it looks at the result. A test
 * that expects answers has to call serveNotifications first.
 */
#include "PrivateBus.h"
#include "TestSupport.h"
#include "platform/desktop/FreedesktopNotifications.h"

#include <QtCore/QVariantMap>
#include <QtDBus/QDBusMessage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The desktop's notification server as the tests play it: keeps every call.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // The arguments of one Notify call that the tests look at; the program name, icon and timeout
    // are dropped.
    struct Shown
    {
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    QList<Shown> shown;
    QList<uint> closed;

public Q_SLOTS:
    uint Notify(const QString &, uint replacesId, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int)
    {
        shown.append({replacesId, summary, body, actions, hints});
        // A replacement keeps its id, and a new notification gets 100 plus the number of calls so
        // far. The call is already appended here, so the first one gets 101.
        return replacesId ? replacesId : uint(shown.size()) + 100;
    }
    void CloseNotification(uint id) { closed.append(id); }
};

class FreedesktopNotificationsTest : public ::testing::Test
{
protected:
    // Skipping here also keeps the test body from running.
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "no dbus-daemon";
    }

    bool serveNotifications()
    {
        // The object is registered before the name, so whoever sees the service appear can already
        // call it.
        return bus.server().registerObject(u"/org/freedesktop/Notifications"_s, &server,
                                           QDBusConnection::ExportAllSlots) &&
               bus.server().registerService(u"org.freedesktop.Notifications"_s);
    }

    // Sends a signal as the desktop would, from the connection that owns the service name.
    void emitFromServer(const QString &name, const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s,
                                                         u"org.freedesktop.Notifications"_s, name);
        signal.setArguments(arguments);
        bus.server().send(signal);
    }

    static DesktopNotification banner(const QString &key, const QString &title)
    {
        // In order: key, title, body, not silent, and the label of the action.
        return {key, title, u"Finished"_s, false, u"Open Note"_s};
    }

    PrivateBus bus;
    NotificationServer server;
};

TEST_F(FreedesktopNotificationsTest, ShowsReplacesWithdrawsAndReportsTheAction)
{
    ASSERT_TRUE(serveNotifications());
    FreedesktopNotifications notifications(bus.client());
    QSignalSpy invoked(&notifications, &DesktopNotifications::actionInvoked);

    notifications.show(banner(u"countdown-A"_s, u"Tea"_s));
    ASSERT_TRUE(processEventsUntil([&] { return server.shown.size() == 1; }));
    EXPECT_EQ(server.shown[0].replacesId, 0u);
    EXPECT_EQ(server.shown[0].summary, u"Tea");
    EXPECT_EQ(server.shown[0].body, u"Finished");
    // D-Bus actions are a flat list of key and label pairs; "default" is the key for clicking the
    // notification itself.
    EXPECT_EQ(server.shown[0].actions, (QStringList{u"default"_s, u"Open Note"_s}));
    EXPECT_FALSE(server.shown[0].hints.contains(u"suppress-sound"_s));

    // Once the desktop's id has come back, the same key again replaces the notification.
    QTest::qWait(100);
    DesktopNotification silent = banner(u"countdown-A"_s, u"Tea again"_s);
    silent.silent = true;
    notifications.show(silent);
    ASSERT_TRUE(processEventsUntil([&] { return server.shown.size() == 2; }));
    // 101 is the id the server gave to the first call, kept by the client under the key.
    EXPECT_EQ(server.shown[1].replacesId, 101u);
    EXPECT_EQ(server.shown[1].hints.value(u"suppress-sound"_s), QVariant(true));

    // The second answer is 101 again, because the server returns a replaced id unchanged.
    QTest::qWait(100);
    emitFromServer(u"ActionInvoked"_s, {101u, u"default"_s});
    emitFromServer(u"ActionInvoked"_s, {999u, u"default"_s}); // another program's
    ASSERT_TRUE(processEventsUntil([&] { return invoked.size() == 1; }));
    // The program hears its own key, not the desktop's number.
    EXPECT_EQ(invoked.first().first().toString(), u"countdown-A");

    notifications.withdraw(u"countdown-A"_s);
    ASSERT_TRUE(processEventsUntil([&] { return server.closed.size() == 1; }));
    // The withdrawal by key reaches the server as the id that key stands for.
    EXPECT_EQ(server.closed.first(), 101u);
}

TEST_F(FreedesktopNotificationsTest, ANotificationWithdrawnBeforeTheDesktopAnsweredIsClosed)
{
    ASSERT_TRUE(serveNotifications());
    FreedesktopNotifications notifications(bus.client());
    notifications.show(banner(u"countdown-B"_s, u"Tea"_s));
    // No event loop has run since show, so the id is not known yet. The close can only go out once
    // the answer brings 101.
    notifications.withdraw(u"countdown-B"_s);
    ASSERT_TRUE(processEventsUntil([&] { return server.closed.size() == 1; }));
    EXPECT_EQ(server.closed.first(), 101u);
}

TEST_F(FreedesktopNotificationsTest, WithoutAServiceShowingIsQuietlyDropped)
{
    // serveNotifications is left out on purpose, so no one on the bus owns the service name.
    FreedesktopNotifications notifications(bus.client());
    notifications.show(banner(u"countdown-C"_s, u"Tea"_s));
    notifications.withdraw(u"countdown-C"_s);
    // Nothing to wait for but the error reply; the test is that nothing breaks.
    QTest::qWait(50);
    EXPECT_TRUE(server.shown.isEmpty());
}

#include "FreedesktopNotificationsTest.moc"
