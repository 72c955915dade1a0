/*
 * A drop's glow is taken through its whole life: `showDropConfirmBridge` gives the panel to the
 * stack, `endDropConfirmBridge` starts the wait, and the scheduler then turns the bridge into the
 * confirmation, whose pulse ends by deleting the panel. The stack's `drop` state tells the phase,
 * as the panel moves from `confirmBridgePanel` to `activeConfirmGlowPanel`. A held chrome bar is
 * let go when the pulse ends, or by another way when no pulse can run. Tests advance the scheduler
 * for the waits and call `landAnimations` for the panel's own animations, since neither moves the
 * other on.
 */
#include "GlowPanelRuns.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/drop/StackDrops.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QMessageBox>

using Strength = StackGlowPanel::Strength;

// The glow a drop hands to the stack that took the note: it follows the pile to its new frame,
// and 0.47 s later confirms the drop with one pulse. Real controller and offscreen windows on
// the manual scheduler; the glow's own animations are landed by the test.
class ConfirmGlowTest : public StacksFixture
{
protected:
    // Both tops are at 500 and both left edges at 100, so the union equals the front's frame and
    // counts as one column.
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 130, 300, 370});
    RecordingWindowStacking stacking;
    NoteStack *stack = nullptr;

    // A stack whose pile frames unite to (100, 100, 300 x 400); `backFrame` moves the back
    // member elsewhere.
    void start(std::optional<Rect> backFrame = std::nullopt)
    {
        // The expected glow colour comes from this member: 1E90FF is (30, 144, 255).
        back.customTextColorHex = QStringLiteral("1E90FF");
        seedNotes({front, back});
        // Put into the shell before the stacks start, so that restacking is recorded here and
        // tests can read which window was ordered against which.
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
        installFakeAnimator();
        // The fatal assertions need a function returning void, which is why the stack goes into a
        // member instead of being returned.
        for (const NoteRecord *record : {&front, &back})
            ASSERT_TRUE(noteWindowExposed(record->id));
        stack = stackAt({{front.id, front.frame}, {back.id, backFrame.value_or(back.frame)}});
        // Held by hand, so each test can see what lets the bar go and when.
        stack->chrome.barRevealHeldForGlow = true;
    }

    // A glow as the drag left it: shown at full alpha around the drop target.
    QPointer<StackGlowPanel> dragGlow()
    {
        // Made without a parent; the returned `QPointer` turns null on deletion, which is how
        // tests see that the stacks disposed of the panel.
        auto *panel = new StackGlowPanel;
        // Already the size of the final glow but 513 points to its right, so the bridge has a
        // visible way to go.
        panel->place(Rect(600, 100, 326, 426), {});
        panel->present(true, false);
        return panel;
    }

    // Null while the glow is still a bridge, and null again once the pulse is over.
    StackGlowPanel *confirmation() { return stack->drop.activeConfirmGlowPanel; }

    static Strength strengthOf(const StackGlowPanel &panel)
    {
        return {panel.strokeOpacity(), panel.shadowOpacity()};
    }
};

TEST_F(ConfirmGlowTest, TheDropsGlowFollowsThePileThenPulsesAndGoes)
{
    start();
    const QPointer<StackGlowPanel> glow = dragGlow();

    // The glow is handed over before the wait starts, so the confirmation finds a bridge to take
    // over.
    controller().stackDrops().showDropConfirmBridge(glow, *stack);
    controller().stackDrops().endDropConfirmBridge(*stack);

    EXPECT_EQ(stack->drop.confirmBridgePanel, glow);
    EXPECT_EQ(glow->color().rgb(), QColor(30, 144, 255).rgb());
    landAnimations(*glow);
    // The pile's union (100, 100, 300, 400) grown by 13 on each side: 100 - 13 = 87, 300 + 26 =
    // 326 and 400 + 26 = 426.
    EXPECT_EQ(glow->frame(), Rect(87, 87, 326, 426));

    // Together these two steps make 0.47 s; stopping at 0.46 shows the confirmation doesn't come
    // early.
    scheduler.advanceSeconds(0.46);
    EXPECT_EQ(confirmation(), nullptr);
    scheduler.advanceSeconds(0.01);
    // The same panel changes role, so nothing is remade and the bridge pointer must be empty.
    ASSERT_EQ(confirmation(), glow);
    EXPECT_EQ(stack->drop.confirmBridgePanel, nullptr);
    EXPECT_TRUE(controller().stackDrops().activeGlowPanels.contains(glow));
    EXPECT_EQ(glow->frame(), Rect(87, 87, 326, 426));
    // A pile in one column is stroked as a whole, and then no column rectangles are given.
    EXPECT_TRUE(glow->columnRects().isEmpty());
    EXPECT_EQ(strengthOf(*glow), (Strength{0.98, 0.7}));
    // The glow is ordered against the front member's window.
    EXPECT_EQ(stacking.restacks.last().window, glow->windowHandle());
    EXPECT_EQ(stacking.restacks.last().anchor, desktop->window(front.id)->windowHandle());

    // The pulse confirms, which lets the held bar go, then fades and is gone.
    EXPECT_TRUE(stack->chrome.barRevealHeldForGlow);
    // Landing the pulse runs its ending: the bar goes free, both records of the panel are dropped
    // and the panel is deleted.
    landAnimations(*glow);
    EXPECT_FALSE(stack->chrome.barRevealHeldForGlow);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_FALSE(controller().stackDrops().activeGlowPanels.contains(glow));
    EXPECT_TRUE(isDeleted(glow));
}

TEST_F(ConfirmGlowTest, WithoutAGlowFromTheDropTheConfirmationMakesItsOwn)
{
    start();
    // A drop may bring no glow. Frame and colour are then worked out from the stack alone and must
    // match those of a bridged glow.
    controller().stackDrops().showDropConfirmBridge(nullptr, *stack);
    controller().stackDrops().endDropConfirmBridge(*stack);

    scheduler.advanceSeconds(0.47);

    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->frame(), Rect(87, 87, 326, 426));
    EXPECT_EQ(confirmation()->color().rgb(), QColor(30, 144, 255).rgb());
}

TEST_F(ConfirmGlowTest, OnlyTheLaterOfTwoQuickDropsConfirms)
{
    start();
    const QPointer<StackGlowPanel> first = dragGlow();
    controller().stackDrops().showDropConfirmBridge(first, *stack);
    controller().stackDrops().endDropConfirmBridge(*stack);
    // The second drop comes at 0.2 s, inside the first one's wait.
    scheduler.advanceSeconds(0.2);
    const QPointer<StackGlowPanel> second = dragGlow();
    controller().stackDrops().showDropConfirmBridge(second, *stack);
    controller().stackDrops().endDropConfirmBridge(*stack);

    EXPECT_TRUE(isDeleted(first)) << "the newer bridge takes the older one's place";
    // Now at 0.47 s, when the first drop would have confirmed; its wait must have been dropped.
    // The second is due at 0.2 + 0.47 = 0.67 s, which the next step reaches.
    scheduler.advanceSeconds(0.27);
    EXPECT_EQ(confirmation(), nullptr);
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(confirmation(), second);
}

TEST_F(ConfirmGlowTest, APileInTwoColumnsIsStrokedColumnByColumn)
{
    // The columns span 100 to 400 and 420 to 720, with a gap of 20 between them.
    start(Rect(420, 100, 300, 400));
    controller().stackDrops().endDropConfirmBridge(*stack);

    scheduler.advanceSeconds(0.47);

    ASSERT_NE(confirmation(), nullptr);
    // The union is 620 wide, and 646 with the margins. Column rectangles count from the panel's
    // own corner: 100 - 87 = 13 and 420 - 87 = 333.
    EXPECT_EQ(confirmation()->frame(), Rect(87, 87, 646, 426));
    EXPECT_EQ(confirmation()->columnRects(),
              (QList<Rect>{Rect(13, 13, 300, 400), Rect(333, 13, 300, 400)}));
}

TEST_F(ConfirmGlowTest, AHiddenFrontMemberGetsNoConfirmationAndTheTimerLetsTheBarGo)
{
    start();
    const QPointer<StackGlowPanel> glow = dragGlow();
    controller().stackDrops().showDropConfirmBridge(glow, *stack);
    controller().stackDrops().endDropConfirmBridge(*stack);
    // Hidden after the wait has begun, so the check for a visible front member has to happen when
    // the wait ends.
    desktop->window(front.id)->hide();

    scheduler.advanceSeconds(0.47);

    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_TRUE(isDeleted(glow));
    // No pulse runs, so nothing has let the bar go yet; a separate timer does so within the next 2
    // s and keeps the bar from staying held.
    EXPECT_TRUE(stack->chrome.barRevealHeldForGlow);
    scheduler.advanceSeconds(2);
    EXPECT_FALSE(stack->chrome.barRevealHeldForGlow);
}

TEST_F(ConfirmGlowTest, ASheetHoldingTheOrderBackRemovesTheGlowAndAsksForARefresh)
{
    start();
    const QPointer<StackGlowPanel> glow = dragGlow();
    controller().stackDrops().showDropConfirmBridge(glow, *stack);
    controller().stackDrops().endDropConfirmBridge(*stack);
    QPointer<QMessageBox> sheet = AnchoredAlert::make(AlertRequest{});
    AnchoredAlert::begin(sheet, QPoint(150, 150), desktop->window(front.id), [](int) {});
    // The sheet must really be up before the wait ends, or the confirmation would go ahead as
    // usual.
    ASSERT_TRUE(processEventsUntil([sheet] { return sheet && sheet->isVisible(); }));

    scheduler.advanceSeconds(0.47);

    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_TRUE(isDeleted(glow));
    // Unlike with a hidden front member, the bar is let go at once, and the ordering is left
    // marked for a retry.
    EXPECT_FALSE(stack->chrome.barRevealHeldForGlow);
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
    EXPECT_TRUE(stack->ordering.orderingRetryWork.isPending());
    // Ends the sheet before the fixture takes its parent window down.
    sheet->done(0);
}

TEST_F(ConfirmGlowTest, UnderReduceMotionTheBridgeJumpsAndThePulseHoldsBeforeItGoes)
{
    start();
    // Set before the bridge is shown, because the bridge then chooses between animating and
    // jumping.
    setFlightsReduceMotion([] { return true; });
    const QPointer<StackGlowPanel> glow = dragGlow();

    controller().stackDrops().showDropConfirmBridge(glow, *stack);
    // Checked without landing anything, which proves the jump.
    EXPECT_EQ(glow->frame(), Rect(87, 87, 326, 426));
    controller().stackDrops().endDropConfirmBridge(*stack);
    scheduler.advanceSeconds(0.47);

    ASSERT_EQ(confirmation(), glow);
    // Full opacity at the start of the hold; the ending after it is the same as for the animated
    // pulse.
    EXPECT_EQ(glow->windowOpacity(), 1);
    landAnimations(*glow);
    EXPECT_FALSE(stack->chrome.barRevealHeldForGlow);
    EXPECT_TRUE(isDeleted(glow));
}
