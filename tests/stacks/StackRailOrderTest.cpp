/*
 * Checks where the action rail is put in the window order, and when that is put off. The order
 * requests go to a recording stacking object, so a test reads which window was moved, against
 * which other one and on which side. A true answer from orderActionRail() goes with one recorded
 * order; a false one with none, and the stack is then marked as owing an ordering refresh. Tests
 * clear the record between calls, because the shared check expects exactly one entry.
 */
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QMessageBox>

// The rail taking its place in the window order before it shows.
class StackRailOrderTest : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 120, 300, 400});
    NoteRecord peeked = note(QStringLiteral("peeked"), {500, 100, 300, 400});

    NoteStack &startWithStack()
    {
        // The recording object is handed to the shell as it starts, so the start's own orders are
        // recorded too and have to be cleared below.
        seedNotes({front, back, peeked});
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
        for (const QUuid &id : {front.id, back.id, peeked.id}) {
            EXPECT_TRUE(noteWindowExposed(id));
            desktop->window(id)->virtualDesktops = &desktops;
        }
        NoteStack &stack = *registeredStack({front.id, back.id, peeked.id});
        controller().ensureActionRailPanel(stack);
        // Asking for the id makes Qt create the native window. Without it windowHandle() could be
        // null, and the rail could not be ordered or compared.
        rail(stack).winId();
        // Orders made while the stack was set up are dropped, so a test counts only its own.
        stacking.restacks.clear();
        return stack;
    }

    // Valid only once ensureActionRailPanel() has made the panel, which startWithStack() does.
    StackActionRailPanel &rail(NoteStack &stack) { return *stack.chrome.stackActionRailPanel; }
    QWidget &windowOf(const NoteRecord &record) { return *desktop->window(record.id); }

    // The one order made: the window moved, the one it stands against, and above or below.
    void expectOneOrder(const QWidget &moved, const QWidget &against, bool above)
    {
        // Stops this helper before first() is called on an empty list. It returns only from the
        // helper; the calling test goes on.
        ASSERT_EQ(stacking.restacks.size(), 1);
        EXPECT_EQ(stacking.restacks.first().window, moved.windowHandle());
        EXPECT_EQ(stacking.restacks.first().anchor, against.windowHandle());
        EXPECT_EQ(stacking.restacks.first().above, above);
    }

    RecordingWindowStacking stacking;
    StackTestDesktops desktops;
};

TEST_F(StackRailOrderTest, TheRailStandsAboveItsAnchorOrBelowAPeekedOutMemberInSight)
{
    NoteStack &stack = startWithStack();
    EXPECT_TRUE(
        controller().stackActionRails().orderActionRail(rail(stack), windowOf(front), stack));
    expectOneOrder(rail(stack), windowOf(front), true);

    stacking.restacks.clear();
    stack.peekedOutIDs = {peeked.id};
    EXPECT_TRUE(
        controller().stackActionRails().orderActionRail(rail(stack), windowOf(front), stack));
    // The anchor passed in is still the front, yet the order is made against the peeked member and
    // below it, so the rail does not cover a note the user has out.
    expectOneOrder(rail(stack), windowOf(peeked), false);

    // Out of sight on another desktop, the peeked member no longer counts.
    stacking.restacks.clear();
    // The member stays in the peeked-out set; only its desktop changes. The rail therefore falls
    // back to the anchor it was given.
    desktops.elsewhere.insert(windowOf(peeked).windowHandle());
    EXPECT_TRUE(
        controller().stackActionRails().orderActionRail(rail(stack), windowOf(front), stack));
    expectOneOrder(rail(stack), windowOf(front), true);
}

TEST_F(StackRailOrderTest, AFlightOrASheetPutsTheOrderOffToTheStacksRefresh)
{
    NoteStack &stack = startWithStack();
    // One flight under way with no hover lift to account for it, so the pile counts as moving.
    stack.inFlightAnimations = 1;
    EXPECT_FALSE(
        controller().stackActionRails().orderActionRail(rail(stack), windowOf(front), stack));
    EXPECT_TRUE(stacking.restacks.isEmpty());
    EXPECT_TRUE(stack.ordering.orderingRefreshPending);

    // A hover lift alone holds nothing back.
    stack.hover.memberLiftInFlight = 1;
    // One flight less one lift leaves none of the pile's own, so the order goes through though the
    // flight count is still 1.
    EXPECT_TRUE(
        controller().stackActionRails().orderActionRail(rail(stack), windowOf(front), stack));
    // Both counts go back to zero so that the sheet is the only thing left that can hold the order
    // back.
    stack.inFlightAnimations = 0;
    stack.hover.memberLiftInFlight = 0;

    stacking.restacks.clear();
    const QPointer<QMessageBox> sheet = showSheetOver(windowOf(front));
    EXPECT_FALSE(
        controller().stackActionRails().orderActionRail(rail(stack), windowOf(front), stack));
    EXPECT_TRUE(stacking.restacks.isEmpty());
    EXPECT_TRUE(stack.ordering.orderingRefreshPending);
    // The guarded pointer becomes null if the box is already gone, and deleting null does nothing.
    delete sheet.data();
}
