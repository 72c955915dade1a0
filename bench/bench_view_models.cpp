#include "../tests/support/TestDesktop.h"
#include "../tests/support/TestShell.h"
#include "BenchNoteStore.h"
#include "model/values/Identifier.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/placement/CurrentScreens.h"

#include <QtCore/QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// One publish of the store after one note's content changed, over a real store of 100 notes of
// which `range(0)` are open in their windows: what the open windows' view models do with it.
void BM_ViewModelRefreshOfOnePublish(benchmark::State &state)
{
    const int openCount = int(state.range(0));
    constexpr int noteCount = 100;
    QList<NoteRecord> notes;
    for (int index = 0; index < noteCount; ++index) {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = QStringLiteral("Note %1\nMilk, eggs and the long list of things to do.\n")
                        .arg(index)
                        .repeated(3);
        note.frame = Rect(40 + (index % 20) * 50, 100 + (index % 20) * 20, 300, 330);
        note.isOpen = index < openCount;
        notes << note;
    }
    BenchNoteStore bench;
    if (!bench.start(notes)) {
        state.SkipWithError("could not write the notes");
        return;
    }
    NoteStore &store = *bench.store;
    TestDesktop desktop(store, bench.scheduler, bench.defaults, [](TestShell &shell) {
        shell.display.screens = [] {
            return ScreenLayout{{{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900)}}, 0, Point(10, 10)};
        };
        shell.display.compositorRuns = [] {
            return true;
        };
    });
    desktop.start();
    // The launch reopens the windows a few at a time.
    for (int turn = 0; turn < 100 && desktop.openWindowIDs().size() != openCount; ++turn) {
        bench.scheduler.advanceSeconds(0.1);
        QCoreApplication::processEvents();
    }
    if (desktop.openWindowIDs().size() != openCount) {
        state.SkipWithError("the notes did not open");
        return;
    }
    const QUuid changed = notes.first().id;
    for (auto _ : state) {
        // The store raises the revision of the note it changed, then publishes.
        store.bumpContentRevision(changed);
        Q_EMIT store.notesChanged();
    }
    state.counters["open notes"] = openCount;
}
BENCHMARK(BM_ViewModelRefreshOfOnePublish)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
