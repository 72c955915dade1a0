/*
 * Runs a real sync server as a child process for tests that need true HTTP traffic. The
 * constructor does the whole start and blocks until the server answers or has failed; a failure is
 * kept as text in `problem()`, which callers have to check before they use the server. Set-up
 * calls go through `request()`, which waits for its reply in a local event loop, so they read as
 * plain sequential code.
 */
#pragma once

#include "TestSupport.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QTcpServer>

// pouchdb-server (installed by scripts/install-deps.sh) on a free 127.0.0.1 port with an admin,
// kept in memory over a fresh folder. Users and their databases are made as the admin, as a
// server operator would.
class SyncServer
{
public:
    // The name and password are used twice, in the server's config file and in the header
    // `request()` sends, and the two must agree.
    static constexpr auto adminName = "admin";
    static constexpr auto adminPassword = "admin-secret";

    SyncServer()
    {
        const QString program =
            QStringLiteral(MIRVO_SOURCE_DIR "/.deps/sync-server/node_modules/.bin/pouchdb-server");
        if (!QFileInfo(program).isExecutable() || !m_folder.isValid()) {
            m_problem = QStringLiteral("pouchdb-server is not installed "
                                       "(scripts/install-deps.sh installs it)");
            return;
        }
        // Listening on port 0 makes the system choose a free port. The number has to be read
        // before `close()`, since a closed QTcpServer reports port 0, and the probe must let go of
        // it before the server can bind it.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            m_problem = QStringLiteral("no free port on 127.0.0.1");
            return;
        }
        m_port = probe.serverPort();
        probe.close();
        const QString config = m_folder.filePath(QStringLiteral("config.json"));
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(QJsonObject{
                                     {QStringLiteral("admins"),
                                      QJsonObject{{QString::fromLatin1(adminName),
                                                   QString::fromLatin1(adminPassword)}}},
                                     {QStringLiteral("log"),
                                      QJsonObject{{QStringLiteral("file"),
                                                   m_folder.filePath(QStringLiteral("log.txt"))}}},
                                 })
                       .toJson());
        // Closing flushes the JSON to disk before the child process reads it.
        file.close();
        m_process.setWorkingDirectory(m_folder.path());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, {QStringLiteral("--in-memory"), QStringLiteral("--no-stdout-logs"),
                                  QStringLiteral("-o"), QStringLiteral("127.0.0.1"),
                                  QStringLiteral("-p"), QString::number(m_port),
                                  QStringLiteral("-c"), config, QStringLiteral("-d"),
                                  m_folder.path()});
        if (!m_process.waitForStarted(10000)) {
            m_problem = QStringLiteral("pouchdb-server did not start: ") + m_process.errorString();
            return;
        }
        // Polls until the root page answers 200. The process state is tested first, so a server
        // that exits early ends the wait at once and not after the full minute.
        const bool answers = processEventsUntil(
            [this] { return m_process.state() != QProcess::Running || request("GET", "/").first == 200; },
            60000);
        // `answers` is also true when the process has exited, so its state is checked again here.
        // The merged channels put its error output into the message.
        if (!answers || m_process.state() != QProcess::Running)
            m_problem = QStringLiteral("pouchdb-server did not answer: ") +
                        QString::fromLocal8Bit(m_process.readAll());
    }
    ~SyncServer()
    {
        // Waiting after the kill makes sure the process is gone before `m_folder`, declared first
        // and so destroyed last, removes the directory it works in. If nothing was started, both
        // calls return at once.
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Empty when the server runs.
    const QString &problem() const { return m_problem; }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port)); }

    // A user and a database only that user may use, named as the engine names it.
    void addUser(const QString &name, const QString &password, const QString &database)
    {
        const QByteArray user =
            QJsonDocument(QJsonObject{{QStringLiteral("name"), name},
                                      {QStringLiteral("password"), password},
                                      {QStringLiteral("roles"), QJsonArray()},
                                      {QStringLiteral("type"), QStringLiteral("user")}})
                .toJson();
        request("PUT", "/_users/org.couchdb.user:" + name.toUtf8(), user);
        request("PUT", "/" + database.toUtf8());
        // Naming one member closes the database to other ordinary users; an empty member list
        // would leave it open to them. This comes after the PUT that creates the database it
        // belongs to.
        const QByteArray security =
            QJsonDocument(QJsonObject{
                              {QStringLiteral("members"),
                               QJsonObject{{QStringLiteral("names"), QJsonArray{name}},
                                           {QStringLiteral("roles"), QJsonArray()}}}})
                .toJson();
        request("PUT", "/" + database.toUtf8() + "/_security", security);
    }

    // As the admin: the status and the body.
    std::pair<int, QByteArray> request(const QByteArray &method, const QByteArray &path,
                                       const QByteArray &body = {})
    {
        QNetworkRequest request(url().resolved(QUrl(QString::fromUtf8(path))));
        request.setRawHeader("Authorization",
                             "Basic " + QByteArray(QByteArray(adminName) + ':' + adminPassword)
                                            .toBase64());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setTransferTimeout(10000);
        QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
        // The loop ends on `finished`, which is also emitted on an error or when the transfer
        // timeout of 10 s aborts the request. Without an HTTP answer the status attribute is unset
        // and becomes 0, which the start-up poll takes as not ready yet.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Deletion waits for a later turn of the event loop, so the reply can still be read below.
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll()};
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_problem;
    QNetworkAccessManager m_network;
};
