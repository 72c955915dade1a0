#include "BenchNoteStore.h"
#include "model/values/Identifier.h"
#include "stacks/flight/QtFrameAnimator.h"
#include "stacks/flight/StackFlights.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// One animation tick of a 30-window stack flight whose windows grow a lot, so every one has
// its content frozen: each window takes its next frame.
void BM_StackFlightTickFrozen(benchmark::State &state)
{
    QList<NoteRecord> notes;
    for (int index = 0; index < 30; ++index) {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = QStringLiteral("A line of a stacked note, long enough to wrap.\n").repeated(30);
        note.frame = Rect(40.0 + 20 * index, 100, 300, 400);
        note.isOpen = true;
        note.lastViewedAt = Date(600000000);
        notes.append(note);
    }
    BenchNoteStore bench;
    if (!bench.start(notes)) {
        state.SkipWithError("could not write the notes");
        return;
    }
    NoteWindowManager manager(*bench.store, bench.scheduler, bench.defaults, {});
    manager.start();
    // Windows past the first few open on later turns.
    const auto allOpen = [&] {
        return std::all_of(notes.cbegin(), notes.cend(),
                           [&](const NoteRecord &note) { return manager.window(note.id); });
    };
    for (int turn = 0; turn < 50 && !allOpen(); ++turn) {
        bench.scheduler.advanceSeconds(0.1);
        QCoreApplication::processEvents();
    }
    QList<FrameMove> moves;
    for (const NoteRecord &note : notes) {
        NoteWindow *window = manager.window(note.id);
        if (!window) {
            state.SkipWithError("a note has no window");
            return;
        }
        StackFlights::freezeContent(*window);
        moves.append({window, window->frame(),
                      Rect(note.frame.x() + 300, 200, note.frame.width() * 1.6,
                           note.frame.height() * 1.4)});
    }
    double progress = 0;
    for (auto _ : state) {
        progress = progress >= 1 ? 0.01 : progress + 0.01;
        applyFlightProgress(moves, progress, &FlightWindowFrames::setFrame);
        QCoreApplication::sendPostedEvents();
    }
    for (const FrameMove &move : moves) {
        if (move.window)
            StackFlights::releaseContent(*move.window);
    }
}
BENCHMARK(BM_StackFlightTickFrozen)->Unit(benchmark::kMillisecond);

} // namespace
