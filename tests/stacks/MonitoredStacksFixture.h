/*
 * Sets up a live two-note stack whose surroundings the test controls: desktop switches, session
 * events, which windows are elsewhere and a record of the window ordering. A test calls
 * startWithStack first, then disturbs the pile or fires an event, and reads the result from the
 * back window's frame or the recorded restacks. The other helpers need the windows that call
 * opens.
 */
#pragma once

#include "FakeWorkspaceMonitor.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "platform/session/ManualSessionEvents.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/window/reach/NoteWindowLends.h"

#include <algorithm>
#include <chrono>

// A stack of two notes whose controller hears desktop switches and the session from the
// test's stand-ins; the back member can stray from the pile, which a reconcile puts right.
class MonitoredStacksFixture : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 120, 300, 400});

    // Loose notes get windows and the same desktops, but stay out of the returned stack.
    NoteStack *startWithStack(const QList<NoteRecord> &loose = {})
    {
        seedNotes(QList<NoteRecord>{front, back} + loose);
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
        controller().stackMonitoring().workspaceEvents = &workspace;
        controller().stackMonitoring().sessionEvents = &session;
        for (const NoteRecord &record : QList<NoteRecord>{front, back} + loose) {
            EXPECT_TRUE(noteWindowExposed(record.id));
            lendVirtualDesktops(*desktop->window(record.id), desktops);
        }
        return stackAt({{front.id, front.frame}, {back.id, back.frame}});
    }

    // Shifts the back window 60 pt to the right, from x 100 to 160, so backIsInPile turns false
    // until something moves it back to its exact frame.
    void strayBack() { moveWindowUnheard(back.id, back.frame.offsetBy(60, 0)); }
    bool backIsInPile() const
    {
        return NoteFlightWindow::of(desktop->windowWidget(back.id))->frame() == back.frame;
    }
    // The members' own orders, without the catcher strips ordered beside them.
    qsizetype memberRestacks() const
    {
        // Each recorded order counts once, so a pass that orders both members adds two.
        return std::ranges::count_if(stacking.restacks, [this](const auto &restack) {
            return restack.window == desktop->windowWidget(front.id)->windowHandle() ||
                   restack.window == desktop->windowWidget(back.id)->windowHandle();
        });
    }
    void sendToOtherDesktop(const QUuid &noteID)
    {
        desktops.elsewhere.insert(desktop->windowWidget(noteID)->windowHandle());
    }

    // The controller's media time.
    double now() const
    {
        // Seconds as a fraction since the clock's epoch, so 1500 ms reads as 1.5.
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }

    FakeWorkspaceMonitor workspace;
    ManualSessionEvents session;
    StackTestDesktops desktops;
    RecordingWindowStacking stacking;
};
