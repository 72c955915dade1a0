#include "../tests/support/FakeWindowStackProbe.h"
#include "BenchStackDesktop.h"
#include "stacks/drop/StackDrops.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// One move of a drag among 60 open note windows, the drop-target list built anew each time
// (as it is once its short cache has aged): the targets, the note beneath, the candidate and
// its visibility, and the intent.
void BM_DropSessionMoveRebuildingTargets(benchmark::State &state)
{
    QList<NoteRecord> notes;
    for (int index = 0; index < 60; ++index)
        notes.append(BenchStackDesktop::openNote(
            QStringLiteral("Note %1").arg(index),
            Rect(20.0 + 20 * (index % 30), 100.0 + 200 * (index / 30), 300, 300)));
    FakeWindowStackProbe probe;
    BenchStackDesktop desktop;
    if (!desktop.start(
            notes, [&probe](TestShell &shell) { shell.windowOrder.windowStackProbe = &probe; })) {
        state.SkipWithError("the notes did not open");
        return;
    }
    // The dragged note on top, the others below it in reverse order of opening.
    const QUuid dragged = notes.last().id;
    for (auto it = notes.crbegin(); it != notes.crend(); ++it) {
        NoteWindow *window = desktop.windows->window(it->id);
        probe.topmostFirst.append(
            {noteWindowSystemID(*window), StackedWindow::Kind::Own, noteWindowFrame(*window)});
    }
    StackDrops &drops = desktop.stackDrops();
    NoteWindow &draggedWindow = *desktop.windows->window(dragged);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 20;
        setNoteWindowFrame(draggedWindow, Rect(300.0 + step, 150, 300, 300));
        probe.topmostFirst.first().frame = noteWindowFrame(draggedWindow);
        if (drops.dropSession)
            drops.dropSession->cachedTargets.reset();
        drops.updateDropSession(dragged);
    }
    if (!drops.dropSession || !drops.dropSession->lastCandidate)
        state.SkipWithError("the drag found no candidate");
}
BENCHMARK(BM_DropSessionMoveRebuildingTargets)->Unit(benchmark::kMicrosecond);

} // namespace
