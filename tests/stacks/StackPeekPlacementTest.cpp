/*
 * Checks the place and side a member gets when it is peeked out of its pile. Two tests give the
 * ordering functions for displays and windows hand-made values; the others ask a real controller
 * where member b of a pile of a, b and c would go. The obstacle tests take the placement with
 * nothing in the way first, set a window, rail or bubble in the path, and then expect the first
 * placement back once that obstacle is out of sight. Each obstacle has to be restored between
 * cases, because the cases of a test share one pile.
 */
#include "StackPeekFixture.h"
#include "StackTestDesktops.h"
#include "model/bubbles/StackBubbleLook.h"
#include "model/stacks/PeekPlacementMath.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChromeRegistry.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/peek/MemberPeeks.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QGuiApplication>
#include <functional>

// Where a peeked member goes: the orders its inputs are given in, and the pile, the screens
// and the windows it keeps clear of on the real controller.

TEST(PeekPlacementMathTest, OtherDisplaysRunLeftToRightBottomFirstWithoutTheHomeDisplay)
{
    // The name marks the home display: sameName has another visible rectangle than home and is
    // still left out of the result.
    const ScreenInfo home{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900), QStringLiteral("L")};
    const ScreenInfo sameName{Rect(0, 0, 1440, 900), Rect(0, 30, 1440, 870), QStringLiteral("L")};
    // With x 1440 against 1440.4 and bottom edge 0 against 900, lower comes before upper by either
    // measure.
    const ScreenInfo upper{Rect(1440.4, 900, 800, 600), {}, QStringLiteral("U")};
    const ScreenInfo lower{Rect(1440, 0, 800, 900), {}, QStringLiteral("D")};
    const ScreenInfo left{Rect(-800, 0, 800, 600), {}, QString()};
    const ScreenInfo unnamed{Rect(0, 0, 1440, 900), {}, QString()};
    // The input is deliberately out of order. By left edge it becomes left at -800, then lower and
    // upper at about 1440.
    EXPECT_EQ(PeekPlacementMath::otherDisplaysInOrder({upper, home, sameName, lower, left}, home),
              (QList<ScreenInfo>{left, lower, upper}));
    // The unnamed screen has the very rectangle of home, so matching by geometry would drop it.
    EXPECT_EQ(PeekPlacementMath::otherDisplaysInOrder({unnamed}, home), QList<ScreenInfo>{unnamed})
        << "a screen without a name is never taken for the home one";
}

TEST(PeekPlacementMathTest, WindowsRunFrontToBackThenUnlistedOnesByNoteID)
{
    const QUuid first = QUuid::fromString(u"{00000000-0000-0000-0000-000000000001}");
    const QUuid second = QUuid::fromString(u"{00000000-0000-0000-0000-000000000002}");
    const QUuid third = QUuid::fromString(u"{00000000-0000-0000-0000-000000000003}");
    const QUuid fourth = QUuid::fromString(u"{00000000-0000-0000-0000-000000000004}");
    // Each pair is a note ID with its window number, and the second list gives window numbers
    // front to back. Window 7 puts second ahead of first, which has window 5. Numbers 0 and 99 are
    // not listed, so third and fourth follow by ID, although fourth was given first and has the
    // lower number.
    EXPECT_EQ(
        PeekPlacementMath::frontToBack({{fourth, 0}, {third, 99}, {second, 7}, {first, 5}}, {7, 5}),
        (QList<QUuid>{second, first, third, fourth}));
}

class StackPeekPlacementTest : public StackPeekFixture
{
protected:
    void SetUp() override
    {
        StackPeekFixture::SetUp();
        startPile();
        // The windows are given the address of desktops, so a test moves one to another desktop by
        // inserting its handle into desktops.elsewhere. As a member of this class, desktops is
        // destroyed before the members of the base fixture, so no window may use it after
        // TearDown.
        for (const NoteRecord &record : {a, b, c, loose})
            windowOf(record).virtualDesktops = &desktops;
    }
    void TearDown() override
    {
        // The layout direction belongs to the whole application. Left at right-to-left, it would
        // turn the preferred side round for the tests that follow in the same process.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        StackPeekFixture::TearDown();
    }

    // Asks for the placement of b from its recorded frame. Tests call this repeatedly and compare
    // the answers, so they rely on the query leaving the pile as it is.
    std::pair<Rect, PeekSide> placeB(std::optional<Size> size = std::nullopt)
    {
        return controller().memberPeeks().peekOutPlacement(b.id, *stack, size, b.frame);
    }
    // The loose note stands where a peek of b would go first.
    void putLooseInTheWay() { windowOf(loose).setFrame({524, 240, 300, 400}); }

    StackTestDesktops desktops;
};

TEST_F(StackPeekPlacementTest, APeekGoesBesideThePileWithoutTheMemberAtItsStoredSize)
{
    const auto [frame, side] = placeB(Size{250, 300});
    EXPECT_EQ(side, PeekSide::Right);
    // The gap is measured from c, because b itself does not count towards the pile it leaves.
    EXPECT_DOUBLE_EQ(frame.minX(), c.frame.maxX() + 24);
    EXPECT_EQ(frame.size, (Size{250, 300}));

    // Its other members all out of sight and peeked: the footprint is the member's own frame.
    windowOf(a).setFrame({200, 200, 700, 400});
    // If a, now reaching to x 900, still counted, a peek on the right would start at 924. Both a
    // and c are peeked and hidden, so the 24 points are measured from b's own frame instead.
    stack->peekedOutIDs = {a.id, c.id};
    windowOf(a).hide();
    windowOf(c).hide();
    EXPECT_DOUBLE_EQ(placeB().first.minX(), b.frame.maxX() + 24);
    // Without a given size the width comes from the recorded frame and the height from the window
    // as it stands now.
    EXPECT_EQ(placeB().first.size, (Size{b.frame.width(), windowOf(b).frame().height()}));
}

TEST_F(StackPeekPlacementTest, ALooseWindowInTheWayCountsOnlyWhileInPlainView)
{
    // Taken before the loose note moves, so this is the spot each out-of-view case has to give
    // back exactly.
    const Rect clear = placeB().first;
    putLooseInTheWay();
    EXPECT_FALSE(placeB().first.intersects(windowOf(loose).frame()));

    const QList<std::pair<const char *, std::function<void(bool)>>> outOfView{
        {"minimised",
         [this](bool out) {
             out ? windowOf(loose).showMinimized() : windowOf(loose).showNormal();
         }},
        {"faded",
         [this](bool out) {
             // An alpha of 0.05 already counts as out of view, although the window is still shown.
             windowOf(loose).setAlphaValue(out ? 0.05 : 1);
         }},
        {"on another desktop",
         [this](bool out) {
             if (out)
                 desktops.elsewhere.insert(windowOf(loose).windowHandle());
             else
                 desktops.elsewhere.clear();
         }},
    };
    for (const auto &[name, setOut] : outOfView) {
        SCOPED_TRACE(name);
        setOut(true);
        EXPECT_EQ(placeB().first, clear);
        // Brings the window back into plain view. Otherwise the next case could pass because of
        // the previous one.
        setOut(false);
    }
}

TEST_F(StackPeekPlacementTest, ARightToLeftLayoutPrefersTheLeftAlsoWithNoScreenAtAll)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Stretching the screen to x -1000 makes room left of the pile, so the layout direction can
    // settle the side.
    const Rect wide(-1000, 0, 2440, 900);
    screens = ScreenLayout{{{wide, wide}}, 0, Point(10, 10)};
    const auto [frame, side] = placeB();
    EXPECT_EQ(side, PeekSide::Left);
    EXPECT_DOUBLE_EQ(frame.maxX(), a.frame.minX() - 24);

    // With no screen there is no spot to search for: the window keeps its current frame, while the
    // side still follows the layout direction.
    screens = ScreenLayout{};
    EXPECT_EQ(placeB(), std::pair(windowOf(b).frame(), PeekSide::Left))
        << "with nowhere to go the note stays";
}

// A rail in sight beside the pile keeps the peek clear of where it stands, reaching one title
// band of the column's bottom member lower (that band 20 at least, 42.5 when unmeasured) and 10
// points around; a rail fading out, hidden or without an anchor asks for nothing.
TEST_F(StackPeekPlacementTest, ARailInSightKeepsThePeekClearOfIt)
{
    const Rect clear = placeB().first;
    controller().ensureActionRailPanel(*stack);
    StackActionRailPanel &rail = *stack->chrome.stackActionRailPanel;
    // The rail covers x 510 to 550. With 10 points around it the peek may start at 560 at the
    // earliest, which is the value expected below.
    rail.placeImmediately(false, Rect(510, 300, 40, 200));
    rail.setAlpha(1);
    rail.orderFront();
    rail.anchorNoteID = a.id;
    windowOf(a).currentTitleBandHeight = 12;

    // Makes sure that a is the column's bottom member, so its band of 12, raised to the floor of
    // 20, is the one that applies to the rail.
    EXPECT_EQ(controller().pileGeometry().columnBottomMember(b.id, *stack), a.id);
    EXPECT_DOUBLE_EQ(placeB().first.minX(), 510 + 40 + 10);

    const QList<std::pair<const char *, std::function<void(bool)>>> outOfSight{
        {"faded",
         [&](bool out) {
             rail.setAlpha(out ? 0.01 : 1);
         }},
        {"hidden",
         [&](bool out) {
             out ? rail.orderOut() : rail.orderFront();
         }},
        {"without anchor",
         [&](bool out) {
             rail.anchorNoteID = out ? std::nullopt : std::optional(a.id);
         }},
    };
    for (const auto &[name, setOut] : outOfSight) {
        SCOPED_TRACE(name);
        setOut(true);
        EXPECT_EQ(placeB().first, clear);
        setOut(false);
    }
}

// The column's bottom member: the lowest of the members laid out at the note's left edge.
TEST_F(StackPeekPlacementTest, TheColumnBottomIsTheLowestMemberAtTheNotesLeftEdge)
{
    // Lowest means the smallest y. At x 200.4 a still shares b's left edge of 200 and wins with y
    // 200 over 240; c is lower still at y 100, but its x of 201 is too far off.
    controller().setLayout({{a.id, {200.4, 200, 300, 400}},
                            {b.id, {200, 240, 300, 400}},
                            {c.id, {201, 100, 300, 400}}});
    EXPECT_EQ(controller().pileGeometry().columnBottomMember(b.id, *stack), a.id)
        << "c stands a point off";
    controller().setLayout({{a.id, {200, 240, 300, 400}}, {b.id, {200, 240, 300, 400}}});
    EXPECT_EQ(controller().pileGeometry().columnBottomMember(b.id, *stack), a.id)
        << "a tie goes to the front";
    // Here b has no frame in the layout, so there is no left edge to compare with and no answer.
    controller().setLayout({{a.id, {200, 240, 300, 400}}});
    EXPECT_EQ(controller().pileGeometry().columnBottomMember(b.id, *stack), std::nullopt);
}

// A collapsed stack's bubble in sight is kept clear of; hidden, or on another desktop, it is
// not there to avoid.
TEST_F(StackPeekPlacementTest, ABubbleOfAnotherStackInSightIsKeptClearOf)
{
    const Rect clear = placeB().first;
    NoteStack *other = registeredStack({loose.id});
    other->isCollapsed = true;
    // Starting 40 points inside the free spot makes the bubble overlap it. The assertion below
    // confirms this, since without an overlap the later checks would prove nothing.
    controller().stackBubbles().makeStackBubblePanel(*other, true,
                                                     Point{clear.minX() + 40, clear.minY() + 40});
    StackBubblePanel &bubble = *other->bubblePanel;
    const Rect bubbleFrame(bubble.origin(), {StackBubbleLook::viewSide, StackBubbleLook::viewSide});
    ASSERT_TRUE(clear.intersects(bubbleFrame));

    EXPECT_FALSE(placeB().first.intersects(bubbleFrame));
    // Reports the bubble alone as being on another desktop, recognising it by address. Every other
    // window still counts as here.
    controller().chrome.stackChromeIsOnActiveSpace = [&bubble](const QWidget &window) {
        return &window != &bubble;
    };
    EXPECT_EQ(placeB().first, clear) << "on another desktop";
    // Puts the bubble back on this desktop, so the last check depends on orderOut() alone.
    controller().chrome.stackChromeIsOnActiveSpace = [](const QWidget &) {
        return true;
    };
    bubble.orderOut();
    EXPECT_EQ(placeB().first, clear);
}
