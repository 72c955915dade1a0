#pragma once

#include "FakeStackHoverEnvironment.h"
#include "FakeWindowStackProbe.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/PileHover.h"
#include "widgets/stackrail/RailMotion.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowLends.h"

// A pile of two notes with its hidden action rail, the pointer, the application's state, the
// desktops and the window stack lent by the test, Reduce Motion off. The front note rests 30 pt
// below the back one, so the back note's title band shows above it. Until the test lists the
// window stack it cannot be read, and nothing stands over the pile.
class ActionRailFixture : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {500, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {500, 130, 300, 400});
    NoteStack *stack = nullptr;
    FakeStackHoverEnvironment environment;
    FakeWindowStackProbe probe;
    StackTestDesktops desktops;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({front, back});
        probe.available = false;
        startStacks([this](TestShell &shell) {
            shell.windowOrder.windowStackProbe = &probe;
            lendShellHooks(shell);
        });
        reduceMotion(false);
        controller().pileHover().setHoverEnvironment(&environment);
        for (const QUuid &id : {front.id, back.id}) {
            ASSERT_TRUE(noteWindowExposed(id));
            lendVirtualDesktops(*desktop->window(id), desktops);
        }
        stack = stackAt({{front.id, front.frame}, {back.id, back.frame}});
        controller().stackChrome().refreshStackChrome(*stack, 0, true);
        controller().pileHover().barHoverPoll.cancel();
        ASSERT_TRUE(stack->chrome.stackActionRailPanel);
    }

    // What a test lends the window manager besides the window stack.
    virtual void lendShellHooks(TestShell &) {}

    void reduceMotion(bool on)
    {
        setFlightsReduceMotion([on] { return on; });
    }
    StackActionRailPanel &rail() const { return *stack->chrome.stackActionRailPanel; }
    NoteStackChromeState &chrome() const { return stack->chrome; }

    // The rail shown beside the pile as a reveal leaves it.
    void showRail()
    {
        rail().anchorNoteID = front.id;
        rail().setAlpha(1);
        rail().orderFront();
        rail().setIgnoresMouseEvents(false);
    }
    bool railShown() const { return rail().isOrderedIn() && rail().alpha() > 0.99; }

    static void finish(RailMotion &motion) { motion.setCurrentTime(motion.duration()); }

    // One sample of the pointer at `point`, as the poll takes it; the poll itself is held off.
    void sample(Point point, std::optional<QUuid> hovered = std::nullopt)
    {
        environment.current.location = point;
        controller().stackActionRails().updateActionRailForPointer(*stack, hovered, point);
        controller().pileHover().barHoverPoll.cancel();
    }
};
