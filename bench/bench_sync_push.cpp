// Pushing 1,000 new small notes to a local sync server (pouchdb-server from .deps, started
// here on 127.0.0.1): the wall time until every note is confirmed, and the longest single turn
// of the main thread's loop meanwhile (the stall a user would feel).
#include "BenchNoteStore.h"
#include "sync/CloudAccount.h"
#include "sync/CouchCloudDatabase.h"
#include "sync/SyncEngine.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QTcpServer>
#include <benchmark/benchmark.h>

namespace {

int adminRequest(QNetworkAccessManager &network, const QUrl &url, const QByteArray &method,
                 const QByteArray &body = {})
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Basic " + QByteArray("admin:admin-secret").toBase64());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void BM_PushThousandNotes(benchmark::State &state)
{
    const QString program =
        QStringLiteral(MIRVO_SOURCE_DIR "/.deps/sync-server/node_modules/.bin/pouchdb-server");
    QTemporaryDir folder;
    QTcpServer probe;
    if (!QFileInfo(program).isExecutable() || !probe.listen(QHostAddress::LocalHost, 0)) {
        state.SkipWithError("pouchdb-server is not installed (scripts/install-deps.sh)");
        return;
    }
    const quint16 port = probe.serverPort();
    probe.close();
    QFile config(folder.filePath(u"config.json"_qs));
    config.open(QIODevice::WriteOnly);
    config.write(R"({"admins": {"admin": "admin-secret"}})");
    config.close();
    QProcess server;
    server.setWorkingDirectory(folder.path());
    server.start(program, {u"--in-memory"_qs, u"--no-stdout-logs"_qs, u"-o"_qs, u"127.0.0.1"_qs,
                           u"-p"_qs, QString::number(port), u"-c"_qs, config.fileName(), u"-d"_qs,
                           folder.path()});
    const QUrl base(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QNetworkAccessManager network;
    QElapsedTimer waiting;
    waiting.start();
    while (adminRequest(network, base, "GET") != 200 && waiting.elapsed() < 60000)
        QThread::msleep(100);
    const QString database = CouchCloudDatabase::zoneDatabaseName(u"bench"_qs);
    adminRequest(network, base.resolved(QUrl(u"_users/org.couchdb.user:bench"_qs)), "PUT",
                 R"({"name": "bench", "password": "bench-password", "roles": [], "type": "user"})");
    adminRequest(network, base.resolved(QUrl(database)), "PUT");

    for (auto _ : state) {
        BenchNoteStore bench;
        if (!bench.start({})) {
            state.SkipWithError("no store");
            return;
        }
        bench.defaults.setValue<qint64>(SyncEngine::convergenceGateVersionKey, 5);
        bench.defaults.setValue<bool>(SyncEngine::didInitialSeedKey, true);
        bench.defaults.remove(SyncEngine::replacementPendingKey);
        CloudAccountStore accounts{bench.defaults, bench.keychain};
        CouchCloudDatabase cloud{
            [base] { return CloudAccount{base, u"bench"_qs, u"bench-password"_qs}; }};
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
        services.stagingRoot = bench.dir.filePath(u"staging"_qs);
        SyncEngine engine(std::move(services));
        bench.store->setCloudSync(&engine);
        engine.start(false);

        for (int i = 0; i < 1000; ++i)
            bench.store->createNote(Rect(100, 100, 240, 200));
        QElapsedTimer total, turn;
        total.start();
        qint64 longestTurnNs = 0;
        while (!bench.store->syncBookkeeping().dirtyNoteIDs.isEmpty() && total.elapsed() < 120000) {
            turn.start();
            bench.scheduler.advanceSeconds(0.05);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longestTurnNs = std::max(longestTurnNs, turn.nsecsElapsed());
        }
        state.counters["push_s"] = double(total.elapsed()) / 1000.0;
        state.counters["longest_stall_ms"] = double(longestTurnNs) / 1e6;
        state.counters["left_dirty"] = double(bench.store->syncBookkeeping().dirtyNoteIDs.size());
        bench.store->setCloudSync(nullptr);
    }
    server.kill();
    server.waitForFinished(5000);
}
BENCHMARK(BM_PushThousandNotes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
