#pragma once

#include "PrivateBus.h"
#include "TestSupport.h"

#include <QtCore/QDebug>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <signal.h>

// gnome-keyring on a bus of its own, with an unlocked login keyring in a temporary home; the
// test process's keyring calls go to it. The Secret Service library keeps its first bus for the
// whole process: one keyring per test program, made before the first keyring call.
class PrivateKeyring
{
public:
    PrivateKeyring()
    {
        using namespace Qt::StringLiterals;
        if (!m_bus.isRunning() || !m_home.isValid())
            return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address());
        environment.insert(u"HOME"_s, m_home.path());
        environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.path());
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start(u"gnome-keyring-daemon"_s,
                       {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        if (!m_daemon.waitForStarted(5000))
            return;
        // A daemon that ends before the test lets it go says why, or the next request only
        // learns that nothing answers.
        QObject::connect(&m_daemon, &QProcess::finished, [this](int code, QProcess::ExitStatus) {
            if (!m_ending)
                qWarning().noquote() << "gnome-keyring-daemon ended early with" << code << ":"
                                     << m_daemon.readAllStandardError();
        });
        m_daemon.write("test-password");
        m_daemon.closeWriteChannel();
        // A loaded machine may take many seconds to start it; one that ends is waited for no
        // longer.
        processEventsUntil(
            [this] { return m_daemon.state() != QProcess::Running || answersWithLoginKeyring(); },
            60000);
        m_running = m_daemon.state() == QProcess::Running && answersWithLoginKeyring();
        if (m_running) {
            m_desktopBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        }
    }
    ~PrivateKeyring()
    {
        m_ending = true;
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
        if (!m_running)
            return;
        if (m_desktopBus.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_desktopBus);
    }

    bool isRunning() const { return m_running; }

    // Stopped, the daemon keeps its name on the bus and answers nothing: requests wait, as they
    // do for a keyring that hangs, until it goes on.
    bool stop() { return signal(SIGSTOP); }
    bool goOn() { return signal(SIGCONT); }

private:
    // Ready once it answers a request, with the unlocked login keyring as its default: what the
    // tests ask of it, not only its name on the bus.
    bool answersWithLoginKeyring()
    {
        using namespace Qt::StringLiterals;
        QDBusMessage call = QDBusMessage::createMethodCall(
            u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s,
            u"org.freedesktop.Secret.Service"_s, u"ReadAlias"_s);
        call << u"default"_s;
        // Not started by the bus on the way: a second daemon would contend for the name.
        call.setAutoStartService(false);
        const QDBusMessage reply = m_bus.client().call(call, QDBus::Block, 2000);
        return reply.type() == QDBusMessage::ReplyMessage &&
               reply.arguments().value(0).value<QDBusObjectPath>().path() != u"/"_s;
    }
    bool signal(int number)
    {
        return m_running && ::kill(pid_t(m_daemon.processId()), number) == 0;
    }

    PrivateBus m_bus;
    QTemporaryDir m_home;
    QProcess m_daemon;
    QByteArray m_desktopBus;
    bool m_running = false;
    bool m_ending = false;
};
