#pragma once

#include <QtCore/QProcess>
#include <QtCore/QUuid>
#include <QtDBus/QDBusConnection>
#include <optional>

// A D-Bus daemon of the test's own, so services can be played on it without the desktop's.
// Two connections: `client` for the code under test, `server` for the service's stand-in.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_client = QDBusConnection::connectToBus(m_address, connectionName(u"client"));
        m_server = QDBusConnection::connectToBus(m_address, connectionName(u"server"));
    }

    ~PrivateBus()
    {
        if (m_client)
            QDBusConnection::disconnectFromBus(m_client->name());
        if (m_server)
            QDBusConnection::disconnectFromBus(m_server->name());
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    bool isRunning() const
    {
        return m_client && m_client->isConnected() && m_server->isConnected();
    }
    QDBusConnection &client() { return *m_client; }
    QDBusConnection &server() { return *m_server; }
    // For a stand-in that runs as a process of its own.
    QString address() const { return m_address; }

private:
    QString connectionName(QStringView role) const
    {
        return role + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    QProcess m_daemon;
    QString m_address;
    std::optional<QDBusConnection> m_client;
    std::optional<QDBusConnection> m_server;
};
