// Pushing 1,000 new small notes to a local sync server (pouchdb-server from .deps, started
// here on 127.0.0.1): the wall time until every note is confirmed, and the longest single turn
// of the main thread's loop meanwhile (the stall a user would feel). The engine's start, with
// the process's first request to the server, has settled before the notes are made; its own
// longest turn is reported apart.
#include "BenchSyncServer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <functional>
#include <benchmark/benchmark.h>

namespace {

void BM_PushThousandNotes(benchmark::State &state)
{
    BenchSyncServer server;
    if (!server.isReady()) {
        state.SkipWithError("pouchdb-server is not installed (scripts/install-deps.sh)");
        return;
    }
    const QUrl base = server.base;

    for (auto _ : state) {
        BenchNoteStore bench;
        if (!bench.start({})) {
            state.SkipWithError("no store");
            return;
        }
        BenchSyncComputer computer(bench, base);
        SyncEngine &engine = *computer.engine;
        // The longest turn of the loop until `done`, or of two minutes.
        auto longestTurnUntil = [&](const std::function<bool()> &done) {
            QElapsedTimer total, turn;
            total.start();
            qint64 longestTurnNs = 0;
            while (!done() && total.elapsed() < 120000) {
                turn.start();
                bench.scheduler.advanceSeconds(0.05);
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                longestTurnNs = std::max(longestTurnNs, turn.nsecsElapsed());
            }
            return double(longestTurnNs) / 1e6;
        };
        const SyncPassHandle started = engine.start(false);
        state.counters["start_stall_ms"] =
            longestTurnUntil([&] { return !started || started->isFinished(); });

        for (int i = 0; i < 1000; ++i)
            bench.store->createNote(Rect(100, 100, 240, 200));
        QElapsedTimer total;
        total.start();
        state.counters["longest_stall_ms"] =
            longestTurnUntil([&] { return bench.store->syncBookkeeping().dirtyNoteIDs.isEmpty(); });
        state.counters["push_s"] = double(total.elapsed()) / 1000.0;
        state.counters["left_dirty"] = double(bench.store->syncBookkeeping().dirtyNoteIDs.size());
    }
}
BENCHMARK(BM_PushThousandNotes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
