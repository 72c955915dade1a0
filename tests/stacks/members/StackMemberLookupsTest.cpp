/*
 * Opens real note windows, piles some of them and asks the member moves which member, badge or
 * button a window number or a press belongs to, and at what size a member would leave. Press
 * points are given in the coordinates of the note's window, so centres of child widgets are mapped
 * to it first. The tests write the stack's peek lists, remembered sizes and the layout directly to
 * reach states a user would get to by dragging or peeking. One more test, on a fixture of its own,
 * covers the close button.
 */
#include "../windows/AskedOwner.h"
#include "StackCloseButtonFixture.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/hover/PileHover.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/chrome/NoteTitleBadgeAccessory.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <limits>

// The stack controller's member lookups and press hit tests on real note windows.
class StackMemberLookupsTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {100, 130, 300, 400});
    NoteRecord loose = note(QStringLiteral("loose"), {600, 100, 300, 400});
    NoteStack *stack = nullptr;

    void start(QList<NoteRecord> members = {})
    {
        if (members.isEmpty())
            members = {a, b};
        // The loose note is opened with the others but left out of the pile, as a window that
        // belongs to no stack.
        openNotes(members + QList<NoteRecord>{loose});
        QList<std::pair<QUuid, Rect>> pile;
        for (const NoteRecord &record : members) {
            // Window numbers and badge positions are read from these windows, so each has to be on
            // the screen before the pile is made.
            ASSERT_TRUE(waitUntilExposed(*desktop->window(record.id)));
            pile.append({record.id, record.frame});
        }
        stack = stackAt(pile);
    }

    NoteWindow &windowOf(const QUuid &noteID) { return *desktop->window(noteID); }

    void dropFromLayout(const QUuid &noteID)
    {
        QHash<QUuid, Rect> layout = controller().layout();
        layout.remove(noteID);
        controller().setLayout(layout);
    }
};

TEST_F(StackMemberLookupsTest, APeekedOutMemberRemembersNoSizeEvenWithAPeekSize)
{
    start();
    // The size is a perfectly usable one, so an empty answer can come just from the member being
    // peeked out.
    stack->peekSizes.insert(b.id, Size{200, 300});
    stack->peekedOutIDs = {b.id};
    EXPECT_TRUE(controller().memberMoves().memberRememberedSizes({b.id}).isEmpty());
    // Without a remembered size there is no frame to depart at either.
    EXPECT_FALSE(controller().memberMoves().departureFrame(b.id));
}

// Remembered sizes from the stacks file or sync that no window can take.
TEST_F(StackMemberLookupsTest, AFaultyRememberedSizeDepartsAtThePreStackSizeElseNotAtAll)
{
    start();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Size before{250, 350};
    // The peek size is tried first and the size from before the stack second. With a peek size of
    // 0 by 0 and 250 by 350 before, the member departs at 250 by 350; with 0 by 350 before and no
    // peek size it gets no frame. Zero, negative, NaN and infinite sides all rule a size out.
    const struct
    {
        std::optional<Size> peek;
        std::optional<Size> preStack;
        std::optional<Size> departs;
    } cases[] = {
        {Size{0, 0}, before, before},
        {Size{-40, 300}, before, before},
        {Size{nan, 300}, before, before},
        {Size{300, inf}, before, before},
        {Size{0, 0}, std::nullopt, std::nullopt},
        {std::nullopt, Size{0, 350}, std::nullopt},
        {Size{nan, nan}, Size{-1, -1}, std::nullopt},
    };
    for (const auto &sizes : cases) {
        // Both sizes are taken away first, since a case that leaves one out would otherwise
        // inherit it from the case before.
        stack->peekSizes.remove(a.id);
        stack->preStackFrames.remove(a.id);
        if (sizes.peek)
            stack->peekSizes.insert(a.id, *sizes.peek);
        if (sizes.preStack)
            stack->preStackFrames.insert(a.id, Rect(Point{0, 0}, *sizes.preStack));
        // The frame's size alone is compared; the position is not part of this test.
        const std::optional<Rect> frame = controller().memberMoves().departureFrame(a.id);
        EXPECT_EQ(frame ? std::optional(frame->size) : std::nullopt, sizes.departs)
            << (sizes.peek ? sizes.peek->width : -999) << " / "
            << (sizes.preStack ? sizes.preStack->width : -999);
    }
}

TEST_F(StackMemberLookupsTest, AWindowNumberNamesTheMemberLaidOutOrPeekedOut)
{
    start();
    const quint64 front = windowNumber(a.id);
    const quint64 back = windowNumber(b.id);
    // Zero must match no member below, so a window without a real number would make the lookups
    // meaningless.
    ASSERT_NE(front, 0u);
    ASSERT_NE(front, back);
    const auto member = controller().memberMoves().stackMemberForWindowNumber(front);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->first, stack);
    EXPECT_EQ(member->second, a.id);
    // A real window of the program, though not one of a stack member.
    EXPECT_FALSE(controller().memberMoves().stackMemberForWindowNumber(windowNumber(loose.id)));
    EXPECT_FALSE(controller().memberMoves().stackMemberForWindowNumber(0));

    // Out of the layout it counts only while peeked out.
    dropFromLayout(b.id);
    // The note is still in the stack's order here, so being a member is not enough for the lookup.
    EXPECT_FALSE(controller().memberMoves().stackMemberForWindowNumber(back));
    stack->peekedOutIDs = {b.id};
    EXPECT_EQ(controller().memberMoves().stackMemberForWindowNumber(back), std::pair(stack, b.id));
}

TEST_F(StackMemberLookupsTest, APressOnTheTitleBadgesHitsTheAccessory)
{
    NoteRecord pinned = a;
    pinned.isPinned = true;
    start({pinned, b});
    auto *root = windowOf(a.id).findChild<NoteRootView *>();
    // The badges get their rectangles when the view is laid out, some time after the window opens.
    // Taking the first one earlier would read an empty list.
    ASSERT_TRUE(
        processEventsUntil([root] { return !root->titleBadges()->badgeRects().isEmpty(); }));
    const QRectF star = root->titleBadges()->badgeRects().first();
    EXPECT_TRUE(controller().memberMoves().pressHitsTitleAccessory(
        a.id, root->mapTo(&windowOf(a.id), star.center())));
    // A point in the middle of the note, far from the title.
    EXPECT_FALSE(controller().memberMoves().pressHitsTitleAccessory(a.id, QPointF(150, 200)));
    // The badge rectangle was read before hiding, so the same point is pressed and visibility is
    // all that has changed.
    root->titleBadges()->hide();
    EXPECT_FALSE(controller().memberMoves().pressHitsTitleAccessory(
        a.id, root->mapTo(&windowOf(a.id), star.center())))
        << "a hidden accessory takes no press";
}

TEST_F(StackMemberLookupsTest, ASealedNoteTakesBadgePressesInTheTopFortyPointsOfItsBadgeSide)
{
    const NoteRecord sealed = sealedNote(a, crypto);
    start({sealed, b});
    // One badge, the lock: its row is 48 points wide, 38 of them take the press.
    EXPECT_DOUBLE_EQ(titleBadgeRowWidth(a.id), 48);
    const double width = windowOf(a.id).width();
    // Below the badge cluster, still within the top 40 points.
    const QPointF inRow(width - 30, 36);
    EXPECT_TRUE(controller().memberMoves().pressHitsTitleAccessory(a.id, inRow));
    // These two miss by a little in one direction each: 40 points from the edge is past the 38,
    // and y 41 is past the 40.
    EXPECT_FALSE(controller().memberMoves().pressHitsTitleAccessory(a.id, QPointF(width - 40, 36)));
    EXPECT_FALSE(controller().memberMoves().pressHitsTitleAccessory(a.id, QPointF(width - 30, 41)));

    // Unlocking changes no geometry, so the same point shows that the wide strip belongs to the
    // locked state.
    desktop->room<ObservedNoteState>().unlockedNoteIDs.insert(a.id);
    EXPECT_FALSE(controller().memberMoves().pressHitsTitleAccessory(a.id, inRow))
        << "an open note takes only its accessory's presses";
}

TEST_F(StackMemberLookupsTest, APressOnAMembersBadgeRowHitsThePeekBadge)
{
    NoteRecord pinned = a;
    pinned.isPinned = true;
    start({pinned, b});
    // The badge row stands in for a title that is not showing, so the title must not be forced
    // visible.
    desktop->room<NoteChromeStates>().setForceTitleVisible(false, a.id);
    // Called directly, so the overlay is there without the pointer having to hover over the pile.
    controller().pileHover().updatePeekBadgeOverlay(a.id, windowOf(a.id), *stack);
    const QWidget *overlay = stack->peek.peekBadgeOverlays.value(a.id);
    ASSERT_TRUE(overlay);
    const QPointF onRow = overlay->mapTo(&windowOf(a.id), QRectF(overlay->rect()).center());
    EXPECT_TRUE(controller().memberMoves().pressHitsPeekBadge(a.id, *stack, onRow));
    EXPECT_FALSE(controller().memberMoves().pressHitsPeekBadge(a.id, *stack, QPointF(150, 200)));
    // The same point is asked of another member, so the answer depends on that member's own
    // overlay and not on the place alone.
    EXPECT_FALSE(controller().memberMoves().pressHitsPeekBadge(b.id, *stack, onRow))
        << "b has no badge row";
}

TEST_F(StackMemberLookupsTest, AStripRightClickIsOneInTheMembersOwnWindowHeldBack)
{
    start();
    NoteWindow &window = windowOf(b.id);
    int popovers = 0;
    bool heldBack = false;
    // The window's flag is read inside the handler because the hold lasts just for the forwarded
    // click. After the call it would be too late to see it.
    QObject::connect(&desktop->chromeEvents(), &NoteChromeEvents::contextPopoverDidOpen,
                     desktop.get(), [&](const QUuid &noteID) {
                         // Adds one for this note's popover and nothing for another's.
                         popovers += noteID == b.id;
                         heldBack = window.suppressOrderFront;
                     });
    // Below the title band a right click in the window opens the note's popover.
    const Point body = ScreenSpace::fromQt(QPointF(window.mapToGlobal(QPoint(150, 250))));
    controller().memberMoves().forwardStripRightClick(b.id, body);
    EXPECT_EQ(popovers, 1);
    EXPECT_TRUE(heldBack);
    EXPECT_FALSE(window.suppressOrderFront) << "its own hold comes back";
    // An id with no window forwards nothing, and the count stays at one.
    controller().memberMoves().forwardStripRightClick(QUuid::createUuid(), body);
    EXPECT_EQ(popovers, 1);
}

using StackCloseButtonLookupTest = StackCloseButtonFixture;

TEST_F(StackCloseButtonLookupTest, ThePressUnderTheCloseButtonFindsIt)
{
    ASSERT_TRUE(openPile());
    QWidget &button = closeButton(a.id);
    NoteWindow &window = *desktop->window(a.id);
    // The button's centre in window coordinates, the form in which a press reaches the lookup.
    const QPointF onButton = button.mapTo(&window, QRectF(button.rect()).center());
    // The very widget is returned, so a caller can act on the button itself.
    EXPECT_EQ(controller().memberMoves().closeButtonUnderPress(a.id, onButton), &button);
    EXPECT_FALSE(controller().memberMoves().closeButtonUnderPress(a.id, QPointF(150, 300)));
    // The point is right but the note is unknown, so there is no window to search.
    EXPECT_FALSE(controller().memberMoves().closeButtonUnderPress(QUuid::createUuid(), onButton));
}
