// A section switch in a shown library window of 200 notes, half of them filed in one folder:
// the switch itself (the title bar, the view's resets, the render of the toolbar, the sidebar
// and the card grid it triggers) and the main-loop turn that lays the cards out after it
// (target: 50 ms).
#include "../tests/support/TestDesktop.h"
#include "BenchLibraryNotes.h"
#include "BenchNoteStore.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryWindow.h"
#include "model/note/NoteFolder.h"
#include "platform/time/Scheduler.h"
#include "windows/services/library/NotesForLibrary.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int sectionSwitchBenchNoteCount = 200;

// Runs the main loop until nothing is left to do at once, at most for `limitMs`.
void sectionSwitchBenchDrain(int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
    while (!deadline.hasExpired() && dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
}

void BM_LibrarySectionSwitch(benchmark::State &state)
{
    const QList<NoteRecord> notes = benchLibraryNotes(
        sectionSwitchBenchNoteCount, QStringLiteral("Project notes"),
        QStringLiteral("Budget review on Thursday. Draft the summary for the team and "
                       "book the room.\n"),
        3, 4);
    BenchNoteStore bench;
    if (!bench.start(notes)) {
        state.SkipWithError("notes could not be written");
        return;
    }
    const NoteFolder work = bench.store->createFolder(QStringLiteral("Work"), std::nullopt);
    QList<QUuid> filed;
    for (int index = 0; index < sectionSwitchBenchNoteCount; index += 2)
        filed.append(notes.at(index).id);
    bench.store->addNotesToFolder(filed, work.id);

    TestDesktop desktop(*bench.store, Scheduler::main(), bench.defaults, {});
    auto *window = new LibraryWindow(desktop.room<NotesForLibrary>());
    const QDeadlineTimer revealed(5000);
    while (!window->didReveal() && !revealed.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!window->didReveal()) {
        delete window;
        state.SkipWithError("the library window was not shown");
        return;
    }
    sectionSwitchBenchDrain(500);

    const LibrarySection sections[] = {LibrarySection::folder(work.id),
                                       LibrarySection(LibrarySection::Kind::all)};
    double switchMs = 0;
    double turnMs = 0;
    double switches = 0;
    for (auto _ : state) {
        for (const LibrarySection &section : sections) {
            QElapsedTimer timer;
            timer.start();
            window->view().selectSection(section);
            const double selected = timer.nsecsElapsed() / 1e6;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const double total = timer.nsecsElapsed() / 1e6;
            switchMs = std::max(switchMs, selected);
            turnMs = std::max(turnMs, total);
            ++switches;
            state.PauseTiming();
            sectionSwitchBenchDrain(200);
            state.ResumeTiming();
        }
    }
    state.counters["longest_switch_ms"] = switchMs;
    state.counters["longest_switch_and_turn_ms"] = turnMs;
    state.counters["switches"] = switches;
    delete window;
}
BENCHMARK(BM_LibrarySectionSwitch)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
