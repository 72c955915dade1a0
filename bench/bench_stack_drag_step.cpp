/*
 * Times one step of a whole-stack drag, with no mouse events involved. The setup opens and
 * registers the notes, then places a drag session directly on the stack. Each timed pass moves the
 * shared pointer, steps the drag by 1/60 s and delivers the events this posted.
 */
#include "BenchStackDesktop.h"
#include "model/stacks/StackDragSession.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/drag/StackDrag.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// One frame of a whole-stack drag of a 30-member column whose pointer moves every frame: the
// offset kept reachable, every member's glide and window move, and the absorb scan.
void BM_StackDragStepThirtyMembers(benchmark::State &state)
{
    QList<NoteRecord> notes;
    for (int index = 0; index < 30; ++index)
        notes.append(BenchStackDesktop::openNote(QStringLiteral("Stacked note %1").arg(index),
                                                 Rect(100, 450.0 - 10 * index, 300, 400)));
    // Declared before the desktop so that it outlives it: the display hook captures this layout by
    // reference, and writing its pointer below is what moves the drag.
    ScreenLayout screens{{{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900)}}, 0, Point(500, 500)};
    BenchStackDesktop desktop;
    if (!desktop.start(notes, [&screens](TestShell &shell) {
            shell.display.screens = [&screens] {
                return screens;
            };
        })) {
        state.SkipWithError("the notes did not open");
        return;
    }
    StackRegistry &stacks = desktop.stacks();
    NoteStack *stack = &desktop.registerStack(notes);
    stack->drag.dragSession = StackDragSession::begin(screens.pointer, std::nullopt,
                                                      stack->orderedNoteIDs,
                                                      BenchStackDesktop::layoutOf(notes));
    int frame = 0;
    for (auto _ : state) {
        // Counts 1 to 39, then 0, so the pointer differs at every step: from (505, 497) out to
        // (695, 383), then back to (500, 500).
        frame = (frame + 1) % 40;
        screens.pointer = {500.0 + 5 * frame, 500.0 - 3 * frame};
        stacks.stackDrag().stepStackDrag(*stack, 1.0 / 60);
        // Inside the timed loop, so work the step leaves in posted events is counted too.
        QCoreApplication::sendPostedEvents();
    }
    stack->drag.dragSession.reset();
    if (desktop.windows->noteWindowFrame(notes.last().id) == notes.last().frame)
        state.SkipWithError("the column did not move");
}
BENCHMARK(BM_StackDragStepThirtyMembers)->Unit(benchmark::kMicrosecond);

} // namespace
