/*
 * Exercises cleanUpBubbles() in its different situations: with no Spring it lines free bubbles up
 * above the fan bubble, with a Spring it docks the members in a column at the home corner, and a
 * hover-revealed Spring also gets a delayed fold through pendingCleanUpFold. Expected places come
 * from the same SpringDockLayout the controller hands out, so the tests check who goes into which
 * slot. The clock is stepped by hand, and the save counter tells whether a run changed anything
 * worth storing.
 */
#include "LogCapture.h"
#include "SpringDockingFixture.h"
#include "model/stacks/SpringDockLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The distance between neighbouring slots, both up a column and across to the next one.
constexpr double step = 64.2;
} // namespace

// Clean Up on the real controller: free bubbles lined up without a Spring, pinned and free
// bubbles brought into a Spring's column, and a hover-revealed Spring folded back later.
class SpringCleanUpTest : public SpringDockingFixture
{
protected:
    // A running total, so only the difference between two readings means anything.
    qint64 saves() { return controller().persistence.scheduledSaveRequests; }

    void withoutSpring()
    {
        // Deletes the anchor's panel and clears the Spring's own pointer to it, then confirms that
        // cleanUpBubbles() will find no Spring formed.
        delete anchor.data();
        spring().panel = nullptr;
        ASSERT_FALSE(springServices().isSpringFormed());
    }

    bool inPill()
    {
        return spring().revealPresentation.phase == SpringRevealPresentationState::Phase::Pill;
    }

    // Unfolded and revealed, as the pointer left it.
    void unfoldRevealed()
    {
        // Written straight into the state, so no pointer has to travel over a pill first. All
        // three fields are needed: the reveal setting, the unfolded column and the phase that
        // inPill() reads.
        spring().revealOnHover = true;
        spring().isCollapsed = false;
        spring().revealPresentation.phase = SpringRevealPresentationState::Phase::Spring;
    }
};

TEST_F(SpringCleanUpTest, WithoutASpringFreeBubblesLineUpAboveTheFanBubbleLowestFirst)
{
    AppPreferences preferences = store->preferences();
    preferences.fanBubbleCorner = FanBubbleCorner::BottomRight;
    store->setPreferences(preferences);
    withoutSpring();
    showFanBubble();
    // Lets the fan bubble's fade run out before the test places it and sets its alpha itself.
    scheduler.advanceSeconds(FanBubbleHost::fanBubbleFadeSeconds);
    ASSERT_TRUE(fan);
    const Rect visible = controller().springDock().springScreen().visibleFrame;
    const Point fanAt{visible.x() + visible.width() - 80, visible.y() + 16};
    fan->setOrigin(fanAt);
    fan->setAlpha(1);
    ASSERT_TRUE(fan->isVisible());

    const SpringDockLayout layout = controller().stackBubbles().springDockLayout(
        controller().springDock().springScreen(), {}, true);
    // Pins the layout to the fan bubble first: slot 0 is one step above it, and the slots checked
    // below follow from there.
    ASSERT_EQ(layout.slotOrigin(0), Point(fanAt.x, fanAt.y + step));
    // One more than a column holds, given from the top down: the lowest goes first.
    const int count = layout.rowsPerColumn + 1;
    QList<QUuid> ids;
    // Each bubble is created 20 pt below the one before and put at the front of ids. With a count
    // of 3 the heights are 260, 240 and 220, and ids runs 220, 240, 260. Slots given out in order
    // of creation would thus fail the checks.
    for (int i = 0; i < count; ++i)
        ids.prepend(noteMember({300, 200.0 + 20 * (count - i)}).id());
    const qint64 before = saves();

    controller().springDock().cleanUpBubbles();
    scheduler.advanceSeconds(1);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const Point slot = layout.slotOrigin(i);
        // The remembered origin and the panel itself must agree, or the bubble would be stored at
        // a place where it does not stand.
        EXPECT_EQ(controller().bubbles.rememberedOrigin(ids[i]), slot);
        EXPECT_EQ(controller().bubbles.noteBubblePanels.value(ids[i])->origin(), slot);
    }
    // The one bubble too many starts a second column, a step to the left and level with the first
    // slot.
    EXPECT_EQ(layout.slotOrigin(layout.rowsPerColumn), Point(fanAt.x - step, fanAt.y + step));
    EXPECT_GT(saves(), before);
}

TEST_F(SpringCleanUpTest, WithoutASpringOrFreeBubblesNothingIsSaved)
{
    withoutSpring();
    const qint64 before = saves();
    controller().springDock().cleanUpBubbles();
    EXPECT_EQ(saves(), before);
}

TEST_F(SpringCleanUpTest, PinnedMembersDockBackInMemberOrderAtTheHomeCorner)
{
    const SpringMemberRef first = noteMember({600, 500});
    const SpringMemberRef second = stackMember({700, 400});
    const SpringMemberRef third = noteMember({800, 300});
    spring().setMembers({first, second, third});
    // The pins are given with the third member before the first, and the second is not pinned at
    // all. Clean Up must still fill the slots first, second, third, and count only the two pinned
    // bubbles in its log line.
    spring().pinnedMembers = {third, first};
    spring().membersArranged = true;
    spring().columnUserMoved = true;
    for (const SpringMemberRef &pinned : {first, third})
        controller().bubbles.displacedBubbleHomes.insert(&bubbleOf(pinned), Point(5, 5));
    // The capture has to be in place before Clean Up runs in order to catch its line.
    const LogCapture log("com.mirvo.app.Windows");

    controller().springDock().cleanUpBubbles();
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(log.lines().contains(u"Clean Up docked 2 pinned bubbles"_s))
        << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(spring().pinnedMembers.isEmpty());
    EXPECT_TRUE(controller().bubbles.displacedBubbleHomes.isEmpty());
    EXPECT_FALSE(spring().membersArranged);
    EXPECT_FALSE(spring().columnUserMoved);

    const Point home =
        controller().springDock().springFormationOrigin(controller().springDock().springScreen());
    EXPECT_EQ(anchor->origin(), home);
    const SpringDockLayout layout = controller().stackBubbles().springDockLayout(
        controller().springDock().springScreen(), home, false);
    // The fan bubble takes slot 0 when it belongs to the Spring, which moves the members up by
    // one.
    int slot = spring().includesFan ? 1 : 0;
    for (const SpringMemberRef &member : {first, second, third}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(bubbleOf(member).origin(), layout.slotOrigin(slot));
        EXPECT_EQ(controller().springDock().springMemberRestingOrigin(member),
                  layout.slotOrigin(slot));
        ++slot;
    }
}

TEST_F(SpringCleanUpTest, AHoverRevealedSpringFoldsLaterUnlessTheButtonIsHeld)
{
    reduceMotion = false;
    const SpringMemberRef member = noteMember({600, 500});
    spring().setMembers({member});

    // Both passes rebuild the same open, hand-arranged Spring, as the first one leaves it folded
    // into its pill. The arrangement is dropped at once in either case; only the fold, due between
    // 0.7 s and 0.8 s, depends on the button.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        unfoldRevealed();
        spring().membersArranged = true;
        spring().columnUserMoved = true;
        spring().fanArrangedOrigin = Point(1, 1);
        button.held = held;
        controller().springDock().cleanUpBubbles();
        EXPECT_FALSE(spring().membersArranged);
        EXPECT_FALSE(spring().columnUserMoved);
        EXPECT_FALSE(spring().fanArrangedOrigin);
        EXPECT_TRUE(spring().pendingCleanUpFold.isPending());
        scheduler.advanceSeconds(0.7);
        EXPECT_FALSE(inPill());
        scheduler.advanceSeconds(0.1);
        EXPECT_FALSE(spring().pendingCleanUpFold.isPending());
        // Held, the Spring stays open for the user.
        EXPECT_EQ(inPill(), !held);
        EXPECT_EQ(spring().isCollapsed, !held);
    }

    // A second Clean Up makes the first fold stale: one fold, at the second's time.
    button.held = false;
    unfoldRevealed();
    // The first fold would be due by 0.8 s and the second by 0.5 + 0.8 = 1.3 s. At 1.0 s the
    // Spring is still open, so the first did not act; at 1.3 s it is in its pill.
    controller().springDock().cleanUpBubbles();
    scheduler.advanceSeconds(0.5);
    controller().springDock().cleanUpBubbles();
    scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(inPill());
    scheduler.advanceSeconds(0.3);
    EXPECT_TRUE(inPill());
}

TEST_F(SpringCleanUpTest, AFoldedSpringJumpsHomeAndUnfolds)
{
    const SpringMemberRef member = noteMember({600, 500});
    spring().setMembers({member});
    spring().isCollapsed = true;
    anchor->setOrigin({400, 400});

    // The clock is not stepped here: the anchor is home and the Spring marked unfolded as soon as
    // the call returns.
    controller().springDock().cleanUpBubbles();
    EXPECT_EQ(anchor->origin(), controller().springDock().springFormationOrigin(
                                    controller().springDock().springScreen()));
    EXPECT_FALSE(spring().isCollapsed);
}
