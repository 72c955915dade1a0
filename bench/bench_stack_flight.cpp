#include "../tests/support/TestDesktop.h"
#include "BenchMemory.h"
#include "BenchNoteStore.h"
#include "model/values/Identifier.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/QtFrameAnimator.h"
#include "stacks/flight/StackFlights.h"
#include "windows/services/NoteFlightWindow.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

// 30 open note windows, each frozen and given a flight to a frame 1.6 times as wide and 1.4
// times as tall: large enough that every one has its content frozen.
struct FrozenFlight
{
    QList<NoteRecord> notes;
    BenchNoteStore bench;
    std::optional<TestDesktop> desktop;
    QList<FrameMove> moves;

    // Why the flight could not be set up; none when it is ready.
    std::optional<const char *> start()
    {
        for (int index = 0; index < 30; ++index) {
            NoteRecord note;
            note.id = Identifier::make();
            note.text =
                QStringLiteral("A line of a stacked note, long enough to wrap.\n").repeated(30);
            note.frame = Rect(40.0 + 20 * index, 100, 300, 400);
            note.isOpen = true;
            note.lastViewedAt = Date(600000000);
            notes.append(note);
        }
        if (!bench.start(notes))
            return "could not write the notes";
        desktop.emplace(*bench.store, bench.scheduler, bench.defaults);
        desktop->start();
        // Windows past the first few open on later turns.
        const auto allOpen = [&] {
            return std::all_of(notes.cbegin(), notes.cend(),
                               [&](const NoteRecord &note) { return desktop->window(note.id); });
        };
        for (int turn = 0; turn < 50 && !allOpen(); ++turn) {
            bench.scheduler.advanceSeconds(0.1);
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents();
        return std::nullopt;
    }

    std::optional<const char *> freeze()
    {
        for (const NoteRecord &note : notes) {
            QWidget *window = desktop->windowWidget(note.id);
            if (!window)
                return "a note has no window";
            StackFlights::freezeContent(*window);
            moves.append({window, NoteFlightWindow::of(window)->frame(),
                          Rect(note.frame.x() + 300, 200, note.frame.width() * 1.6,
                               note.frame.height() * 1.4)});
        }
        return std::nullopt;
    }

    void tick(double progress)
    {
        applyFlightProgress(moves, progress, &FlightWindowFrames::setFrame);
        QCoreApplication::sendPostedEvents();
    }

    void release()
    {
        for (const FrameMove &move : moves) {
            if (move.window)
                StackFlights::releaseContent(*move.window);
        }
        QCoreApplication::sendPostedEvents();
    }
};

// One animation tick of the flight: each window takes its next frame.
void BM_StackFlightTickFrozen(benchmark::State &state)
{
    FrozenFlight flight;
    std::optional<const char *> failure = flight.start();
    if (!failure)
        failure = flight.freeze();
    if (failure) {
        state.SkipWithError(*failure);
        return;
    }
    double progress = 0;
    for (auto _ : state) {
        progress = progress >= 1 ? 0.01 : progress + 0.01;
        flight.tick(progress);
    }
    flight.release();
}
BENCHMARK(BM_StackFlightTickFrozen)->Unit(benchmark::kMillisecond);

// A whole flight of 100 ticks and its landing, once in a fresh set of windows. The resident
// growth is what the process holds after the landing beyond what it held before the flight:
// the grown windows' pixels, and whatever freed memory the flight left resident.
void BM_StackFlightWholeFrozen(benchmark::State &state)
{
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto flight = std::make_unique<FrozenFlight>();
        std::optional<const char *> failure = flight->start();
        const double before = residentMiB();
        if (!failure)
            failure = flight->freeze();
        if (failure) {
            state.SkipWithError(*failure);
            return;
        }
        state.ResumeTiming();
        for (int step = 1; step <= 100; ++step)
            flight->tick(step / 100.0);
        flight->release();
        state.PauseTiming();
        growth = residentMiB() - before;
        flight.reset();
        state.ResumeTiming();
    }
    state.counters["resident_growth_MiB"] = growth;
}
BENCHMARK(BM_StackFlightWholeFrozen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
