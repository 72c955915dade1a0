/*
 * Checks where the Spring lands when it goes to another monitor and how free bubbles close up
 * after one leaves, by calling the dock directly or through a note's collapse and reading back
 * origins and remembered homes. A test starts the stacks first, then forms a Spring around an
 * anchor panel of its own or places free bubbles on the grid. Motion is reduced in start(), so
 * positions can be read right after a call. One controller serves a whole test, so a test that
 * loops over cases takes its Spring down after each pass.
 */
#include "StackFanBubbleFixture.h"
#include "model/stacks/SpringMemberRef.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/popovers/BubbleTooltipController.h"
#include "windows/services/SpringServices.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// L's visible frame starts just above its bottom; R's leaves room for a dock, so the anchor
// keeps to R's full frame.
const ScreenInfo leftMonitor{{0, 0, 1440, 900}, {0, 8, 1440, 867}, u"L"_s};
// The monitors stand side by side: x 1440 is the border between them, and from 2880 on a point is
// on no display. y grows upward.
const ScreenInfo rightMonitor{{1440, 0, 1440, 900}, {1440, 60, 1440, 815}, u"R"_s};

// Distance between neighbouring places, both up a column and from one column to the next in the
// free bubbles' grid.
constexpr double step = 64.2;
// springRevealCorner on each side of each monitor.
constexpr Point leftOfL{10, 18};
constexpr Point rightOfL{1376.8, 18};
// y is 10 above the bottom used on that monitor: 0 + 10 from R's full frame, against 8 + 10 = 18
// from L's visible one.
constexpr Point leftOfR{1450, 10};
constexpr Point rightOfR{2816.8, 10};

} // namespace

// The Spring following a collapse to another display, and free bubbles closing the gap one
// left, on the real controller with two lent monitors and a shown anchor of the test's own.
class SpringMoveTest : public StackFanBubbleFixture
{
protected:
    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        screens = ScreenLayout{{leftMonitor, rightMonitor}, 0, Point(10, 10)};
    }

    // The tooltip and the Spring's panels go first, while the controller behind spring() is still
    // there; the base teardown comes last.
    void TearDown() override
    {
        BubbleTooltipController::shared().hide();
        takeDownSpring();
        StackFanBubbleFixture::TearDown();
    }

    // Starts the stacks with the Spring on, the fan bubble not forced to show and a preferred
    // corner. That corner matters when the anchor's own place gives no side, or when the Spring
    // reveals on hover.
    void start(FanBubbleCorner corner = FanBubbleCorner::BottomLeft)
    {
        startStacks();
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = true;
        preferences.alwaysShowFanBubble = false;
        preferences.fanBubbleCorner = corner;
        store->setPreferences(preferences);
        setFlightsReduceMotion([] { return true; });
    }

    SpringController &spring() { return controller().springState(); }

    // Hands the controller a visible anchor and a member list directly, so none of the steps of a
    // real forming run. Flags such as isCollapsed or revealOnHover are not reset here, so a caller
    // sets the ones it depends on. The member bubbles are not laid out either.
    SpringController &formSpring(Point at, const QList<SpringMemberRef> &members)
    {
        anchor = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
        anchor->setOrigin(at);
        anchor->setAlpha(1);
        anchor->orderFront();
        spring().panel = anchor;
        spring().setMembers(members);
        return spring();
    }

    // The anchor and its mirrors go, without anything else dissolving does.
    void takeDownSpring()
    {
        delete anchor.data();
        for (const QPointer<FanBubblePanel> &mirror : std::as_const(spring().mirrorPanels))
            delete mirror.data();
        // Deleting the mirrors leaves null pointers in the list, so it is emptied before another
        // Spring is formed.
        spring().mirrorPanels.clear();
    }

    // Turns null when the panel is deleted, so takeDownSpring can run at the end of a case and
    // again in TearDown.
    QPointer<FanBubblePanel> anchor;
};

// Follows the whole path from a collapse: the note at x 2000 lies on R, so the Spring leaves L and
// takes the new bubble as its second member. It stood on the right half of L and goes to R's right
// corner, although the preferred corner is the left one.
TEST_F(SpringMoveTest, CollapsingANoteOnTheOtherMonitorBringsTheSpringThere)
{
    const NoteRecord onRight = note(u"on R"_s, {2000, 300, 300, 250});
    seedNotes({onRight});
    start();
    // Fifty turns of 0.1 seconds give the window five seconds of scheduler time to appear; the
    // loop stops as soon as it has.
    for (int turn = 0; turn < 50 && !hasWindow(onRight.id); ++turn)
        scheduler.advanceSeconds(0.1);
    ASSERT_TRUE(hasWindow(onRight.id));
    // Unfolded on the right half of L, its one member in its slot.
    const SpringMemberRef docked = noteMember({1300, 100 + step});
    formSpring({1300, 100}, {docked});

    ASSERT_TRUE(controller().stackBubbles().collapseNoteToBubble(onRight.id));
    EXPECT_EQ(anchor->origin(), rightOfR);
    EXPECT_EQ(spring().revealCornerOrigin, rightOfR);
    // The docked member keeps its place one step above the anchor: y 10 + 64.2 = 74.2.
    EXPECT_EQ(bubbleOf(docked).origin(), Point(rightOfR.x, rightOfR.y + step));
    EXPECT_EQ(controller().springDock().springScreen(), rightMonitor);
    EXPECT_EQ(spring().members().size(), 2);
    // The collapse made this bubble, not a helper of the test, so it is deleted by hand before
    // teardown.
    delete controller().bubbles.noteBubblePanels.value(onRight.id).data();
}

// Without hover reveal the side follows the half of the monitor the anchor stood on: x 1300 is
// past L's middle at 720 and goes right, x 100 goes left, both against the preferred corner. The
// preference decides when the anchor was on no display, as at x 5000, or when the Spring reveals
// on hover. A Spring already on the target stays put, even away from a corner.
TEST_F(SpringMoveTest, TheSideComesFromWhereTheAnchorStoodUnlessItRevealsOnHover)
{
    constexpr auto left = FanBubbleCorner::BottomLeft;
    constexpr auto right = FanBubbleCorner::BottomRight;
    const struct
    {
        const char *name;
        Point anchorAt;
        // Revealing on hover at this corner; none when not.
        std::optional<Point> revealCorner;
        FanBubbleCorner preferred;
        ScreenInfo target;
        // None: the Spring stays where it stands.
        std::optional<Point> movedTo;
    } cases[] = {
        {"right half of L", {1300, 100}, {}, left, rightMonitor, rightOfR},
        {"left half of L", {100, 100}, {}, right, rightMonitor, leftOfR},
        {"on no display", {5000, 100}, {}, right, leftMonitor, rightOfL},
        {"revealing on hover", {1300, 100}, Point(1300, 100), left, rightMonitor, leftOfR},
        {"already there", {1300, 100}, {}, left, leftMonitor, std::nullopt},
        {"revealing there", {1300, 100}, Point(1300, 100), left, leftMonitor, std::nullopt},
        {"revealing elsewhere", {1300, 100}, Point(2000, 100), left, leftMonitor, leftOfL},
    };
    start();
    const SpringMemberRef member = noteMember({700, 500});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AppPreferences preferences = store->preferences();
        preferences.fanBubbleCorner = c.preferred;
        store->setPreferences(preferences);
        SpringController &formed = formSpring(c.anchorAt, {member});
        formed.isCollapsed = true;
        formed.revealOnHover = c.revealCorner.has_value();
        // While revealing, this corner tells which display the Spring belongs to, not the anchor's
        // present place. With the corner at x 2000, on R, a move to L goes ahead although the
        // anchor is on L.
        formed.revealCornerOrigin = c.revealCorner.value_or(Point());
        const quint64 generation = formed.motionGeneration;

        controller().springDock().moveSpringToScreen(c.target, false);
        EXPECT_EQ(anchor->origin(), c.movedTo.value_or(c.anchorAt));
        // A move raises motionGeneration and a Spring that stays leaves it alone, so this also
        // tells staying apart from being moved to the same spot.
        EXPECT_EQ(formed.motionGeneration > generation, c.movedTo.has_value());
        // The cases share one controller and formSpring does not reset the flag, so it is cleared
        // before the next anchor is put in.
        formed.revealOnHover = false;
        takeDownSpring();
    }
}

// Turns on the arrangement and motion flags before the move and expects them cleared after it,
// once unfolded and once folded. The bubbles start away from the column, so their final origins
// must come from the move and not from the setup.
TEST_F(SpringMoveTest, AMovedSpringForgetsItsArrangementAndStandsInItsColumnThere)
{
    start();
    const SpringMemberRef first = noteMember({1200, 300});
    const SpringMemberRef second = noteMember({1100, 500});
    for (const bool collapsed : {false, true}) {
        SCOPED_TRACE(collapsed);
        SpringController &formed = formSpring({1300, 100}, {first, second});
        formed.isCollapsed = collapsed;
        formed.membersArranged = true;
        formed.columnUserMoved = true;
        formed.arrangedHomesTemporarilyTranslated = true;
        formed.fanArrangedOrigin = Point(1250, 200);
        formed.revealHidePending = true;
        formed.flourishActive = true;
        // Makes the anchor look pushed away from a home on neither monitor, as x 4000 is past R's
        // edge at 2880. The move has to drop this entry.
        controller().bubbles.displacedBubbleHomes.insert(anchor.data(), Point(4000, 100));

        controller().springDock().moveSpringToScreen(rightMonitor, false);
        EXPECT_EQ(anchor->origin(), rightOfR);
        EXPECT_FALSE(formed.membersArranged);
        EXPECT_FALSE(formed.columnUserMoved);
        EXPECT_FALSE(formed.arrangedHomesTemporarilyTranslated);
        EXPECT_EQ(formed.fanArrangedOrigin, std::nullopt);
        EXPECT_FALSE(formed.revealHidePending);
        EXPECT_FALSE(formed.flourishActive);
        EXPECT_FALSE(controller().bubbles.displacedBubbleHomes.contains(anchor.data()))
            << "brought here on purpose, it does not go back";
        if (collapsed) {
            // Waiting behind the anchor, whole, ready to unfold there.
            for (const SpringMemberRef &member : {first, second}) {
                EXPECT_EQ(bubbleOf(member).origin(), rightOfR);
                EXPECT_FALSE(bubbleOf(member).isVisible());
                EXPECT_EQ(bubbleOf(member).alpha(), 1);
            }
        } else {
            for (int index : {0, 1}) {
                const SpringMemberRef &member = index == 0 ? first : second;
                // The anchor holds the foot of the column, so the first member is one step up, at
                // y 74.2, and the second two, at 138.4.
                const Point slot{rightOfR.x, rightOfR.y + (index + 1) * step};
                EXPECT_EQ(bubbleOf(member).origin(), slot);
                EXPECT_EQ(controller().bubbles.rememberedOrigin(member.id()), slot);
                EXPECT_TRUE(bubbleOf(member).isVisible());
            }
        }
        takeDownSpring();
    }
}

// Three bubbles stand in column 0 at y 24, 88.2 and 152.4, with one more beside the top one. The
// middle one leaves, and the gap is tried with a stack's bubble shown above it and again with that
// bubble hidden.
TEST_F(SpringMoveTest, WithoutASpringTheBubblesAboveAGapDropIntoIt)
{
    start();
    // The grid grows from L's bottom-left corner, 16 points in.
    const auto at = [](int column, int row) {
        return Point{16 + column * step, 24 + row * step};
    };
    const QUuid low = QUuid::createUuid();
    const QUuid gap = QUuid::createUuid();
    const QUuid high = QUuid::createUuid();
    const QUuid beside = QUuid::createUuid();
    noteBubble(at(0, 0), low);
    noteBubble(at(0, 1), gap);
    StackBubblePanel &highPanel = noteBubble(at(0, 2), high);
    noteBubble(at(1, 2), beside);
    const auto remembered = [this](const QUuid &id) {
        return controller().bubbles.rememberedOrigin(id);
    };

    // A bubble that left from below the base row closes nothing.
    controller().springDock().closeBubbleGap({16, 24 - step}, leftMonitor);
    // The point given was at y -40.2. Had it counted as a gap, the lowest bubble would have
    // dropped into it.
    EXPECT_EQ(remembered(low), at(0, 0));

    // A collapsed stack's bubble above the gap holds the column.
    NoteStack *stack = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    StackBubblePanel &stackPanel = stackBubble(*stack, at(0, 4));
    // After the removal rows 1 and 3 are both empty, yet the bubble in row 4 keeps the one in row
    // 2 from dropping.
    springServices().removeNoteBubble(gap, true, false);
    EXPECT_EQ(remembered(high), at(0, 2));
    EXPECT_EQ(highPanel.origin(), at(0, 2));

    // Without it the bubble above drops one pitch; the one beside and the one below stay.
    stackPanel.orderOut();
    // Read just before the call, so the increase checked below belongs to this gap: the new places
    // have to be saved.
    const qint64 saves = controller().persistence.scheduledSaveRequests;
    controller().springDock().closeBubbleGap(at(0, 1), leftMonitor);
    EXPECT_EQ(remembered(high), at(0, 1));
    EXPECT_EQ(highPanel.origin(), at(0, 1));
    EXPECT_EQ(remembered(beside), at(1, 2));
    EXPECT_EQ(remembered(low), at(0, 0));
    EXPECT_GT(controller().persistence.scheduledSaveRequests, saves);
}

// launchWithFanBubble takes the place of start() here. The same gap at y 88.2 is tried twice: with
// the fan bubble shown the note's bubble stays at 152.4, and once it is ordered out the bubble
// drops to 88.2.
TEST_F(SpringMoveTest, WithoutASpringTheFanBubbleAboveAGapHoldsTheColumn)
{
    FanBubblePanel &fanBubble = launchWithFanBubble();
    // At the top edge, its centre off the screen: the grid grows from the corner under it.
    fanBubble.setOrigin({16, 880});
    const QUuid high = QUuid::createUuid();
    noteBubble({16, 24 + 2 * step}, high);
    controller().springDock().closeBubbleGap({16, 24 + step}, leftMonitor);
    EXPECT_EQ(controller().bubbles.rememberedOrigin(high), Point(16, 24 + 2 * step));

    fanBubble.orderOut();
    controller().springDock().closeBubbleGap({16, 24 + step}, leftMonitor);
    EXPECT_EQ(controller().bubbles.rememberedOrigin(high), Point(16, 24 + step));
}
