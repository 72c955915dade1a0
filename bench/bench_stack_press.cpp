#include "BenchStackDesktop.h"
#include "model/values/Identifier.h"
#include "platform/desktop/WindowStackProbe.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// The desktop's windows as the bench lays them out, topmost first.
class ListedWindows final : public WindowStackProbe
{
public:
    QList<StackedWindow> topmostFirst;
    bool isAvailable() const override { return true; }
    std::optional<WindowStack> read() const override { return WindowStack(topmostFirst); }
};

// One press on the title band of a buried member of a 30-member pile, with 100 windows on the
// desktop: the routing up to the tracker it starts, and the release that ends it.
void BM_StackPressOnBuriedMember(benchmark::State &state)
{
    QList<NoteRecord> notes;
    for (int index = 0; index < 30; ++index) {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = QStringLiteral("Stacked note %1").arg(index);
        note.frame = Rect(100, 150.0 + 10 * index, 300, 400);
        note.isOpen = true;
        note.lastViewedAt = Date(600000000);
        notes.append(note);
    }
    ScreenLayout screens{{{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900)}}, 0, Point(500, 500)};
    ListedWindows probe;
    NoteWindowManager::Shell shell;
    shell.screens = [&screens] { return screens; };
    shell.windowStackProbe = &probe;
    BenchStackDesktop desktop;
    if (!desktop.start(notes, shell)) {
        state.SkipWithError("the notes did not open");
        return;
    }
    NoteWindowManager &manager = *desktop.manager;
    StackController &controller = desktop.controller();
    QList<QUuid> members;
    QHash<QUuid, Rect> layout;
    for (const NoteRecord &note : notes) {
        manager.placeNoteWindow(note.id, note.frame);
        members.append(note.id);
        layout.insert(note.id, note.frame);
    }
    for (int index = 0; index < 70; ++index)
        probe.topmostFirst.append({quint64(50000 + index), StackedWindow::Kind::Foreign,
                                   Rect(900 + index, 100, 200, 200)});
    for (const QUuid &id : std::as_const(members))
        probe.topmostFirst.append({manager.noteWindowNumber(id), StackedWindow::Kind::Own,
                                   *manager.noteWindowFrame(id)});
    auto *stack = new NoteStack(Identifier::make(), manager, &controller);
    stack->orderedNoteIDs = members;
    controller.registerStack(stack);
    controller.setLayout(layout);

    const QUuid buried = members.at(15);
    QWindow *window = manager.window(buried)->windowHandle();
    const QPointF at(250, 10);
    const QPointF global = window->mapToGlobal(at);
    int swallowed = 0;
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        swallowed += controller.routeStackMemberPress(*window, press) ? 1 : 0;
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        state.PauseTiming();
        // The taps, holds and order passes the presses left behind; presses stand alone.
        desktop.bench.scheduler.advanceSeconds(2);
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    if (swallowed != int(state.iterations()))
        state.SkipWithError("a press reached the buried member");
}
BENCHMARK(BM_StackPressOnBuriedMember)->Unit(benchmark::kMicrosecond);

} // namespace
