#pragma once

#include "FakeStackHoverEnvironment.h"
#include "FakeWindowStackProbe.h"
#include "PoppedStackMenu.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/PileHover.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowLends.h"

// A pile of two open notes with its rail (hidden until `showRail`), the front note 30 pt
// below the back one, and a loose note apart; window orders are recorded, the pointer and
// desktops are the test's, Reduce Motion is off.
class StackMenuPresentationFixture : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {500, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {500, 130, 300, 400});
    NoteRecord loose = note(QStringLiteral("loose"), {100, 100, 200, 200});
    NoteStack *stack = nullptr;
    FakeStackHoverEnvironment environment;
    FakeWindowStackProbe probe;
    StackTestDesktops desktops;
    RecordingWindowStacking stacking;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({front, back, loose});
        probe.available = false;
        startStacks([this](TestShell &shell) {
            shell.windowOrder.windowStackProbe = &probe;
            shell.windowOrder.windowStacking = &stacking;
        });
        setFlightsReduceMotion([] { return false; });
        controller().pileHover().setHoverEnvironment(&environment);
        for (const QUuid &id : {front.id, back.id, loose.id}) {
            ASSERT_TRUE(noteWindowExposed(id));
            lendVirtualDesktops(*desktop->window(id), desktops);
        }
        stack = stackAt({{front.id, front.frame}, {back.id, back.frame}});
        controller().stackChrome().refreshStackChrome(*stack, 0, true);
        controller().pileHover().barHoverPoll.cancel();
        ASSERT_TRUE(stack->chrome.stackActionRailPanel);
    }

    StackActionRailPanel &rail() const { return *stack->chrome.stackActionRailPanel; }

    // The rail shown beside the pile as a reveal leaves it.
    void showRail()
    {
        rail().anchorNoteID = front.id;
        rail().setAlpha(1);
        rail().orderFront();
        rail().setIgnoresMouseEvents(false);
        ASSERT_TRUE(waitUntilExposed(rail()));
    }

    void pointTo(Point point)
    {
        screens.pointer = point;
        environment.current.location = point;
    }
};
