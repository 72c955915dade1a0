#include "../tests/support/FakeWindowStackProbe.h"
#include "BenchStackDesktop.h"
#include "model/values/ScreenLayout.h"
#include "stacks/press/MemberPresses.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// One press on the title band of a buried member of a 30-member pile, with 100 windows on the
// desktop: the routing up to the tracker it starts, and the release that ends it.
void BM_StackPressOnBuriedMember(benchmark::State &state)
{
    QList<NoteRecord> notes;
    for (int index = 0; index < 30; ++index)
        notes.append(BenchStackDesktop::openNote(QStringLiteral("Stacked note %1").arg(index),
                                                 Rect(100, 150.0 + 10 * index, 300, 400)));
    ScreenLayout screens{{{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900)}}, 0, Point(500, 500)};
    FakeWindowStackProbe probe;
    BenchStackDesktop desktop;
    if (!desktop.start(notes, [&screens, &probe](TestShell &shell) {
            shell.display.screens = [&screens] {
                return screens;
            };
            shell.windowOrder.windowStackProbe = &probe;
        })) {
        state.SkipWithError("the notes did not open");
        return;
    }
    for (const NoteRecord &note : notes)
        setNoteWindowFrame(*desktop.windows->window(note.id), note.frame);
    for (int index = 0; index < 70; ++index)
        probe.topmostFirst.append({quint64(50000 + index), StackedWindow::Kind::Foreign,
                                   Rect(900 + index, 100, 200, 200)});
    for (const NoteRecord &note : notes)
        probe.topmostFirst.append({noteWindowSystemID(*desktop.windows->window(note.id)),
                                   StackedWindow::Kind::Own,
                                   *desktop.windows->noteWindowFrame(note.id)});
    desktop.registerStack(notes);

    const QUuid buried = notes.at(15).id;
    QWindow *window = desktop.windows->windowWidget(buried)->windowHandle();
    const QPointF at(250, 10);
    const QPointF global = window->mapToGlobal(at);
    MemberPresses &presses = desktop.memberPresses();
    StackTitleTaps &taps = desktop.stackTitleTaps();
    int swallowed = 0;
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        swallowed += presses.routeStackMemberPress(*window, press) ? 1 : 0;
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        state.PauseTiming();
        // The taps, holds and order passes the presses left behind; presses stand alone, so the
        // tap waiting for a second click goes before it would peek the member out.
        taps.cancelPendingStackTitleTap();
        desktop.bench.scheduler.advanceSeconds(2);
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    if (swallowed != int(state.iterations()))
        state.SkipWithError("a press reached the buried member");
}
BENCHMARK(BM_StackPressOnBuriedMember)->Unit(benchmark::kMicrosecond);

} // namespace
