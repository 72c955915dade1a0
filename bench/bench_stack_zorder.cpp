#include "BenchStackDesktop.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "platform/desktop/windows/WindowStacking.h"
#include "stacks/AppStacks.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStripPanels.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int memberCount = 30;

// A shown chrome panel beside the pile.
template <typename Panel>
std::unique_ptr<Panel> shownPanel(const Rect &frame,
                                  std::unique_ptr<Panel> panel = std::make_unique<Panel>())
{
    panel->setGeometry(int(frame.x()), int(frame.y()), int(frame.width()), int(frame.height()));
    panel->show();
    return panel;
}

// A 30-member pile, opened and registered; `stacking` null orders through the window system.
struct ZOrderDesktop
{
    BenchStackDesktop desktop;
    NoteStack *stack = nullptr;
    std::unique_ptr<StackHandleStripPanel> handle;
    std::unique_ptr<StackActionRailPanel> rail;
    std::vector<std::unique_ptr<StackMemberStripPanel>> strips;

    bool start(WindowStacking *stacking)
    {
        QList<NoteRecord> notes;
        for (int index = 0; index < memberCount; ++index)
            notes.append(BenchStackDesktop::openNote(QStringLiteral("Stacked note %1").arg(index),
                                                     Rect(100, 150.0 + 17 * index, 300, 400)));
        if (!desktop.start(notes, [stacking](TestShell &shell) {
                shell.windowOrder.windowStacking = stacking;
            }))
            return false;
        stack = &desktop.registerStack(notes);
        QCoreApplication::processEvents();
        return true;
    }

    StackController &controller() { return *AppStacks::stackController(desktop.windows->stack()); }

    void addChrome(bool withStrips)
    {
        StackController &controller = this->controller();
        handle = shownPanel(Rect(100, 130, 300, 14),
                            StackStripPanels::makeHandleStrip(controller, *stack));
        stack->chrome.handleStripPanel = handle.get();
        rail = shownPanel<StackActionRailPanel>(Rect(410, 150, 40, 200));
        stack->chrome.stackActionRailPanel = rail.get();
        for (int index = 0; withStrips && index < memberCount; ++index) {
            strips.push_back(shownPanel(
                Rect(100, 150.0 + 17 * index, 300, 17),
                StackStripPanels::makeMemberStrip(controller, *stack,
                                                  stack->orderedNoteIDs.at(index))));
            stack->chrome.memberStripPanels.insert(stack->orderedNoteIDs.at(index),
                                                   strips.back().get());
        }
        QCoreApplication::processEvents();
    }

    // One whole pass, never skipped as a repeat.
    bool pass()
    {
        stack->ordering.lastZOrderPassSignature.reset();
        return controller().stackZOrder().applyStackZOrder(*stack, false, false) ==
               StackZOrderPass::ordered;
    }
};

// One pass over 30 members with the handle strip, the action rail and 30 member strips, the
// orders recorded instead of sent: the pass's own cost.
void BM_StackZOrderPassRecorded(benchmark::State &state)
{
    RecordingWindowStacking stacking;
    ZOrderDesktop desktop;
    if (!desktop.start(&stacking)) {
        state.SkipWithError("the notes did not open");
        return;
    }
    desktop.addChrome(true);
    for (auto _ : state) {
        if (!desktop.pass()) {
            state.SkipWithError("the pass did not order");
            return;
        }
        stacking.restacks.clear();
    }
}
BENCHMARK(BM_StackZOrderPassRecorded)->Unit(benchmark::kMicrosecond);

// One pass of 30 real restacks through the window system (29 down the pile of 30, one for the
// handle strip), waited out with a round trip to the server. Run by bench/stack_restack.sh under
// Xvfb.
void BM_StackZOrderPassOnDisplay(benchmark::State &state)
{
    if (!WindowStacking::system().isAvailable()) {
        state.SkipWithError("no X display to order windows on (bench/stack_restack.sh)");
        return;
    }
    ZOrderDesktop desktop;
    if (!desktop.start(nullptr)) {
        state.SkipWithError("the notes did not open");
        return;
    }
    desktop.handle =
        shownPanel(Rect(100, 130, 300, 14),
                   StackStripPanels::makeHandleStrip(desktop.controller(), *desktop.stack));
    desktop.stack->chrome.handleStripPanel = desktop.handle.get();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (!desktop.pass()) {
            state.SkipWithError("the pass did not order");
            return;
        }
        // The window manager's answer to the last restack is in once the stacking is read back.
        benchmark::DoNotOptimize(
            desktop.desktop.windows->windowsForStacks().onScreenWindowNumbers());
    }
}
BENCHMARK(BM_StackZOrderPassOnDisplay)->Unit(benchmark::kMillisecond);

} // namespace
