#pragma once

#include <QtCore/QProcess>
#include <QtCore/QTemporaryFile>
#include <QtCore/QUuid>
#include <QtDBus/QDBusConnection>
#include <optional>

// A D-Bus daemon of the test's own, so services can be played on it without the desktop's.
// Two connections: `client` for the code under test, `server` for the service's stand-in.
class PrivateBus
{
public:
    // Whether the bus starts the services installed on the machine when asked for them, as a
    // session bus does; a bare bus knows only the services the test puts on it.
    enum class Activation { installedServices, none };

    explicit PrivateBus(Activation activation = Activation::installedServices)
    {
        QStringList arguments{QStringLiteral("--nofork"), QStringLiteral("--print-address=1")};
        if (activation == Activation::none && m_config.open()) {
            m_config.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                           "<auth>EXTERNAL</auth><policy context=\"default\">"
                           "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
            m_config.flush();
            arguments << QStringLiteral("--config-file=") + m_config.fileName();
        } else {
            arguments << QStringLiteral("--session");
        }
        m_daemon.start(QStringLiteral("dbus-daemon"), arguments);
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

    QTemporaryFile m_config;
    QProcess m_daemon;
    QString m_address;
    std::optional<QDBusConnection> m_client;
    std::optional<QDBusConnection> m_server;
};
