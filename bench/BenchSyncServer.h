/*
 * Runs a local sync server as a child process and joins a sync engine to it. The server's
 * constructor blocks while it starts the process, waits for an answer and creates the user and
 * database, and isReady() reports whether that succeeded. The computer then wires an engine to the
 * bench's store, defaults, clock and keychain by pointer. The bench must therefore be started
 * before the computer is made, and must outlive it.
 */
#pragma once

#include "BenchNoteStore.h"
#include "sync/CloudAccount.h"
#include "sync/CouchCloudDatabase.h"
#include "sync/SyncEngine.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QTcpServer>

// The sync server scripts/install-deps.sh installs (pouchdb-server), in memory on a free
// 127.0.0.1 port, with the user "bench" and that user's database. Stopped when destroyed.
class BenchSyncServer
{
public:
    BenchSyncServer()
    {
        const QString program =
            QStringLiteral(MIRVO_SOURCE_DIR "/.deps/sync-server/node_modules/.bin/pouchdb-server");
        // Listening on port 0 lets the system choose a free port; the number is read before the
        // probe closes and leaves the port to the server.
        QTcpServer probe;
        // Returning here leaves m_ready false and base empty, with no process started.
        if (!QFileInfo(program).isExecutable() || !probe.listen(QHostAddress::LocalHost, 0))
            return;
        const quint16 port = probe.serverPort();
        probe.close();
        QFile config(m_folder.filePath(QStringLiteral("config.json")));
        config.open(QIODevice::WriteOnly);
        config.write(R"({"admins": {"admin": "admin-secret"}})");
        config.close();
        m_process.setWorkingDirectory(m_folder.path());
        m_process.start(program, {QStringLiteral("--in-memory"), QStringLiteral("--no-stdout-logs"),
                                  QStringLiteral("-o"), QStringLiteral("127.0.0.1"),
                                  QStringLiteral("-p"), QString::number(port), QStringLiteral("-c"),
                                  config.fileName(), QStringLiteral("-d"), m_folder.path()});
        base = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        QElapsedTimer waiting;
        waiting.start();
        // A server that is not listening yet yields status 0, so the request is repeated every 100
        // ms until it answers 200 or 60 seconds have gone by.
        while (adminRequest(base, "GET") != 200 && waiting.elapsed() < 60000)
            QThread::msleep(100);
        // CouchDB wants a user document's id to be "org.couchdb.user:" followed by the same name
        // as in its body.
        adminRequest(base.resolved(QUrl(QStringLiteral("_users/org.couchdb.user:bench"))), "PUT",
                     R"({"name": "bench", "password": "bench-password", "roles": [], "type": "user"})");
        // 201 means the database was created by this request. Any other status, including the 0
        // after a timed-out wait, leaves the server not ready.
        m_ready = adminRequest(base.resolved(QUrl(CouchCloudDatabase::zoneDatabaseName(
                                   QStringLiteral("bench")))),
                               "PUT") == 201;
    }
    ~BenchSyncServer()
    {
        // The wait reaps the killed process before its members go. m_folder is declared before
        // m_process, so the folder is removed after the process object is destroyed.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool isReady() const { return m_ready; }

    // Makes an asynchronous request synchronous by spinning a local event loop until the reply
    // finishes. Returns the HTTP status, or 0 when no HTTP response came.
    int adminRequest(const QUrl &url, const QByteArray &method, const QByteArray &body = {})
    {
        QNetworkRequest request(url);
        request.setRawHeader("Authorization", "Basic " + QByteArray("admin:admin-secret").toBase64());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Deletion is deferred to a later event loop pass, so the reply can still be read on the
        // next line.
        reply->deleteLater();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    QUrl base;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    QNetworkAccessManager m_network;
    bool m_ready = false;
};

// A computer syncing with that server as "bench": the engine over the bench store, converged
// and seeded already, so a start only pulls and pushes.
struct BenchSyncComputer
{
    BenchSyncComputer(BenchNoteStore &bench, const QUrl &base)
        : accounts(bench.defaults, bench.keychain),
          cloud([base] {
              return CloudAccount{base, QStringLiteral("bench"), QStringLiteral("bench-password")};
          })
    {
        // Set before the engine is created, so it finds this state whenever it first reads the
        // defaults.
        bench.defaults.setValue<qint64>(SyncEngine::convergenceGateVersionKey, 5);
        bench.defaults.setValue<bool>(SyncEngine::didInitialSeedKey, true);
        bench.defaults.remove(SyncEngine::replacementPendingKey);
        SyncEngine::Services services;
        services.store = bench.store.get();
        services.defaults = &bench.defaults;
        services.scheduler = &bench.scheduler;
        services.database = &cloud;
        services.accounts = &accounts;
        services.keychain = &bench.keychain;
        services.availability = [] { return true; };
        services.flushLiveEdits = [&bench] { return bench.store->flushPendingSaves(); };
        services.recordBreadcrumb = [](const QString &) {};
        services.isComposingText = [] { return false; };
        services.stagingRoot = bench.dir.filePath(QStringLiteral("staging"));
        engine = std::make_unique<SyncEngine>(std::move(services));
        bench.store->setCloudSync(engine.get());
        m_store = bench.store.get();
    }
    // Runs before the members are destroyed, so the store lets go of the engine while it still
    // exists.
    ~BenchSyncComputer() { m_store->setCloudSync(nullptr); }

    CloudAccountStore accounts;
    CouchCloudDatabase cloud;
    std::unique_ptr<SyncEngine> engine;

private:
    NoteStore *m_store = nullptr;
};
