/*
 * Serves update feed fixtures from a local HTTPS server and changes two program-wide settings to
 * suit: the default TLS configuration and the application version. The constructor saves both
 * before changing them and the destructor puts them back, so lifetimes that overlap must end in
 * reverse order.
 */
#pragma once

#include "LocalHttpServer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>

// The update check's fixtures (tests/app/data/updates, made by its make-fixtures.sh) served
// over HTTPS on 127.0.0.1: the signed feeds at "/feed-newer.json" (9.0.0),
// "/feed-current.json" (0.1.0) and "/feed-forged.json", and the feed's public key. While it
// lives, the program trusts the server's certificate and runs as version 0.1.0.
class LocalUpdateFeed
{
public:
    static QByteArray fixture(const char *name)
    {
        QFile file(QStringLiteral(MIRVO_SOURCE_DIR "/tests/app/data/updates/") +
                   QLatin1String(name));
        // A file that cannot be opened reads as empty, so a missing fixture shows up later, as a
        // failed handshake or an empty feed.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    LocalUpdateFeed()
        : m_savedTls(QSslConfiguration::defaultConfiguration()),
          m_savedVersion(QCoreApplication::applicationVersion())
    {
        QSslConfiguration trusting = m_savedTls;
        // The server presents this same certificate, so adding it to the trusted ones lets clients
        // on the default configuration accept the connection.
        trusting.addCaCertificate(QSslCertificate(fixture("localhost.crt")));
        QSslConfiguration::setDefaultConfiguration(trusting);
        QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
        for (const char *feed : {"feed-newer.json", "feed-current.json", "feed-forged.json"})
            server.route(QByteArray("/") + feed, {200, fixture(feed), {}});
    }
    ~LocalUpdateFeed()
    {
        QSslConfiguration::setDefaultConfiguration(m_savedTls);
        QCoreApplication::setApplicationVersion(m_savedVersion);
    }
    LocalUpdateFeed(const LocalUpdateFeed &) = delete;
    LocalUpdateFeed &operator=(const LocalUpdateFeed &) = delete;

    QString url(const char *path) const { return QString::fromLatin1(server.url(path)); }
    // Trimmed, so a line break at the end of the file does not become part of the key.
    static QString publicKey() { return QString::fromLatin1(fixture("feed-public-key.txt").trimmed()); }

    // Built before the saved settings below it, which works because `serverTls()` is static and
    // reads no member.
    LocalHttpServer server{serverTls()};

private:
    static QSslConfiguration serverTls()
    {
        QSslConfiguration tls;
        tls.setLocalCertificate(QSslCertificate(fixture("localhost.crt")));
        tls.setPrivateKey(QSslKey(fixture("localhost.key"), QSsl::Rsa));
        // The server asks its clients for no certificate of their own.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        return tls;
    }

    QSslConfiguration m_savedTls;
    QString m_savedVersion;
};
