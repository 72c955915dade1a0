/*
 * Builds a pile of three notes on a recording window stacking and a scripted window order, then
 * refreshes the pile's strips and counts the restack orders made for one strip. The probe supplies
 * the order of windows the controller sees, and the recorder keeps what it asks for in return.
 * Both are plugged in while the shell starts, before the stack exists.
 */
#include "../../support/FakeWindowStackProbe.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStrips.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/NoteWindow.h"

#include <algorithm>

// A shown catcher strip is ordered above its pile's front note only while it stands below it:
// the window manager may take the order as a raise over every window, another program's window
// lying on the pile among them.
class StripRestackTest : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 300, 300, 400});
    NoteRecord middle = note(QStringLiteral("middle"), {100, 350, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 400, 300, 400});
    RecordingWindowStacking stacking;
    FakeWindowStackProbe probe;
    NoteStack *stack = nullptr;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({front, middle, back});
        startStacks([this](TestShell &shell) {
            shell.windowOrder.windowStacking = &stacking;
            shell.windowOrder.windowStackProbe = &probe;
        });
        installFakeAnimator();
        // The first entry, the note highest on the screen, is the pile's front; each following one
        // sits 50 points lower.
        stack =
            stackAt({{front.id, front.frame}, {middle.id, middle.frame}, {back.id, back.frame}});
        ASSERT_TRUE(stack);
        controller().stackStrips().updateMemberStrips(*stack, 0, true);
        // The strip is not expected to show before the clock has moved on, so the wait comes ahead
        // of the visibility check.
        scheduler.advanceSeconds(0.5);
        ASSERT_TRUE(strip() && strip()->isVisible());
    }

    // The strip belongs to the middle note. The call needs the stack to exist, and its result is
    // tested before use in SetUp.
    StackMemberStripPanel *strip() const
    {
        return stack->chrome.memberStripPanels.value(middle.id).data();
    }
    StackedWindow ours(const QWidget &window) const
    {
        return {quint64(window.winId()), StackedWindow::Kind::Own, {}};
    }
    qsizetype stripRestacks() const
    {
        // Notes and other strips may be restacked in the same update, so orders count here just
        // when they name this strip's native window.
        return std::ranges::count_if(stacking.restacks, [this](const auto &restack) {
            return restack.window == strip()->windowHandle();
        });
    }
};

TEST_F(StripRestackTest, AStripAboveItsFrontNoteStaysWhereItStands)
{
    const QWidget &frontWindow = *desktop->window(front.id);
    const QWidget &middleWindow = *desktop->window(middle.id);
    // Topmost first: the strip is above the front note though not right above it, as another
    // program's window lies between them. That must not bring an order.
    probe.topmostFirst = {ours(*strip()),
                          {1, StackedWindow::Kind::Foreign, {}},
                          ours(frontWindow),
                          ours(middleWindow)};
    // Showing the strip in SetUp may have recorded orders of its own, which would spoil the count.
    stacking.restacks.clear();
    controller().stackStrips().updateMemberStrips(*stack, 0, true);
    EXPECT_EQ(stripRestacks(), 0);

    // Below the front note it is ordered right above it again.
    probe.topmostFirst = {ours(frontWindow), ours(*strip()), ours(middleWindow)};
    controller().stackStrips().updateMemberStrips(*stack, 0, true);
    // Asserted, not just expected, because the next lines read the last recorded order and an
    // empty list has none.
    ASSERT_EQ(stripRestacks(), 1);
    EXPECT_EQ(stacking.restacks.last().anchor, frontWindow.windowHandle());
    EXPECT_TRUE(stacking.restacks.last().above);
}
