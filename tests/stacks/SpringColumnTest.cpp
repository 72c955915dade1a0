/*
 * Pins down where the Spring's bubbles stand and in what order, by setting members, pins and flags
 * straight on the SpringController and then asking the dock for slots or having it move panels.
 * Where a test needs a Spring, formSpring() gives the controller its anchor panel before a layout
 * is asked for. A bubble's place exists twice, as its remembered origin and as its panel's origin,
 * and the two can differ. With Reduce Motion on a slide ends at once, so places can be compared
 * right after the call; with it off, the event loop has to run first.
 */
#include "SpringColumnFixture.h"
#include "TestSupport.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/popovers/BubbleTipPanel.h"
#include "windows/services/SpringServices.h"

#include <QtCore/QAbstractAnimation>
#include <QtGui/QColor>
#include <gtest/gtest.h>

// The Spring column on the real controller: its slots and order, the insertion index, laying it
// out around a gap, the fan bubble moved beside it, the row at the top edge, and the one slide
// every bubble panel takes.
class SpringColumnTest : public SpringColumnFixture
{};

// A member takes a slot only if it is unpinned and has a bubble, and the ones left out leave no
// hole. Of the five members here `pinned` and `bubbleless` drop out, so the fan bubble and the
// other three fill slots 0 to 3, at y 80.2, 144.4, 208.6 and 272.8.
TEST_F(SpringColumnTest, TheFanBubbleLeadsTheColumnAndMembersFollowWithoutGaps)
{
    SpringController &spring = formSpring();
    const SpringMemberRef first = noteMember();
    const SpringMemberRef stack = stackMember();
    const SpringMemberRef pinned = noteMember();
    const SpringMemberRef bubbleless = SpringMemberRef::note(QUuid::createUuid());
    const SpringMemberRef last = noteMember();
    spring.setMembers({first, stack, pinned, bubbleless, last});
    spring.pinnedMembers = {pinned};
    ASSERT_FALSE(springLayout().isRow);

    spring.includesFan = true;
    const QList<SpringColumnSlot> slots =
        controller().springDock().springColumnSlots(springLayout());
    ASSERT_EQ(slots.size(), 4);
    EXPECT_EQ(slots.at(0).window, fan.data());
    // The fan bubble's slot comes without a way to record a home, so a caller has to test
    // recordHome before using it.
    EXPECT_FALSE(slots.at(0).recordHome);
    EXPECT_EQ(slotOrigins(), QList<Point>({slot(0), slot(1), slot(2), slot(3)}));
    // Placing a member is the caller's: the slot records its home only when asked.
    EXPECT_EQ(remembered(first), Point(700, 500));
    slots.at(1).recordHome(slot(1));
    slots.at(2).recordHome(slot(2));
    EXPECT_EQ(remembered(first), slot(1));
    EXPECT_EQ(remembered(stack), slot(2));

    spring.includesFan = false;
    EXPECT_EQ(slotOrigins(), QList<Point>({slot(0), slot(1), slot(2)}));
    EXPECT_EQ(controller().springDock().springColumnOrder(springLayout()),
              QList({first, stack, last}));
}

TEST_F(SpringColumnTest, AnArrangedColumnKeepsItsHomesExceptInARow)
{
    SpringController &spring = formSpring();
    const SpringMemberRef stack = stackMember({300, 300});
    const SpringMemberRef note = noteMember();
    // With its remembered place gone, the note falls back to the slot of its position in the
    // column: the fan bubble is 0 and the stack 1, so the note gets slot(2).
    controller().bubbles.noteBubbleOrigins.remove(note.id());
    spring.setMembers({stack, note});
    spring.includesFan = true;
    spring.membersArranged = true;
    spring.fanArrangedOrigin = Point(200, 100);
    EXPECT_EQ(slotOrigins(), QList<Point>({Point(200, 100), Point(300, 300), slot(2)}));

    // At the top edge the column is a row beside the anchor, every member in its own slot.
    anchor->setOrigin({16, 900 - 9 - 28 - 53.2});
    // The anchor's y is 900 - 9 - 28 - 53.2 = 809.8, which counts as the top edge; 809.3, tried
    // further down, does not.
    ASSERT_TRUE(controller().springDock().isSpringAtTopEdge());
    const SpringDockLayout row = springLayout();
    ASSERT_TRUE(row.isRow);
    EXPECT_EQ(slotOrigins(),
              QList<Point>({row.slotOrigin(0), row.slotOrigin(1), row.slotOrigin(2)}));
    EXPECT_EQ(row.slotOrigin(0), Point(16 + step, anchor->origin().y));
    anchor->setOrigin({16, 900 - 9 - 28 - 53.2 - 0.5});
    EXPECT_FALSE(controller().springDock().isSpringAtTopEdge());
    // While it reveals on hover the margin is a point larger.
    spring.revealOnHover = true;
    // The anchor is still at 809.3, only half a point short, so the extra point covers it.
    EXPECT_TRUE(controller().springDock().isSpringAtTopEdge());
}

// A member reference can outlive the NoteStack it was made from. The dock has to look the stack up
// by its id, or homes would be written to the replaced object and lost.
TEST_F(SpringColumnTest, AStackReplacedByANewObjectOfItsIdIsFoundThroughTheNewOne)
{
    SpringController &spring = formSpring();
    NoteStack *old = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    const SpringMemberRef stale = SpringMemberRef::stack(*old);
    auto *current = new NoteStack(old->id, desktop->windowsForStacks(), &controller());
    current->orderedNoteIDs = old->orderedNoteIDs;
    controller().registerStack(current);
    stackBubble(*current, {400, 400});
    // With no remembered origin on the new stack, the (400, 400) expected below has to come from
    // its panel.
    current->bubbleOrigin.reset();
    spring.setMembers({stale});

    EXPECT_EQ(controller().springDock().springMemberRestingOrigin(stale), Point(400, 400));
    controller().springDock().setSpringMemberOrigin(stale, {500, 500});
    EXPECT_EQ(current->bubbleOrigin, Point(500, 500));
    EXPECT_FALSE(old->bubbleOrigin);
    EXPECT_EQ(controller().springDock().springMemberRestingOrigin(stale), Point(500, 500));
    const QList<SpringColumnSlot> slots =
        controller().springDock().springColumnSlots(springLayout());
    ASSERT_EQ(slots.size(), 1);
    EXPECT_EQ(slots.at(0).window, current->bubblePanel.data());
    slots.at(0).recordHome(slot(0));
    EXPECT_EQ(current->bubbleOrigin, slot(0));

    // Without any bubble of the stack nothing is recorded or found.
    NoteStack *bare = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    controller().springDock().setSpringMemberOrigin(SpringMemberRef::stack(*bare), {1, 1});
    EXPECT_FALSE(bare->bubbleOrigin);
    EXPECT_FALSE(
        controller().springDock().springMemberRestingOrigin(SpringMemberRef::stack(*bare)));
    EXPECT_FALSE(controller().springDock().springMemberRestingOrigin(
        SpringMemberRef::note(QUuid::createUuid())));
}

// An unarranged column follows the member list, while an arranged one is sorted by the slot each
// bubble stands nearest. `b` at (21, 90.2) is about 11 points from slot(0) at (16, 80.2) and `c`
// is exactly on it, so both count as slot 0, and being closer does not put `c` ahead.
TEST_F(SpringColumnTest, AnArrangedColumnIsOrderedByItsBubblesPlaces)
{
    SpringController &spring = formSpring();
    const SpringMemberRef a = noteMember(slot(1));
    const SpringMemberRef b = noteMember(Point(slot(0).x + 5, slot(0).y + 10));
    const SpringMemberRef far = noteMember({900, 600});
    const SpringMemberRef c = stackMember(slot(0));
    spring.setMembers({a, b, far, c});
    EXPECT_EQ(controller().springDock().springColumnOrder(springLayout()), QList({a, b, far, c}));

    spring.membersArranged = true;
    // Two bubbles nearest the same slot both stay, the earlier member first; the far one is
    // not in the column, though still a member.
    EXPECT_EQ(controller().springDock().springColumnOrder(springLayout()), QList({b, c, a}));
    EXPECT_EQ(spring.members().size(), 4);
}

// The index counts members, not slots, so the fan bubble shifts it by one: slot(1) is index 0 once
// the fan bubble leads the column.
TEST_F(SpringColumnTest, TheInsertionIndexCountsFromTheSlotAfterTheFanBubble)
{
    SpringController &spring = formSpring();
    EXPECT_EQ(controller().springDock().springInsertionIndex(2, springLayout(), slot(0)), 0);
    spring.includesFan = true;
    EXPECT_EQ(controller().springDock().springInsertionIndex(2, springLayout(), slot(1)), 0);
    // No member may go before the fan bubble, so its slot gives no index at all instead of 0.
    EXPECT_EQ(controller().springDock().springInsertionIndex(2, springLayout(), slot(0)),
              std::nullopt);
}

TEST_F(SpringColumnTest, LayingTheColumnOutLeavesTheGapFreeAndAFoldedColumnStill)
{
    SpringController &spring = formSpring();
    const SpringMemberRef a = noteMember();
    const SpringMemberRef b = stackMember();
    const SpringMemberRef c = noteMember();
    spring.setMembers({a, b, c});
    StackBubblePanel *hidden = controller().bubbles.noteBubblePanels.value(c.id());
    hidden->setAlpha(0);
    hidden->orderOut();

    // A gap at index 1 keeps slot 1 empty: `a` stays ahead of it in slot 0, while `b` and `c` move
    // one further, to 2 and 3.
    controller().springDock().layoutSpringColumn({a, b, c}, 1, false, springLayout());
    EXPECT_EQ(remembered(a), slot(0));
    EXPECT_EQ(remembered(b), slot(2));
    EXPECT_EQ(remembered(c), slot(3));
    EXPECT_EQ(controller().bubbles.noteBubblePanels.value(a.id())->origin(), slot(0));
    EXPECT_EQ(b.stackObject()->bubblePanel->origin(), slot(2));
    // A member laid out into the column shows.
    EXPECT_EQ(hidden->origin(), slot(3));
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(hidden->alpha(), 1);

    spring.includesFan = true;
    // Here the fan bubble and a gap at 0 take a single slot between them, so the members start at
    // slot 1 and `c` ends in 3, not 4.
    controller().springDock().layoutSpringColumn({a, b, c}, 0, true, springLayout());
    EXPECT_EQ(remembered(a), slot(1));
    EXPECT_EQ(remembered(c), slot(3));

    spring.isCollapsed = true;
    // While the Spring is folded the call leaves homes and panels as the last layout set them.
    controller().springDock().layoutSpringColumn({a, b, c}, 0, false, springLayout());
    EXPECT_EQ(remembered(a), slot(1));
    EXPECT_EQ(controller().bubbles.noteBubblePanels.value(a.id())->origin(), slot(1));
}

TEST_F(SpringColumnTest, ABubbleSlidesIntoPlaceAndUnderReduceMotionJumpsWithItsTooltip)
{
    // Within the offscreen platform's screen, where the tooltip can show.
    StackBubblePanel &bubble = noteBubble({300, 300});
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    tooltip.show(QStringLiteral("Note"), &bubble.bubbleView(), QRectF(7, 7, 53.2, 53.2), Qt::black,
                 Qt::white);
    ASSERT_TRUE(tooltip.panel() && tooltip.panel()->isVisible());
    const Rect before = ScreenSpace::fromQt(QRectF(tooltip.panel()->geometry()));
    controller().springDock().slideBubblePanel(bubble, {300, 400});
    EXPECT_EQ(bubble.origin(), Point(300, 400));
    const Rect after = ScreenSpace::fromQt(QRectF(tooltip.panel()->geometry()));
    // A widget's geometry() is in whole pixels, hence the tolerance of 1 on the 100 points the
    // tooltip has to travel with its bubble.
    EXPECT_NEAR(after.minY() - before.minY(), 100, 1);
    tooltip.hide();

    // A hidden, clear fan bubble shows whole, then slides there.
    reduceMotion = false;
    fan->setAlpha(0);
    fan->orderOut();
    controller().springDock().slideBubblePanel(*fan, {500, 300});
    EXPECT_TRUE(fan->isVisible());
    EXPECT_EQ(fan->alpha(), 1);
    // The slide has only started when the call returns; the panel arrives while events are
    // processed.
    EXPECT_NE(fan->origin(), Point(500, 300));
    EXPECT_TRUE(processEventsUntil([&] { return fan->origin() == Point(500, 300); }));
    // A newer slide takes over from a running one.
    const auto slides = [&bubble] {
        // A slide is a child object of the panel, found by its name. Only running ones are
        // counted, since a stopped animation may stay a child until it is deleted.
        const QList<QAbstractAnimation *> all =
            bubble.findChildren<QAbstractAnimation *>(QStringLiteral("bubbleSlide"));
        return std::ranges::count_if(all, [](const QAbstractAnimation *slide) {
            return slide->state() == QAbstractAnimation::Running;
        });
    };
    controller().springDock().slideBubblePanel(bubble, {300, 100});
    controller().springDock().slideBubblePanel(bubble, {300, 150});
    controller().springDock().slideBubblePanel(bubble, {300, 200});
    // If a new slide did not stop the one before, three animations would be setting the same
    // origin, and the last to finish would decide where the bubble ends.
    EXPECT_EQ(slides(), 1);
    EXPECT_TRUE(processEventsUntil([&] { return slides() == 0; }));
    EXPECT_EQ(bubble.origin(), Point(300, 200));
}

// The result tells whether a Spring took the move: false without one, true even for a folded one,
// whose column nevertheless stays unarranged.
TEST_F(SpringColumnTest, MovingTheFanBubbleBesideAnUnfoldedSpringArrangesTheColumn)
{
    EXPECT_FALSE(springServices().fanBubbleMovedInSpring());
    EXPECT_FALSE(controller().springState().membersArranged);

    SpringController &spring = formSpring();
    spring.setMembers({noteMember()});
    spring.isCollapsed = true;
    EXPECT_TRUE(springServices().fanBubbleMovedInSpring());
    EXPECT_FALSE(spring.membersArranged);

    spring.isCollapsed = false;
    // The panel is moved before the call because the call takes the fan bubble's new home from
    // where the panel stands.
    fan->setOrigin({250, 120});
    EXPECT_TRUE(springServices().fanBubbleMovedInSpring());
    EXPECT_TRUE(spring.columnUserMoved);
    EXPECT_TRUE(spring.membersArranged);
    EXPECT_EQ(spring.fanArrangedOrigin, Point(250, 120));
    EXPECT_TRUE(controller().persistence.stackPersistWork.isPending());
}

TEST_F(SpringColumnTest, AWindowOffEveryScreenBelongsToTheMainOne)
{
    const ScreenInfo left{{0, 0, 1440, 900}, {0, 0, 1440, 900}, QStringLiteral("L")};
    const ScreenInfo right{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, QStringLiteral("R")};
    // The main screen is the second in the list, so falling back to the first would show up as a
    // wrong answer.
    screens = ScreenLayout{{left, right}, 1, {10, 10}};
    StackBubblePanel &bubble = noteBubble({1000, 300});
    EXPECT_EQ(controller().stackBubbles().screenForWindow(bubble), left);
    // The origin is still 10 points inside L, which ends at x 1440, yet the bubble belongs to R:
    // the origin alone does not decide.
    bubble.setOrigin({1430, 300});
    EXPECT_EQ(controller().stackBubbles().screenForWindow(bubble), right);
    // A detached display's window: no screen holds it.
    bubble.setOrigin({-5000, 300});
    EXPECT_EQ(controller().stackBubbles().screenForWindow(bubble), right);
}
