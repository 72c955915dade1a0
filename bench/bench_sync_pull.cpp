// A first pull of 2,000 and of 10,000 notes from a local sync server (pouchdb-server from .deps,
// started here on 127.0.0.1) into an empty store: the wall time from the engine's start until
// every note is in the store and saved, the peak resident memory of the pull alone (the peak is
// reset after seeding the server), the size of the notes file it made, and the memory the pull
// may take at most: 1.5 times that size and 100 MB.
#include "BenchSyncServer.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "sync/NoteCloudCodec.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// Starts the peak resident size afresh from what the process holds now.
void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The peak resident size of this process so far, in megabytes.
double peakResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Another computer's notes, saved straight to the server in slices.
bool seedServer(const QUrl &base, BenchNoteStore &elsewhere, int noteCount)
{
    BenchSyncComputer writer(elsewhere, base);
    QList<CloudRecord> records;
    for (int i = 0; i < noteCount; ++i) {
        NoteRecord note;
        note.id = Identifier::make();
        note.title = QStringLiteral("Note %1").arg(i);
        note.text = QStringLiteral("Groceries: milk, eggs, bread and a few words more, %1").arg(i);
        note.modifiedAt = Date(699999000 + i);
        note.contentEditedAt = note.modifiedAt;
        auto record = NoteCloudCodec::encodeNote(note, elsewhere.crypto, elsewhere.dir.path());
        if (!record)
            return false;
        records.append(*record);
    }
    for (qsizetype start = 0; start < records.size(); start += 200) {
        std::optional<bool> saved;
        writer.cloud.saveRecords(records.mid(start, 200), [&](const auto &outcome) {
            saved = outcome && outcome->failures.isEmpty();
        });
        while (!saved)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!*saved)
            return false;
    }
    return true;
}

void BM_FirstPull(benchmark::State &state)
{
    const int noteCount = int(state.range(0));
    BenchSyncServer server;
    BenchNoteStore elsewhere;
    if (!server.isReady() || !elsewhere.start({})) {
        state.SkipWithError("pouchdb-server is not installed (scripts/install-deps.sh)");
        return;
    }
    if (!seedServer(server.base, elsewhere, noteCount)) {
        state.SkipWithError("the server refused the notes");
        return;
    }
    for (auto _ : state) {
        BenchNoteStore bench;
        if (!bench.start({})) {
            state.SkipWithError("no store");
            return;
        }
        // What the seeding freed goes back first, so that the figure before is the pull's start.
        malloc_trim(0);
        resetPeakResident();
        const double memoryBefore = peakResidentMegabytes();
        BenchSyncComputer computer(bench, server.base);
        QElapsedTimer total;
        total.start();
        computer.engine->start(false);
        while ((bench.store->notes().size() < noteCount || computer.engine->isSyncing()) &&
               total.elapsed() < 300000) {
            bench.scheduler.advanceSeconds(0.05);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        bench.store->flushPendingSaves();
        state.counters["pull_s"] = double(total.elapsed()) / 1000.0;
        state.counters["notes"] = double(bench.store->notes().size());
        state.counters["peak_rss_mb"] = peakResidentMegabytes();
        state.counters["peak_rss_before_mb"] = memoryBefore;
        const double notesFileMegabytes =
            double(QFileInfo(bench.dir.filePath(QStringLiteral("Mirvo/notes.json"))).size()) / 1e6;
        state.counters["notes_file_mb"] = notesFileMegabytes;
        state.counters["peak_rss_limit_mb"] = 1.5 * notesFileMegabytes + 100;
    }
}
BENCHMARK(BM_FirstPull)->Arg(2000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
