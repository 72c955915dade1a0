/*
 * Checks the messenger that passes a text to a paired phone over D-Bus, with a Python script
 * playing the daemon on a private bus. A test starts the script with or without a phone, and the
 * messenger reaches it through the bus's client connection. What the script was asked to send
 * comes back through a file of JSON lines, which sent() reads. The messenger may be built before
 * the daemon exists and must answer properly in either state.
 */
#include "PrivateBus.h"
#include "TestSupport.h"
#include "platform/phone/KdeConnectPhoneMessenger.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnectionInterface>

using namespace Qt::StringLiterals;

namespace {

// The system's interpreter: it is the one the D-Bus bindings were installed for.
QString python()
{
    return QFile::exists(u"/usr/bin/python3"_s) ? u"/usr/bin/python3"_s : u"python3"_s;
}

class KdeConnectPhoneMessengerTest : public ::testing::Test
{
protected:
    // Ends the daemon before the members are destroyed, so that it no longer uses the bus and the
    // folder when those go.
    void TearDown() override
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    // The stand-in daemon on the private bus, once it owns its name.
    void startDaemon(bool withPhone)
    {
        // The macro is a string literal joined to the path at compile time; the empty u"" in front
        // makes the whole a UTF-16 literal.
        QStringList arguments{u"" MIRVO_SOURCE_DIR
                              "/tests/platform/phone/fake_kdeconnect_daemon.py"_s,
                              u"--address"_s, bus.address(), u"--record"_s, recordPath()};
        if (!withPhone)
            arguments.append(u"--no-phone"_s);
        // The script's error output goes to the test's own, so a Python failure can be read in the
        // test log.
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start(python(), arguments);
        ASSERT_TRUE(m_daemon.waitForStarted(5000));
        // Also stops waiting when the process has ended, so a script that fails at start-up is
        // reported by the next check without sitting out the timeout.
        ASSERT_TRUE(processEventsUntil([this] {
            return bus.client().interface()->isServiceRegistered(
                       QLatin1String(KdeConnectPhoneMessenger::service)) ||
                   m_daemon.state() == QProcess::NotRunning;
        }));
        ASSERT_EQ(m_daemon.state(), QProcess::Running) << "the stand-in daemon did not start";
    }

    QString recordPath() const { return dir.filePath(u"sent.jsonl"_s); }

    // One object per line; the empty piece after the last line break is skipped. A file that
    // cannot be opened, as when nothing was recorded, gives an empty list.
    QList<QJsonObject> sent() const
    {
        QFile file(recordPath());
        QList<QJsonObject> messages;
        if (!file.open(QIODevice::ReadOnly))
            return messages;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                messages.append(QJsonDocument::fromJson(line).object());
        }
        return messages;
    }

    PrivateBus bus;
    QTemporaryDir dir;
    QProcess m_daemon;
};

} // namespace

TEST_F(KdeConnectPhoneMessengerTest, APairedPhoneSendsTheTextToTheNumber)
{
    ASSERT_TRUE(bus.isRunning());
    startDaemon(true);
    KdeConnectPhoneMessenger messenger(bus.client());
    EXPECT_EQ(messenger.reachablePhone(), u"a1b2c3d4_phone");
    EXPECT_TRUE(messenger.isAvailable());

    // Line breaks, brackets and letters outside ASCII have to pass through the bus and the JSON
    // record unchanged.
    const QString text = u"Note Title: Plan\n\n[x] done\n\nÜber ✓"_s;
    EXPECT_EQ(messenger.send(u"+1 555 123 4567"_s, text), PhoneMessenger::Outcome::Sent);
    // Read straight after send() without waiting, so the record has to be complete by the time
    // Sent is returned.
    const QList<QJsonObject> messages = sent();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().value(u"text"_s).toString(), text);
    EXPECT_EQ(messages.first().value(u"addresses"_s).toVariant().toStringList(),
              QStringList{u"+1 555 123 4567"_s});
}

TEST_F(KdeConnectPhoneMessengerTest, NoReachablePhoneOrNoDaemonIsNotAvailable)
{
    ASSERT_TRUE(bus.isRunning());
    KdeConnectPhoneMessenger messenger(bus.client());
    EXPECT_FALSE(messenger.isAvailable());
    EXPECT_EQ(messenger.send(u"5551234567"_s, u"hello"_s), PhoneMessenger::Outcome::NotAvailable);

    // The same messenger is asked again now that the daemon is there but has no phone, so an
    // answer from before must not be what decides.
    startDaemon(false);
    EXPECT_FALSE(messenger.isAvailable());
    EXPECT_EQ(messenger.send(u"5551234567"_s, u"hello"_s), PhoneMessenger::Outcome::NotAvailable);
    EXPECT_TRUE(sent().isEmpty());
}
