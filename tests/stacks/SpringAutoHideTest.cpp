/*
 * Checks when an open Spring folds itself, when its folded anchor dims, and where it goes when its
 * side changes. The helpers write state straight into the Spring and preferences into the store;
 * expandSpring() and collapseSpring() on the dock then start the polling held in autoHideCheck or
 * the wait before dimming. Storing a preference is only half of a change: a test that wants it
 * applied at once follows it with the matching DidChange() call on the Spring services. Time
 * passes through advance(), so a deadline is bracketed by one step that stops short of it and one
 * that passes it.
 */
#include "SpringColumnFixture.h"
#include "model/bubbles/StackBubbleLook.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/SpringServices.h"

#include <functional>
#include <gtest/gtest.h>

// An unfolded Spring folding itself away when left untouched, its folded anchor resting dimmer,
// and the Spring following its settings, on the real controller with the pointer lent and the
// manual clock: three note bubbles over the anchor at (16, 16), Reduce Motion on so that the
// column stands at once, an auto-hide limit of 2 s.
namespace {

class SpringAutoHideTest : public SpringColumnFixture
{
protected:
    // Well clear of a column at the left edge, so a pointer left here does not hold the Spring
    // open.
    static constexpr Point farAway{900, 600};
    // The column's right edge: anchor and members stand at x = 16.
    static constexpr double columnRight = 16 + StackBubbleLook::viewSide;

    void SetUp() override
    {
        SpringColumnFixture::SetUp();
        setAutoHideSeconds(2);
        pointAt(farAway);
    }

    // Stores the limit without telling the Spring. Checks that are already running notice it at
    // their next turn, unless springAutoHidePreferenceDidChange() is called to apply it at once.
    // Zero means no limit.
    void setAutoHideSeconds(qint64 seconds)
    {
        AppPreferences preferences = store->preferences();
        preferences.springAutoHideSeconds = seconds;
        store->setPreferences(preferences);
    }

    // Stores the corner only; the Spring moves when springSidePreferenceDidChange() is called
    // afterwards.
    void setSide(FanBubbleCorner corner)
    {
        AppPreferences preferences = store->preferences();
        preferences.fanBubbleCorner = corner;
        store->setPreferences(preferences);
    }

    void pointAt(Point point) { screens.pointer = point; }
    void advance(double seconds) { scheduler.advanceSeconds(seconds); }

    // Folded at the anchor; behind its pills and shown by hover when `revealOnHover`.
    SpringController &foldedSpring(bool revealOnHover)
    {
        // The folded state is written by hand rather than reached through collapseSpring(), so a
        // test starts without the dock having run a fold.
        SpringController &spring = formSpring();
        spring.setMembers({noteMember(), noteMember(), noteMember()});
        spring.isCollapsed = true;
        spring.revealOnHover = revealOnHover;
        spring.isRevealedByHover = revealOnHover;
        return spring;
    }

    // Unfolds through the dock, not by clearing the flag, because it is expandSpring() that starts
    // the auto-hide checks.
    SpringController &openSpring(bool revealOnHover = true)
    {
        SpringController &spring = foldedSpring(revealOnHover);
        controller().springDock().expandSpring();
        EXPECT_FALSE(spring.isCollapsed);
        return spring;
    }

    bool resting() { return anchor->bubbleView().idleRest(); }
    // A running count, so tests compare it before and after an action instead of with a fixed
    // number.
    quint64 saveRequests() { return controller().persistence.scheduledSaveRequests; }
};

// Each case arranges one possible hold and then lets the 2 s limit pass. The pointer cases put the
// margin beside the column between 39 and 41 pt, and the two fan bubble cases differ only in
// includesFan, which decides whether that bubble counts as part of the Spring.
TEST_F(SpringAutoHideTest, WhatHoldsTheSpringOpenPastTheLimit)
{
    const struct
    {
        const char *name;
        std::function<void(SpringController &)> arrange;
        bool staysOpen;
    } cases[] = {
        {"pointer 39 pt right of the column",
         [this](SpringController &) {
             pointAt({columnRight + 39, 200});
         },
         true},
        {"pointer 41 pt right of the column",
         [this](SpringController &) {
             pointAt({columnRight + 41, 200});
         },
         false},
        {"pointer far away", [](SpringController &) {}, false},
        {"a bubble menu open",
         [this](SpringController &) { controller().bubbles.bubbleMenuTracking = true; }, true},
        {"a flourish running", [](SpringController &spring) { spring.flourishActive = true; },
         true},
        {"the shake running", [](SpringController &spring) { spring.shakeActive = true; }, true},
        {"pointer on a fan bubble that is not the Spring's",
         [this](SpringController &) {
             fan->setOrigin({600, 400});
             pointAt({610, 410});
         },
         false},
        {"pointer on the fan bubble of the Spring",
         [this](SpringController &spring) {
             spring.includesFan = true;
             fan->setOrigin({600, 400});
             pointAt({610, 410});
         },
         true},
    };
    SpringController &spring = foldedSpring(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer goes back to neutral ground before the case is arranged, so a position from
        // the case before cannot hold the Spring open in this one.
        pointAt(farAway);
        c.arrange(spring);
        controller().springDock().expandSpring();
        ASSERT_FALSE(spring.isCollapsed);
        // Unfolding took the Spring's fan bubble into the column; it is put back under the
        // pointer.
        if (spring.includesFan)
            fan->setOrigin({600, 400});
        // The looks fall at 1.9 s and 2.1 s, on either side of the 2 s limit.
        advance(1.9);
        EXPECT_FALSE(spring.isCollapsed) << "the limit has not passed";
        advance(0.2);
        EXPECT_EQ(!spring.isCollapsed, c.staysOpen);
        if (c.staysOpen) {
            // A hold has no end of its own: five times the limit later the Spring is still open,
            // and the checks keep running so that they can fold it once the hold goes.
            advance(10);
            EXPECT_FALSE(spring.isCollapsed);
            EXPECT_TRUE(spring.autoHideCheck.isPending());
        } else {
            EXPECT_FALSE(spring.autoHideCheck.isPending()) << "folding stops the checks";
        }
        // The holds are cleared before folding and the hover reveal is set again after it, so that
        // the next case unfolds from the state foldedSpring(true) gave the first.
        controller().bubbles.bubbleMenuTracking = false;
        spring.flourishActive = spring.shakeActive = spring.includesFan = false;
        controller().springDock().collapseSpring();
        spring.isRevealedByHover = true;
    }
}

// The pointer stays outside the column's margin throughout: even at 3 pt a tick its last position
// is 200 - 7 × 3 = 179 pt from the column. Only the approach itself can therefore count as use.
// Steps of 3 pt keep the Spring open for all eight ticks, 4 s in total, while steps of 1 pt let
// the 2 s limit run out.
TEST_F(SpringAutoHideTest, ComingCloserByMoreThanTwoPointsATickCountsAsUse)
{
    SpringController &spring = foldedSpring(true);
    for (const double step : {3.0, 1.0}) {
        SCOPED_TRACE(step);
        spring.isCollapsed = spring.isRevealedByHover = true;
        controller().springDock().expandSpring();
        Point pointer{columnRight + 200, 200};
        // The loop stops as soon as the Spring folds, so the check after it sees that first fold.
        for (int tick = 0; tick < 8 && !spring.isCollapsed; ++tick) {
            pointAt(pointer);
            advance(0.5);
            pointer.x -= step;
        }
        EXPECT_EQ(spring.isCollapsed, step < 2);
        controller().springDock().collapseSpring();
    }
}

TEST_F(SpringAutoHideTest, AnOpenMenuRestartsTheLimitWhenItCloses)
{
    SpringController &spring = openSpring();
    controller().bubbles.bubbleMenuTracking = true;
    // The menu stays open for 3 s, longer than the limit itself. If that time counted as idle, the
    // Spring would fold at the first check after the menu closed; instead it is still open 1.9 s
    // later and folded at 2.1 s.
    advance(3);
    controller().bubbles.bubbleMenuTracking = false;
    advance(1.9);
    EXPECT_FALSE(spring.isCollapsed);
    advance(0.2);
    EXPECT_TRUE(spring.isCollapsed);
}

TEST_F(SpringAutoHideTest, TheChecksStartOnlyWhenTheyApplyAndStopWhenTheyNoLongerDo)
{
    // No limit, or a Spring that is always on screen: nothing polls.
    setAutoHideSeconds(0);
    SpringController &spring = openSpring();
    EXPECT_FALSE(spring.autoHideCheck.isPending());
    controller().springDock().collapseSpring();
    setAutoHideSeconds(2);
    spring.revealOnHover = false;
    controller().springDock().expandSpring();
    EXPECT_FALSE(spring.autoHideCheck.isPending());
    controller().springDock().collapseSpring();

    // Each change behind the running checks' back stops them at the next check, leaving the
    // Spring as it is.
    const struct
    {
        const char *name;
        std::function<void(SpringController &)> change;
    } changes[] = {
        {"limit set to 0",
         [this](SpringController &) {
             setAutoHideSeconds(0);
         }},
        {"reveal on hover off",
         [](SpringController &spring) {
             spring.revealOnHover = false;
         }},
        {"folded by another path",
         [](SpringController &spring) {
             spring.isCollapsed = true;
         }},
    };
    // Every change starts from a freshly unfolded Spring with its checks running, whatever the
    // previous one left behind.
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        spring.revealOnHover = spring.isRevealedByHover = true;
        spring.isCollapsed = true;
        setAutoHideSeconds(2);
        controller().springDock().expandSpring();
        ASSERT_TRUE(spring.autoHideCheck.isPending());
        c.change(spring);
        // Read after the change, since the third one folds the Spring itself while the other two
        // leave it open. The checks must preserve either state as they stop.
        const bool collapsedNow = spring.isCollapsed;
        advance(0.5);
        EXPECT_FALSE(spring.autoHideCheck.isPending());
        EXPECT_EQ(spring.isCollapsed, collapsedNow);
        // Five seconds is well past the 2 s limit, so a check that had survived would have folded
        // the open Spring by now.
        advance(5);
        EXPECT_EQ(spring.isCollapsed, collapsedNow) << "nothing acts once stopped";
        // Marked unfolded by hand so that collapseSpring() has an open Spring to fold in the third
        // case too.
        spring.isCollapsed = false;
        controller().springDock().collapseSpring();
    }
}

TEST_F(SpringAutoHideTest, ChangingTheLimitStopsOrRestartsTheChecksAtOnce)
{
    SpringController &spring = openSpring();
    setAutoHideSeconds(0);
    springServices().springAutoHidePreferenceDidChange();
    EXPECT_FALSE(spring.autoHideCheck.isPending());
    advance(10);
    EXPECT_FALSE(spring.isCollapsed);

    // From 10 to 20 s: the idle time counts from the change.
    setAutoHideSeconds(10);
    springServices().springAutoHidePreferenceDidChange();
    // These 8 s must not carry over. If they did, the new limit would be used up 12 s after the
    // change; the Spring is still open at 19.9 s and folded at 20.1 s.
    advance(8);
    setAutoHideSeconds(20);
    springServices().springAutoHidePreferenceDidChange();
    advance(19.9);
    EXPECT_FALSE(spring.isCollapsed);
    advance(0.2);
    EXPECT_TRUE(spring.isCollapsed);

    // Folded, a change starts nothing.
    springServices().springAutoHidePreferenceDidChange();
    EXPECT_FALSE(spring.autoHideCheck.isPending());
}

TEST_F(SpringAutoHideTest, AFoldedAnchorRestsDimmer2Point2SecondsAfterItsLastFold)
{
    // Without reveal on hover there is no auto-hide polling, so the Spring stays unfolded in the 5
    // s wait at the end and only the dimming is under test.
    openSpring(false);
    controller().springDock().collapseSpring();
    advance(2.1);
    EXPECT_FALSE(resting());
    advance(0.2);
    EXPECT_TRUE(resting());

    // Unfolding wakes it; a second fold 1 s after the first voids the first check.
    controller().springDock().expandSpring();
    EXPECT_FALSE(resting());
    controller().springDock().collapseSpring();
    // The first fold's check would fall due at 2.2 s and the second's at 1 + 2.2 = 3.2 s. The
    // looks at 3.1 s and 3.3 s show that only the second one dims the anchor.
    advance(1);
    controller().springDock().expandSpring();
    controller().springDock().collapseSpring();
    advance(2.1);
    EXPECT_FALSE(resting()) << "the first fold's check is stale";
    advance(0.2);
    EXPECT_TRUE(resting());

    // Unfolded before the check: nothing dims.
    controller().springDock().expandSpring();
    controller().springDock().collapseSpring();
    advance(1);
    controller().springDock().expandSpring();
    advance(5);
    EXPECT_FALSE(resting());
}

TEST_F(SpringAutoHideTest, APointerNearTheAnchorKeepsItAwakeUntilTheCheckAfterItLeft)
{
    openSpring(false);
    // Only 5 pt to the right of the anchor, which is near enough to keep it awake without touching
    // it.
    pointAt({anchor->frame().maxX() + 5, anchor->frame().midY()});
    controller().springDock().collapseSpring();
    // Checks have run at 2.2 s and 4.4 s, and each found the pointer near and armed another.
    // Leaving at 4.5 s dims nothing by itself: the anchor is still awake at 6.5 s and rests by 6.7
    // s.
    advance(4.5);
    EXPECT_FALSE(resting());
    pointAt(farAway);
    advance(2);
    EXPECT_FALSE(resting()) << "the check re-armed at 4.4 s runs at 6.6 s";
    advance(0.2);
    EXPECT_TRUE(resting());
}

TEST_F(SpringAutoHideTest, ASpringBehindItsPillsNeverDims)
{
    SpringController &spring = openSpring(true);
    // With the hover reveal over, folding puts the Spring behind its pills. The 5 s wait covers
    // more than two dimming delays of 2.2 s.
    spring.isRevealedByHover = false;
    controller().springDock().collapseSpring();
    advance(5);
    EXPECT_FALSE(resting());
}

TEST_F(SpringAutoHideTest, ANewSideMovesAnAlwaysShownSpringAndLaysItsColumnOutThere)
{
    SpringController &spring = openSpring(false);
    // A hand-made arrangement is set up here so that the test can see the move discard it: its
    // places belong to the old side.
    spring.membersArranged = true;
    spring.fanArrangedOrigin = Point{300, 300};
    // The panels are collected before the change, so the later comparison shows that these same
    // bubbles moved to the new slots and were not replaced by others.
    const QList<QPointer<StackBubblePanel>> bubbles = [&] {
        QList<QPointer<StackBubblePanel>> panels;
        for (const SpringMemberRef &member : spring.members())
            panels.append(controller().springDock().springMemberBubblePanel(member));
        return panels;
    }();
    // The second argument picks the side: false gives the right-hand corner, true the left-hand
    // one. Asking before the preference changes keeps the expected place independent of the move
    // under test.
    const Point target =
        controller().springDock().springRevealCorner(screens.screens.constFirst(), false);
    const quint64 saves = saveRequests();

    setSide(FanBubbleCorner::BottomRight);
    springServices().springSidePreferenceDidChange();
    EXPECT_EQ(anchor->origin(), target);
    EXPECT_TRUE(anchor->isVisible());
    EXPECT_FALSE(spring.membersArranged);
    EXPECT_FALSE(spring.fanArrangedOrigin);
    const QList<Point> slots = slotOrigins();
    ASSERT_EQ(slots.size(), bubbles.size());
    for (qsizetype i = 0; i < bubbles.size(); ++i)
        EXPECT_EQ(bubbles.at(i)->origin(), slots.at(i)) << i;
    EXPECT_GT(slots.constFirst().x, 700) << "the column stands on the right";
    EXPECT_GT(saveRequests(), saves);
}

TEST_F(SpringAutoHideTest, ASpringAlreadyAtTheNewCornerStaysAndNothingIsSaved)
{
    SpringController &spring = foldedSpring(false);
    const Point corner =
        controller().springDock().springRevealCorner(screens.screens.constFirst(), true);
    // Less than a point off on both axes still counts as being at the corner. The anchor is not
    // even nudged onto it, and since nothing moves, the arrangement, the motion generation and the
    // save count all stay as they were.
    const Point near{corner.x + 0.9, corner.y - 0.9};
    anchor->setOrigin(near);
    spring.membersArranged = true;
    const quint64 motion = spring.motionGeneration;
    const quint64 saves = saveRequests();

    setSide(FanBubbleCorner::BottomLeft);
    springServices().springSidePreferenceDidChange();
    EXPECT_EQ(anchor->origin(), near);
    EXPECT_TRUE(spring.membersArranged);
    EXPECT_EQ(spring.motionGeneration, motion);
    EXPECT_EQ(saveRequests(), saves);
}

TEST_F(SpringAutoHideTest, ASnoozedSpringTakesTheNewSideOutOfSightAndReturnsThere)
{
    SpringController &spring = foldedSpring(false);
    // Snoozing takes the anchor off screen while the Spring still exists, so the new side has to
    // be applied to a window that is not visible.
    controller().springReveal().snoozeSpring(0);
    ASSERT_TRUE(controller().springReveal().isSpringSnoozed());
    const Point target =
        controller().springDock().springRevealCorner(screens.screens.constFirst(), false);
    const quint64 saves = saveRequests();

    setSide(FanBubbleCorner::BottomRight);
    springServices().springSidePreferenceDidChange();
    EXPECT_EQ(anchor->origin(), target);
    // The remembered reveal corner must move along with the hidden anchor, and both are already at
    // the new side before the snooze ends.
    EXPECT_EQ(spring.revealCornerOrigin, target);
    EXPECT_FALSE(anchor->isVisible());
    EXPECT_GT(saveRequests(), saves);

    // Ending the snooze only shows the anchor again; it does not bring back the place it had when
    // the snooze began.
    controller().springReveal().endSpringSnooze();
    EXPECT_TRUE(anchor->isVisible());
    EXPECT_EQ(anchor->origin(), target);
}

} // namespace
