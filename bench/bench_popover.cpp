/*
 * Measures the note context popover on a test desktop holding a single open note. PopoverBench
 * puts the note in a store and builds the desktop over it; start() must succeed before anything
 * else is used, since the desktop doesn't exist until then. Both benchmarks open the popover
 * through the NoteContextPopovers room and look its panel up by note id. One opens and paints it
 * anew in each pass, the other keeps it open and changes the note beneath it.
 */
#include "../tests/support/TestDesktop.h"
#include "../tests/support/TestShell.h"
#include "BenchNoteStore.h"
#include "model/values/Identifier.h"
#include "popover/NoteContextPopover.h"
#include "popover/PopoverService.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/PanelContentMakers.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <benchmark/benchmark.h>

// The note context popover: opened to its first paint (target 40 ms), and the refresh after one
// change of the note in the store (target 2 ms).

namespace {

NoteRecord openNote()
{
    NoteRecord note;
    note.id = Identifier::make();
    note.text = QStringLiteral("A note with its popover open");
    note.frame = Rect(300, 200, 330, 480);
    note.isOpen = true;
    note.lastViewedAt = Date(600000000);
    return note;
}

// The desktop is declared after the store bench it is built on, so it is destroyed first, while
// the store and scheduler still exist.
struct PopoverBench
{
    NoteRecord note = openNote();
    BenchNoteStore bench;
    std::unique_ptr<TestDesktop> desktop;

    // False means either that the store did not start or that the desktop has no window for the
    // note.
    bool start()
    {
        if (!bench.start({note}))
            return false;
        desktop = std::make_unique<TestDesktop>(
            *bench.store, bench.scheduler, bench.defaults, [](TestShell &shell) {
                shell.features.panelContent = std::make_shared<PanelContentMakers>(
                    PanelContentMakers{&PopoverService::fillContextPopover, {}});
            });
        desktop->start();
        QCoreApplication::processEvents();
        return desktop->window(note.id);
    }
};

void BM_OpenPopoverToFirstPaint(benchmark::State &state)
{
    PopoverBench run;
    if (!run.start()) {
        state.SkipWithError("the note did not open");
        return;
    }
    QImage canvas(NoteContextPopover::width, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        run.desktop->room<NoteContextPopovers>().presentContextPopoverCentered(run.note.id, false);
        ContextMenuPanel *panel = run.desktop->contextPopovers().value(run.note.id);
        if (!panel) {
            state.SkipWithError("no popover opened");
            break;
        }
        panel->render(&canvas);
        // Closing is kept out of the measured time, but must happen so that the next pass opens a
        // new popover.
        state.PauseTiming();
        run.desktop->closeContextPopover(run.note.id, true, false);
        // No event loop runs between passes, so objects waiting on deleteLater are deleted here
        // and don't pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPopoverToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_RefreshAfterOneStoreChange(benchmark::State &state)
{
    PopoverBench run;
    if (!run.start()) {
        state.SkipWithError("the note did not open");
        return;
    }
    run.desktop->room<NoteContextPopovers>().presentContextPopoverCentered(run.note.id, false);
    ContextMenuPanel *panel = run.desktop->contextPopovers().value(run.note.id);
    auto *popover = panel ? panel->findChild<NoteContextPopover *>() : nullptr;
    if (!popover) {
        state.SkipWithError("no popover opened");
        return;
    }
    bool floating = false;
    for (auto _ : state) {
        // Flipping the flag makes each update differ from the one before: true in the first pass,
        // false in the second.
        floating = !floating;
        run.bench.store->updateNote(run.note.id, false,
                                    [floating](NoteRecord &note) { note.isFloating = floating; });
        // The desktop was given this same scheduler, so work the update leaves due on it runs
        // here, within the measured time.
        run.bench.scheduler.runDue();
    }
}
BENCHMARK(BM_RefreshAfterOneStoreChange)->Unit(benchmark::kMicrosecond);

} // namespace
