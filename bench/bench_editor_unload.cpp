/*
 * Measures what it costs to unload the editors of hidden notes, and how resident memory changes
 * when they go. Both benchmarks write notes to a bench store, start a test desktop over it, order
 * the note windows out and only then unload. The first times a single unload per round and puts
 * the editor back off the clock. The second makes one pass and reports through counters; its time
 * also covers the launch and setup.
 */
#include "../tests/support/TestDesktop.h"
#include "BenchMemory.h"
#include "BenchNoteStore.h"
#include "model/values/Identifier.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtCore/QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

NoteRecord openNote(const QString &text, double x)
{
    NoteRecord note;
    note.id = Identifier::make();
    note.text = text;
    note.frame = Rect(x, 200, 330, 700);
    note.isOpen = true;
    note.lastViewedAt = Date(600000000);
    return note;
}

void settle()
{
    // processEvents() does not carry out deferred deletes, so they are sent explicitly first.
    // Without this, objects released with deleteLater() would stay alive and still count in the
    // memory readings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Unloading the editor of a hidden 2,000-line note behind its 700-px picture; the reload that
// sets up the next round is not timed.
void BM_UnloadLargeHiddenNote(benchmark::State &state)
{
    QStringList lines;
    for (int line = 0; line < 2000; ++line)
        lines << QStringLiteral("Line %1 of a long note, with enough words to wrap now and then").arg(line);
    const NoteRecord note = openNote(lines.join(u'\n'), 100);
    BenchNoteStore bench;
    if (!bench.start({note})) {
        state.SkipWithError("could not write the notes");
        return;
    }
    // Declared after bench, so it is destroyed before the store, scheduler and defaults it was
    // given.
    TestDesktop desktop(*bench.store, bench.scheduler, bench.defaults, {});
    desktop.start();
    settle();
    NoteWindow *window = desktop.window(note.id);
    orderOutNoteWindow(*window);
    for (auto _ : state) {
        desktop.room<LiveEditorBudget>().unloadEditor(note.id, *window,
                                                      LiveEditorBudget::budgetSnapshotLimit);
        state.PauseTiming();
        // A round that unloaded nothing would be timed as a very fast one, so the note's ID must
        // be in the set. SkipWithError() does not leave the loop by itself, hence the break.
        if (!desktop.room<LiveEditorBudget>().editorUnloadedNoteIDs.contains(note.id)) {
            state.SkipWithError("the editor was not unloaded");
            break;
        }
        // The next round needs an editor to unload. Settling here keeps the events posted by the
        // unload and the reload out of the next timing.
        desktop.room<LiveEditorBudget>().reloadUnloadedEditor(note.id);
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnloadLargeHiddenNote)->Unit(benchmark::kMillisecond);

// Resident memory of 48 open notes, hidden, before and after their editors go at once.
void BM_HiddenNotesResidentMemory(benchmark::State &state)
{
    for (auto _ : state) {
        QList<NoteRecord> notes;
        // Windows step 20 px to the right: index 0 is at x = 10 and index 47 at 10 + 20 × 47 =
        // 950.
        for (int index = 0; index < 48; ++index)
            notes << openNote(QStringLiteral("Note %1\n").arg(index).repeated(40), 10.0 + 20 * index);
        BenchNoteStore bench;
        if (!bench.start(notes)) {
            state.SkipWithError("could not write the notes");
            return;
        }
        TestDesktop desktop(*bench.store, bench.scheduler, bench.defaults, {});
        desktop.start();
        // The launch opens the windows a few at a time.
        for (int turn = 0; turn < 50; ++turn) {
            // 50 turns of 0.1 s give the launch 5 s on the bench scheduler, with posted events
            // delivered after each advance.
            bench.scheduler.advanceSeconds(0.1);
            settle();
        }
        // Counts the windows actually found, so the "open" counter shows whether all 48 notes were
        // opened before the readings.
        int open = 0;
        for (const NoteRecord &note : std::as_const(notes)) {
            if (NoteWindow *window = desktop.window(note.id)) {
                orderOutNoteWindow(*window);
                ++open;
            }
        }
        settle();
        const double before = trimmedResidentMiB();
        desktop.room<NoteVisibility>().unloadHiddenEditorsNow();
        // The second reading must wait for the deferred deletes, or editors already given up could
        // still be counted.
        settle();
        const double after = trimmedResidentMiB();
        state.counters["rss_before_MiB"] = before;
        state.counters["rss_after_MiB"] = after;
        state.counters["open"] = open;
        state.counters["unloaded"] =
            double(desktop.room<LiveEditorBudget>().editorUnloadedNoteIDs.size());
    }
}
// Each pass overwrites the counters, so a single iteration keeps them the readings of one known
// launch.
BENCHMARK(BM_HiddenNotesResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
