#pragma once

#include "FakeStackHoverEnvironment.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "model/stacks/hover/BarHoverPollPace.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "stacks/StackController.h"
#include "stacks/hover/PileHover.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowLends.h"

#include <chrono>

// A pile of two open notes, front at (100, 100) and back 30 pt higher, on the real controller
// with the test's pointer and desktops; the bar hover poll runs on the manual clock.
class HoverPollFixture : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 130, 300, 400});
    // The part of back's title above the front member.
    static constexpr Point onBackStrip{250, 515};
    FakeStackHoverEnvironment environment = FakeStackHoverEnvironment::at({1000, 800});
    StackTestDesktops desktops;
    NoteStack *stack = nullptr;

    // `probe` stands in for the desktop's window stack when given.
    void startPile(const QList<NoteRecord> &loose = {}, WindowStackProbe *probe = nullptr)
    {
        seedNotes(QList<NoteRecord>{front, back} + loose);
        startStacks([probe](TestShell &shell) {
            if (probe)
                shell.windowOrder.windowStackProbe = probe;
        });
        controller().pileHover().setHoverEnvironment(&environment);
        for (const NoteRecord &record : QList<NoteRecord>{front, back} + loose) {
            ASSERT_TRUE(noteWindowExposed(record.id));
            lendVirtualDesktops(*desktop->window(record.id), desktops);
        }
        stack = stackAt({{front.id, front.frame}, {back.id, back.frame}});
    }

    void sendToOtherDesktop(const QUuid &noteID)
    {
        desktops.elsewhere.insert(desktop->windowWidget(noteID)->windowHandle());
    }

    // The poll as though nothing had started it.
    void stopPoll()
    {
        controller().pileHover().barHoverPoll.cancel();
        controller().pileHover().barHoverPoll = {};
        controller().pileHover().barHoverPollIdle = false;
    }

    // One fast interval of the clock: a running poll ticks once.
    void tick() { scheduler.advanceSeconds(BarHoverPollPace::fastInterval); }
    bool pollRuns() { return controller().pileHover().barHoverPoll.isPending(); }
    bool pollIdles() { return pollRuns() && controller().pileHover().barHoverPollIdle; }

    double now() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }
};
