/*
 * Checks two ways of telling whether the pointer over a pile of notes reaches it, both fed by a
 * lent list of windows from the top down. The live test looks afresh each time, while the list
 * test works from a reading it keeps for a quarter of a second. They agree on which windows in
 * sight cover a pile, but differ over our own hidden or faded windows and over an empty list. The
 * last test covers which windows count as part of a stack.
 */
#include "HoverHitFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"

#include <memory>

// Whether the pointer over a pile really reaches it, live and against the window list.
class HoverHitTestsTest : public HoverHitFixture
{
protected:
    void SetUp() override
    {
        HoverHitFixture::SetUp();
        stack = startPile();
    }

    // A window of ours that is no part of the stack, shown, with a native window.
    std::unique_ptr<QWidget> ownWindow()
    {
        auto window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        window->setGeometry(0, 0, 50, 50);
        window->show();
        return window;
    }
    // The entry carries the frame it is given, not the widget's own, so a 50 by 50 window in the
    // corner can be listed as lying over the pile. The native window's number ties the entry to
    // the widget.
    static StackedWindow ownListed(const QWidget &window, const Rect &frame)
    {
        return {quint64(window.winId()), StackedWindow::Kind::Own, frame};
    }
    static StackedWindow foreign(const Rect &frame)
    {
        return {9001, StackedWindow::Kind::Foreign, frame};
    }

    bool live(Point point) { return controller().pileHover().hoverHitTest(*stack, point); }
    // Read afresh: the list is kept for a quarter of a second.
    bool byList(Point point)
    {
        scheduler.advanceSeconds(0.3);
        return controller().pileHover().pileHoverHitTestByWindowList(*stack, point);
    }

    // The rectangle below spans 150 to 250 across and 250 to 350 up, so a window listed with it
    // covers this point.
    const Point onFront{200, 300};
    const Rect overFront{150, 250, 100, 100};
    NoteStack *stack = nullptr;
};

TEST_F(HoverHitTestsTest, TheFirstWindowAtThePointThatTakesThePointerDecides)
{
    const std::unique_ptr<QWidget> transparent = ownWindow();
    transparent->setAttribute(Qt::WA_TransparentForMouseEvents);
    const std::unique_ptr<QWidget> opaque = ownWindow();
    // `above` goes on top of the pile's own windows, and `reaches` is the answer wanted from both
    // tests. An entry lets the pointer through if it is marked Ignored or its widget is
    // transparent for the mouse. The search then goes on to the next entry, which can still block,
    // as in the last case.
    const struct
    {
        const char *what;
        QList<StackedWindow> above;
        bool reaches;
    } cases[] = {
        {"nothing above the pile", {}, true},
        {"another program's window over the pile", {foreign(overFront)}, false},
        {"another program's window beside it", {foreign({900, 250, 100, 100})}, true},
        {"a mouse-transparent window of ours", {ownListed(*transparent, overFront)}, true},
        {"a window of ours the window system lets the pointer through",
         {{4242, StackedWindow::Kind::Ignored, overFront}},
         true},
        {"a window of ours that is no part of the stack", {ownListed(*opaque, overFront)}, false},
        {"one of ours nobody knows", {{4243, StackedWindow::Kind::Own, overFront}}, false},
        {"the pass-through window over a foreign one",
         {ownListed(*transparent, overFront), foreign(overFront)},
         false},
    };
    for (const auto &c : cases) {
        probe.topmostFirst = c.above + pileWindows();
        EXPECT_EQ(live(onFront), c.reaches) << c.what;
        EXPECT_EQ(byList(onFront), c.reaches) << c.what;
    }
    // Below the pile a foreign window covers nothing; over the bare desktop the pointer is free.
    probe.topmostFirst = pileWindows() + QList<StackedWindow>{foreign(overFront)};
    EXPECT_TRUE(live(onFront));
    EXPECT_TRUE(byList(onFront));
    // The points below lie 10 points left of the pile, which starts at 100, near enough for the
    // list test to consider them.
    probe.topmostFirst = {{77, StackedWindow::Kind::Desktop, {0, 0, 1440, 900}}};
    EXPECT_TRUE(live({90, 300}));
    EXPECT_TRUE(byList({90, 300}));
}

TEST_F(HoverHitTestsTest, TheListPassesOverOurWindowsThatHaveGoneOrFadedTheLiveTestDoesNot)
{
    const std::unique_ptr<QWidget> faded = ownWindow();
    faded->setWindowOpacity(0.01);
    const std::unique_ptr<QWidget> hidden = ownWindow();
    hidden->hide();
    // One window is shown at an opacity of 0.01, the other is hidden though still listed. The list
    // test goes by the widget's state and skips both; the live test lets both block the pointer.
    for (const QWidget *window : {faded.get(), hidden.get()}) {
        probe.topmostFirst = QList<StackedWindow>{ownListed(*window, overFront)} + pileWindows();
        EXPECT_TRUE(byList(onFront));
        EXPECT_FALSE(live(onFront));
    }
}

TEST_F(HoverHitTestsTest, TheLiveWalkLooksThroughSixteenPassThroughWindowsAtMost)
{
    const auto passThrough = [this](int count) {
        QList<StackedWindow> windows;
        for (int i = 0; i < count; ++i)
            windows.append({quint64(5000 + i), StackedWindow::Kind::Ignored, overFront});
        return windows;
    };
    // Behind 15 windows, the foreign one is the sixteenth looked at and blocks the pointer. Behind
    // 16 it would be the seventeenth: the walk ends before it, and running out counts as reaching
    // the pile.
    probe.topmostFirst = passThrough(15) + QList<StackedWindow>{foreign(overFront)};
    EXPECT_FALSE(live(onFront));
    probe.topmostFirst = passThrough(16) + QList<StackedWindow>{foreign(overFront)};
    EXPECT_TRUE(live(onFront));
}

TEST_F(HoverHitTestsTest, AnAbsentProgramReachesNoPileAndAnUnreadableDesktopHidesNone)
{
    probe.topmostFirst = pileWindows();
    environment.active = false;
    EXPECT_TRUE(live(onFront)) << "a note shows on the desktop";
    // The lent list still names the notes, so what changes the answer is that none of the pile's
    // notes shows while the application is inactive.
    for (const QUuid &noteID : stack->orderedNoteIDs)
        desktop->windowWidget(noteID)->hide();
    EXPECT_FALSE(live(onFront));
    EXPECT_FALSE(byList(onFront));

    // The notes stay hidden from here on; being active is enough for the application to count as
    // present.
    environment.active = true;
    probe.topmostFirst = {foreign(overFront)};
    // The foreign entry would block the pointer if the list counted. With the list unavailable,
    // both tests take the pile as uncovered.
    probe.available = false;
    EXPECT_TRUE(live(onFront));
    EXPECT_TRUE(byList(onFront));
}

TEST_F(HoverHitTestsTest, TheListTestLooksOnlyAroundThePileAndTrustsNoEmptyList)
{
    probe.topmostFirst = pileWindows();
    // The pile spans 100 to 800 across; 70 points around it still count.
    EXPECT_FALSE(controller().pileHover().pileHoverHitTestByWindowList(*stack, {29, 300}));
    // The margin begins at 100 - 70 = 30, so 29 is outside and 31 inside. A point outside is
    // turned down before the list is read.
    EXPECT_FALSE(controller().hover.windowListReadAt) << "the list was not read";
    EXPECT_TRUE(controller().pileHover().pileHoverHitTestByWindowList(*stack, {31, 300}));

    probe.topmostFirst = {};
    // An empty list is not the same as an unavailable one: the list test answers no to it, while
    // the live test finds nothing in the way.
    EXPECT_FALSE(byList(onFront));
    EXPECT_TRUE(live(onFront));
}

TEST_F(HoverHitTestsTest, TheWindowListIsReadAgainOnlyOnceAQuarterSecondHasPassed)
{
    probe.topmostFirst = pileWindows();
    EXPECT_TRUE(byList(onFront));
    // Kept to show that the next answer comes from this same reading.
    const std::optional<double> readAt = controller().hover.windowListReadAt;

    probe.topmostFirst = QList<StackedWindow>{foreign(overFront)} + pileWindows();
    scheduler.advanceSeconds(0.2);
    // Called directly, since byList would first move the clock on by 0.3 s and force a new
    // reading.
    EXPECT_TRUE(controller().pileHover().pileHoverHitTestByWindowList(*stack, onFront));
    EXPECT_EQ(controller().hover.windowListReadAt, readAt);
    EXPECT_FALSE(live(onFront)) << "the live test reads afresh";

    // 0.2 s and 0.05 s make up the quarter second, at which the list is read again and the foreign
    // window found.
    scheduler.advanceSeconds(0.05);
    EXPECT_FALSE(controller().pileHover().pileHoverHitTestByWindowList(*stack, onFront));
}

TEST_F(HoverHitTestsTest, AStackOwnsItsMembersItsChromeAndThePanelsHangingOffItsMembers)
{
    EXPECT_TRUE(
        controller().pileHover().windowBelongsToStack(*desktop->windowWidget(middle.id), *stack));

    controller().stackStrips().updateMemberStrips(*stack, 0, true);
    const StackMemberStripPanel *strip = stack->chrome.memberStripPanels.value(middle.id);
    ASSERT_TRUE(strip);
    EXPECT_TRUE(controller().pileHover().windowBelongsToStack(*strip, *stack));

    // A panel like this belongs to a stack through the window it is attached to, so on its own it
    // belongs to none.
    StackPeekActionsPanel chip;
    EXPECT_FALSE(controller().pileHover().windowBelongsToStack(chip, *stack));
    ASSERT_TRUE(chip.attachTo(desktop->windowWidget(back.id)));
    EXPECT_TRUE(controller().pileHover().windowBelongsToStack(chip, *stack));
    StackPeekActionsPanel outer;
    // Outer hangs off the chip and the chip off back, so the member is two steps away.
    ASSERT_TRUE(outer.attachTo(&chip));
    EXPECT_TRUE(controller().pileHover().windowBelongsToStack(outer, *stack))
        << "through another panel";

    const std::unique_ptr<QWidget> other = ownWindow();
    EXPECT_FALSE(controller().pileHover().windowBelongsToStack(*other, *stack));
    // Moving the chip to a window outside the stack ends its membership, as the answer follows the
    // present attachment.
    ASSERT_TRUE(chip.attachTo(other.get()));
    EXPECT_FALSE(controller().pileHover().windowBelongsToStack(chip, *stack));
}
