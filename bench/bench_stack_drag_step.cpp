#include "BenchNoteStore.h"
#include "model/stacks/StackDragSession.h"
#include "model/values/Identifier.h"
#include "platform/input/PointerButtons.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

class HeldButton final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return true; }
};

// One frame of a whole-stack drag of a 30-member column whose pointer moves every frame: the
// offset kept reachable, every member's glide and window move, and the absorb scan.
void BM_StackDragStepThirtyMembers(benchmark::State &state)
{
    QList<NoteRecord> notes;
    for (int index = 0; index < 30; ++index) {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = QStringLiteral("Stacked note %1").arg(index);
        note.frame = Rect(100, 450.0 - 10 * index, 300, 400);
        note.isOpen = true;
        note.lastViewedAt = Date(600000000);
        notes.append(note);
    }
    BenchNoteStore bench;
    if (!bench.start(notes)) {
        state.SkipWithError("could not write the notes");
        return;
    }
    ScreenLayout screens{{{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900)}}, 0, Point(500, 500)};
    NoteWindowManager::Shell shell;
    shell.screens = [&screens] { return screens; };
    shell.makeStackController = [](NoteWindowManager &windows) {
        return std::make_unique<StackController>(windows);
    };
    NoteWindowManager manager(*bench.store, bench.scheduler, bench.defaults, shell);
    manager.start();
    const auto allOpen = [&] {
        return std::all_of(notes.cbegin(), notes.cend(),
                           [&](const NoteRecord &note) { return manager.window(note.id); });
    };
    for (int turn = 0; turn < 100 && !allOpen(); ++turn) {
        bench.scheduler.advanceSeconds(0.1);
        QCoreApplication::processEvents();
    }
    if (!allOpen()) {
        state.SkipWithError("a note has no window");
        return;
    }
    auto &controller = static_cast<StackController &>(manager.stack());
    HeldButton button;
    QList<QUuid> members;
    QHash<QUuid, Rect> layout;
    for (const NoteRecord &note : notes) {
        manager.window(note.id)->pointerButtons = &button;
        members.append(note.id);
        layout.insert(note.id, note.frame);
    }
    auto *stack = new NoteStack(Identifier::make(), manager, &controller);
    stack->orderedNoteIDs = members;
    controller.registerStack(stack);
    controller.setLayout(layout);
    stack->drag.dragSession =
        StackDragSession::begin(screens.pointer, std::nullopt, members, layout);
    int frame = 0;
    for (auto _ : state) {
        frame = (frame + 1) % 40;
        screens.pointer = {500.0 + 5 * frame, 500.0 - 3 * frame};
        controller.stepStackDrag(*stack, 1.0 / 60);
        QCoreApplication::sendPostedEvents();
    }
    stack->drag.dragSession.reset();
    if (manager.window(notes.last().id)->frame() == notes.last().frame)
        state.SkipWithError("the column did not move");
}
BENCHMARK(BM_StackDragStepThirtyMembers)->Unit(benchmark::kMicrosecond);

} // namespace
