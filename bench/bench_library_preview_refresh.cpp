// The library's card preview refresh over 200 notes whose stored previews are stale: the pass,
// the body warm-up in slices and the pass that follows it, each on its own turn of the main loop
// (target: no turn over 12 ms).
#include "../tests/support/TestDesktop.h"
#include "BenchLibraryNotes.h"
#include "BenchNoteStore.h"
#include "library/view/LibraryPreviewRefresh.h"
#include "library/view/LibraryView.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySelection.h"
#include "platform/time/Scheduler.h"
#include "windows/services/library/NotesForLibrary.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int previewRefreshBenchNoteCount = 200;

// Each iteration sets up its own store, desktop and view with the timer paused, then shows the
// view and runs the event loop one turn at a time until the previews are done. The turns are
// clocked separately, because the target is about the longest single turn and not about the total.
void BM_LibraryPreviewRefreshOfStaleNotes(benchmark::State &state)
{
    const QList<NoteRecord> notes = benchLibraryNotes(
        previewRefreshBenchNoteCount, QStringLiteral("Meeting notes"),
        QStringLiteral("Milk, eggs and bread for the week. Call the plumber about the "
                       "kitchen sink. Résumé draft for the new role, second pass.\n"),
        6, 5);
    double longestTurnMs = 0;
    double firstPassMs = 0;
    double turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchNoteStore bench;
        // The notes are generated once and written to a new store each time, so no iteration
        // starts from previews that an earlier one refreshed.
        if (!bench.start(notes)) {
            state.SkipWithError("notes could not be written");
            return;
        }
        TestDesktop desktop(*bench.store, Scheduler::main(), bench.defaults, {});
        LibrarySelection selection;
        LibraryRecentsHold recents([] { return false; });
        LibraryView view(desktop.room<NotesForLibrary>(), selection, recents,
                         LibrarySection(LibrarySection::Kind::all), true);
        const LibraryPreviewRefresh &refresh = view.previewRefresh();
        // Done means 200 previews, none with content version 0. The size check matters, since
        // none_of is also true for an empty list.
        const auto complete = [&] {
            return refresh.previews().size() == previewRefreshBenchNoteCount &&
                   std::ranges::none_of(refresh.previews(), [](const NotePreview &preview) {
                       return preview.contentVersion == 0;
                   });
        };
        state.ResumeTiming();
        view.windowVisibilityChanged(true);
        QElapsedTimer turn;
        bool first = true;
        // Complete previews are not enough to stop: a pass still scheduled is run and clocked too.
        while (!complete() || refresh.isScheduled()) {
            turn.restart();
            // Returns without waiting when nothing is pending, so an empty round also counts as a
            // turn.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const double ms = turn.nsecsElapsed() / 1e6;
            if (first)
                firstPassMs = std::max(firstPassMs, ms);
            first = false;
            // Kept across the iterations, so the counter reports the worst turn of the whole run.
            longestTurnMs = std::max(longestTurnMs, ms);
            ++turns;
        }
    }
    state.counters["first_pass_ms"] = firstPassMs;
    state.counters["longest_turn_ms"] = longestTurnMs;
    // Divides the total by the iterations: 30 turns over 3 iterations would show as 10.
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LibraryPreviewRefreshOfStaleNotes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
