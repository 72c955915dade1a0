/*
 * Checks what docking leaves behind by reading the member list, the remembered homes, each panel's
 * origin, alpha and visibility, and the pending work, first right after a call and again once time
 * has passed. The tests on the docking fixture start from an unfolded Spring with its anchor at
 * (16, 16) and reduced motion; they set folding, motion and members first, then dock, then advance
 * the scheduler. Fades, shakes and delayed arrivals follow that scheduler, while slides are Qt
 * animations that need the event loop. The last test takes another way in, through a note's own
 * collapse.
 */
#include "FormedSpring.h"
#include "SpringDockingFixture.h"
#include "TestSupport.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/dock/SpringDock.h"

#include <QtCore/QAbstractAnimation>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Placement = SpringDock::SpringDockPlacement;

// Docking bubbles into the Spring on the real controller: where a newcomer goes among the
// members, the refusal of a full Spring with its shake, how a bubble arrives in an unfolded or a
// folded column, the delayed arrival of a freshly collapsed bubble, and a member's bubble made
// again.
namespace {

class SpringDockingTest : public SpringDockingFixture
{
protected:
    // The notes stand at x 600 and 60 points apart, from y 100 up: the first at (600, 100), the
    // second at (600, 160). Later tests rely on these places to tell a bubble that was left alone
    // from one that was moved.
    QList<SpringMemberRef> members(int count)
    {
        QList<SpringMemberRef> made;
        for (int i = 0; i < count; ++i)
            made.append(noteMember({600, 100 + 60.0 * i}));
        return made;
    }
};

} // namespace

// The index passed in skips pinned members, whereas the position expected here counts them. With
// [P, D1, D2] and index 1, the newcomer goes before D2, the second docked member, which is
// position 2 of the whole list.
TEST_F(SpringDockingTest, TheIndexCountsAmongTheDockedMembersAroundThePinnedOnes)
{
    struct Case
    {
        const char *name;
        qsizetype index;
        // When this is set the index no longer matters: the last case passes 0 and still expects
        // the newcomer behind D2.
        bool atEnd;
        // Where the newcomer stands in [P, D1, D2] afterwards.
        qsizetype position;
    };
    const Case cases[] = {
        {"index 0 goes before the first docked member, behind the pin", 0, false, 1},
        {"a negative index counts as 0", -3, false, 1},
        {"between two docked members", 1, false, 2},
        {"an index beyond the docked ones appends", 9, false, 3},
        {"at the end, behind every member", 0, true, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the members with three new notes, so the newcomer docked by the case
        // before does not shift the positions.
        const QList<SpringMemberRef> column = members(3);
        spring().setMembers(column);
        spring().pinnedMembers = {column.at(0)};
        const SpringMemberRef newcomer = noteMember();

        EXPECT_TRUE(controller().springDock().dockBubbleInSpring(newcomer, c.index, c.atEnd,
                                                                 Placement::relayout));
        // The expected list is the old one with a single insertion, so the comparison also fails
        // if docking reorders the members that were there.
        QList<SpringMemberRef> expected = column;
        expected.insert(c.position, newcomer);
        EXPECT_EQ(spring().members(), expected);
        EXPECT_EQ(spring().pinnedMembers, QList({column.at(0)}));
    }
}

// Four reasons for a refusal are tried in turn: a member already listed, a note without a bubble,
// the preference switched off and no anchor panel. Each must return false and be silent, unlike
// the refusal of a full Spring, which is announced.
TEST_F(SpringDockingTest, ABubbleThatCannotDockChangesNothing)
{
    const QList<SpringMemberRef> column = members(2);
    spring().setMembers(column);
    const SpringMemberRef newcomer = noteMember();
    // The counter is read after the setup, so saves requested by making the bubbles and setting
    // the members do not count against the refusals.
    const qint64 saves = controller().persistence.scheduledSaveRequests;

    EXPECT_FALSE(
        controller().springDock().dockBubbleInSpring(column.at(1), 0, false, Placement::relayout))
        << "already docked";
    EXPECT_FALSE(controller().springDock().dockBubbleInSpring(
        SpringMemberRef::note(QUuid::createUuid()), 0, false, Placement::relayout))
        << "no bubble";

    AppPreferences preferences = store->preferences();
    preferences.springEnabled = false;
    store->setPreferences(preferences);
    EXPECT_FALSE(
        controller().springDock().dockBubbleInSpring(newcomer, 0, false, Placement::relayout))
        << "the Spring switched off";
    // Switched on again before the panel is taken away, so that the missing panel is the only
    // reason left for the last refusal.
    preferences.springEnabled = true;
    store->setPreferences(preferences);
    spring().panel = nullptr;
    EXPECT_FALSE(
        controller().springDock().dockBubbleInSpring(newcomer, 0, false, Placement::relayout))
        << "no Spring";

    spring().panel = anchor;
    EXPECT_EQ(spring().members(), column);
    EXPECT_TRUE(announced.isEmpty());
    // The list of bubbles waiting for an arrival pulse must stay empty too, or a bubble that never
    // docked could still be greeted as an arrival.
    EXPECT_TRUE(spring().arrivalPulseRefs.isEmpty());
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, saves);
}

TEST_F(SpringDockingTest, ATenMemberSpringRefusesTheNextBubbleAndShakes)
{
    // The shake plays only with motion allowed, and the fixture starts with it reduced.
    reduceMotion = false;
    // Two of the ten are pinned: they count all the same.
    const QList<SpringMemberRef> full = members(10);
    spring().setMembers(full);
    spring().pinnedMembers = {full.at(2), full.at(7)};
    // The first member serves as the witness for the column. It stands at (600, 100), away from
    // its slot, so its sway is measured from there.
    StackBubblePanel &member = bubbleOf(full.at(0));
    const SpringMemberRef newcomer = noteMember();

    EXPECT_FALSE(
        controller().springDock().dockBubbleInSpring(newcomer, 0, false, Placement::fadeIn));
    EXPECT_EQ(spring().members(), full);
    EXPECT_EQ(announced, QStringList({u"Spring is full"_s}));
    ASSERT_TRUE(spring().shakeActive);

    // The anchor and the shown column sway together, by at most 8 points, and settle back at
    // their places after 0.45 s.
    double widest = 0;
    bool together = true;
    // 26 frames of 1/60 s make 0.433 s, just short of the 0.45 s the shake lasts. The 27th frame,
    // advanced after the loop, reaches 0.45 s and must end it.
    for (int frame = 1; frame <= 26; ++frame) {
        scheduler.advanceSeconds(1 / 60.0);
        const double dx = anchor->origin().x - 16;
        widest = std::max(widest, std::abs(dx));
        // Both offsets are taken from the resting places, 600 for the bubble and 16 for the
        // anchor, and must agree in every frame. The result is gathered in one flag so that a
        // drift is reported once, not 26 times.
        together = together && std::abs(member.origin().x - 600 - dx) < 1e-9 &&
                   member.origin().y == 100;
        EXPECT_EQ(anchor->origin().y, 16);
        // The repeated refusal must not restart the shake. Begun again at frame 12 it would last
        // until about frame 39, and the checks after frame 27 would find it still active.
        if (frame == 12) {
            // A second refusal while it shakes is only said again.
            controller().springDock().signalSpringFull();
            EXPECT_EQ(announced.size(), 2);
        }
    }
    // The lower bound keeps the test from passing on a shake that hardly moves; the upper one is
    // the limit of 8 points.
    EXPECT_GT(widest, 7);
    EXPECT_LE(widest, 8);
    EXPECT_TRUE(together);
    EXPECT_TRUE(spring().shakeActive);
    scheduler.advanceSeconds(1 / 60.0);
    EXPECT_EQ(anchor->origin(), Point(16, 16));
    EXPECT_EQ(member.origin(), Point(600, 100));
    EXPECT_FALSE(spring().shakeActive);
    // Half a second more shows that no leftover frame moves the anchor once the shake has ended.
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(anchor->origin(), Point(16, 16));
}

// The announcement does not depend on the shake: with reduced motion or during a flourish the
// words are still said, and only the movement is left out.
TEST_F(SpringDockingTest, TheShakeStaysStillWhenMotionIsReducedOrTheSpringIsBusyAndStopsAtAPress)
{
    reduceMotion = false;
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
    };
    const Case still[] = {
        {"reduced motion", [this] { reduceMotion = true; }},
        {"a flourish plays", [this] { spring().flourishActive = true; }},
    };
    for (const Case &c : still) {
        SCOPED_TRACE(c.name);
        c.prepare();
        controller().springDock().signalSpringFull();
        // Taking the entry out of the list means the next case has to produce its own
        // announcement.
        EXPECT_EQ(announced.takeLast(), u"Spring is full"_s);
        EXPECT_FALSE(spring().shakeActive);
        scheduler.advanceSeconds(0.1);
        EXPECT_EQ(anchor->origin(), Point(16, 16));
        // Both conditions are undone whichever case ran, so the second case is held still by the
        // flourish alone and the shake after the loop can start.
        reduceMotion = false;
        spring().flourishActive = false;
    }

    controller().springDock().signalSpringFull();
    scheduler.advanceSeconds(3 / 60.0);
    const Point swayed = anchor->origin();
    // The anchor has to be off its resting place here. Otherwise the last check could not tell a
    // shake stopped where it was from one that went home.
    ASSERT_NE(swayed, Point(16, 16));
    // The fixture handed this button to the dock as the one the shake reads, so setting the flag
    // acts as a press that the next frame notices.
    button.held = true;
    scheduler.advanceSeconds(1 / 60.0);
    EXPECT_FALSE(spring().shakeActive);
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(anchor->origin(), swayed) << "the panels stay where the press found them";
}

// Replacing the panel during a shake must both restore the old anchor and clear the active flag.
// With the flag left set, the new Spring's first refusal would be taken for a repeat and would not
// shake.
TEST_F(SpringDockingTest, ASpringFormedAnewWhileTheOldOneShookCanShakeAgain)
{
    reduceMotion = false;
    controller().springDock().signalSpringFull();
    scheduler.advanceSeconds(2 / 60.0);
    FanBubblePanel next({}, {}, scheduler, VirtualDesktops::system());
    next.setOrigin({300, 16});
    spring().panel = &next;
    // The swap itself changes nothing yet; the next frame finds another panel in place and puts
    // the old anchor back at (16, 16).
    scheduler.advanceSeconds(1 / 60.0);
    EXPECT_EQ(anchor->origin(), Point(16, 16)) << "the old anchor goes back to its place";
    EXPECT_FALSE(spring().shakeActive);
    controller().springDock().signalSpringFull();
    EXPECT_TRUE(spring().shakeActive);
    // The second panel is a local that is destroyed when the test ends, so the Spring gets the
    // fixture's anchor back before that.
    spring().panel = anchor;
}

TEST_F(SpringDockingTest, AnArrangedColumnRecordsTheNewcomersHomeAtItsSlot)
{
    const QList<SpringMemberRef> column = members(2);
    spring().setMembers(column);
    spring().membersArranged = true;
    // The second round keeps the newcomer of the first, so the column then has three members.
    // Index 1 is still position 1 among them, but an included fan bubble takes slot 0 and pushes
    // the newcomer to slot 2, at y 16 + 3 * 64.2 = 208.6.
    for (const bool fanIncluded : {false, true}) {
        SCOPED_TRACE(fanIncluded ? "the fan bubble leads" : "no fan bubble");
        spring().includesFan = fanIncluded;
        const SpringMemberRef newcomer = noteMember();
        ASSERT_TRUE(
            controller().springDock().dockBubbleInSpring(newcomer, 1, false, Placement::relayout));
        EXPECT_EQ(controller().bubbles.rememberedOrigin(newcomer.id()),
                  dockSlot(fanIncluded ? 2 : 1));
    }
}

TEST_F(SpringDockingTest, AnUnfoldedColumnPutsTheNewcomerAtItsSlotFadingInOrHidden)
{
    reduceMotion = false;
    const QList<SpringMemberRef> column = members(1);
    spring().setMembers(column);
    bubbleOf(column.at(0)).setOrigin(dockSlot(0));
    // An unarranged column that was moved by hand is the starting point, so the check below can
    // show that docking clears the mark of the hand.
    spring().membersArranged = false;
    spring().columnUserMoved = true;

    const SpringMemberRef fading = noteMember();
    ASSERT_TRUE(controller().springDock().dockBubbleInSpring(fading, 0, true, Placement::fadeIn));
    StackBubblePanel &faded = bubbleOf(fading);
    // The place is taken at once and only the alpha is animated: slot 1 is at y 16 + 2 * 64.2 =
    // 144.4, and the panel is already shown there at alpha 0.
    EXPECT_EQ(faded.origin(), dockSlot(1));
    EXPECT_EQ(controller().bubbles.rememberedOrigin(fading.id()), dockSlot(1));
    EXPECT_TRUE(faded.isVisible());
    EXPECT_EQ(faded.alpha(), 0);
    EXPECT_FALSE(spring().columnUserMoved) << "follows the arrangement";
    EXPECT_TRUE(spring().arrivalPulseWork.isPending());
    // At 0.08 s the fade must be under way, and at 0.18 s in all it must be complete.
    scheduler.advanceSeconds(0.08);
    EXPECT_GT(faded.alpha(), 0);
    EXPECT_LT(faded.alpha(), 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(faded.alpha(), 1);

    const SpringMemberRef hidden = noteMember();
    ASSERT_TRUE(controller().springDock().dockBubbleInSpring(hidden, 0, false, Placement::hidden));
    StackBubblePanel &waiting = bubbleOf(hidden);
    EXPECT_EQ(spring().members(), QList({hidden, column.at(0), fading}));
    EXPECT_EQ(waiting.origin(), dockSlot(0));
    EXPECT_FALSE(waiting.isVisible());
    // The bubble waits because its panel is ordered out, not because it is transparent. Full alpha
    // lets it appear properly when its panel is shown.
    EXPECT_EQ(waiting.alpha(), 1);
    // The members behind it make room.
    EXPECT_EQ(controller().bubbles.rememberedOrigin(column.at(0).id()), dockSlot(1));
    EXPECT_EQ(controller().bubbles.rememberedOrigin(fading.id()), dockSlot(2));
}

// Three ways into a fold: at once, by a move with a fade, and by a move that loses the column
// halfway. The first two must end alike, at the anchor's origin, hidden and back at alpha 1.
TEST_F(SpringDockingTest, AFoldedSpringTakesTheNewcomerBehindItsAnchor)
{
    spring().isCollapsed = true;
    anchor->setOrigin({300, 16});

    // At once under Reduce Motion.
    const SpringMemberRef atOnce = noteMember();
    ASSERT_TRUE(controller().springDock().dockBubbleInSpring(atOnce, 0, true, Placement::relayout));
    EXPECT_EQ(bubbleOf(atOnce).origin(), Point(300, 16));
    EXPECT_FALSE(bubbleOf(atOnce).isVisible());
    EXPECT_EQ(bubbleOf(atOnce).alpha(), 1);

    // Otherwise it moves into the anchor fading away over 0.2 s.
    reduceMotion = false;
    const SpringMemberRef moving = noteMember({700, 200});
    ASSERT_TRUE(controller().springDock().dockBubbleInSpring(moving, 0, true, Placement::relayout));
    StackBubblePanel &bubble = bubbleOf(moving);
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(bubble.isVisible());
    EXPECT_GT(bubble.origin().x, 300);
    EXPECT_LT(bubble.origin().x, 700);
    EXPECT_LT(bubble.alpha(), 1);
    // 0.25 s in all is past the 0.2 s of the move, so its final step has run: it hides the panel
    // and then the alpha is 1 again for the next time it is shown.
    scheduler.advanceSeconds(0.15);
    EXPECT_EQ(bubble.origin(), Point(300, 16));
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_EQ(bubble.alpha(), 1);

    // Motion that took the column over meanwhile has the last word: the fold's end leaves the
    // bubble as that motion has it.
    const SpringMemberRef overtaken = noteMember({700, 300});
    ASSERT_TRUE(
        controller().springDock().dockBubbleInSpring(overtaken, 0, true, Placement::relayout));
    // Raising the generation stands for other motion taking over. The fade still reaches 0, but
    // the final step sees that its generation is out of date and does not set the alpha back to 1.
    ++spring().motionGeneration;
    scheduler.advanceSeconds(0.25);
    EXPECT_EQ(bubbleOf(overtaken).alpha(), 0);
}

// A bubble put behind a folded anchor at once, while it was still sliding somewhere, stays
// there: the slide would carry the hidden bubble off the anchor.
TEST_F(SpringDockingTest, ABubbleTuckedBehindTheAnchorAtOnceLeavesItsSlideBehind)
{
    reduceMotion = false;
    spring().isCollapsed = true;
    anchor->setOrigin({300, 16});
    // Only running animations are counted, because finished ones may still hang on the panel as
    // children.
    const auto slides = [](const StackBubblePanel &bubble) {
        const QList<QAbstractAnimation *> all =
            bubble.findChildren<QAbstractAnimation *>(QStringLiteral("bubbleSlide"));
        return std::ranges::count_if(all, [](const QAbstractAnimation *slide) {
            return slide->state() == QAbstractAnimation::Running;
        });
    };
    for (const bool redock : {false, true}) {
        SCOPED_TRACE(redock ? "redocked member" : "docked");
        const SpringMemberRef member = noteMember({700, 200});
        // Redocking applies to bubbles the Spring already lists, so the member is added to the
        // list by hand; docking adds it by itself.
        if (redock) {
            QList<SpringMemberRef> members = spring().members();
            members.append(member);
            spring().setMembers(members);
        }
        StackBubblePanel &bubble = bubbleOf(member);
        controller().springDock().slideBubblePanel(bubble, {700, 600});
        ASSERT_EQ(slides(bubble), 1);
        if (redock)
            controller().springDock().redockSpringMemberBubble(member);
        else
            ASSERT_TRUE(
                controller().springDock().dockBubbleInSpring(member, 0, true, Placement::fadeIn));
        // A slide that ran to its end would bring the count to 0 as well. The origin is what
        // decides: (700, 600) would mean the slide finished, (300, 16) that the bubble stayed
        // behind the anchor.
        EXPECT_TRUE(processEventsUntil([&] { return slides(bubble) == 0; }));
        EXPECT_EQ(bubble.origin(), Point(300, 16));
        EXPECT_FALSE(bubble.isVisible());
    }
}

TEST_F(SpringDockingTest, AFreshlyCollapsedBubbleArrivesInAnUnfoldedSpringAfterTheDelay)
{
    reduceMotion = false;
    const SpringMemberRef arriving = noteMember();
    bubbleOf(arriving).orderOut();
    controller().springDock().dockCollapsedBubbleInSpring(arriving, 0.18);
    StackBubblePanel &bubble = bubbleOf(arriving);
    // Membership and slot are settled immediately; the delay of 0.18 s holds back only the
    // showing.
    EXPECT_EQ(spring().members(), QList({arriving}));
    EXPECT_EQ(bubble.origin(), dockSlot(0));
    EXPECT_FALSE(bubble.isVisible());

    // The two checks stand on either side of the delay, at 0.17 s and 0.19 s.
    scheduler.advanceSeconds(0.17);
    EXPECT_FALSE(bubble.isVisible());
    scheduler.advanceSeconds(0.02);
    EXPECT_TRUE(bubble.isVisible());
    EXPECT_LT(bubble.alpha(), 1);
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(bubble.alpha(), 1);
    EXPECT_EQ(bubble.origin(), dockSlot(0));

    // A bubble made again before its arrival came is left to whoever made it.
    const QUuid noteID = QUuid::createUuid();
    noteBubble({700, 300}, noteID).orderOut();
    const SpringMemberRef remade = SpringMemberRef::note(noteID);
    controller().springDock().dockCollapsedBubbleInSpring(remade, 0.18);
    // Made again under the same note ID while the arrival of the first bubble is pending. It is
    // ordered out so that a late arrival acting on it would show, either by making it visible or
    // by moving it from (700, 300).
    StackBubblePanel &again = noteBubble({700, 300}, noteID);
    again.orderOut();
    scheduler.advanceSeconds(0.3);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(again.origin(), Point(700, 300));
}

TEST_F(SpringDockingTest, AFreshlyCollapsedBubbleOpensAFoldedSpringForAMomentAfterTheDelay)
{
    reduceMotion = false;
    spring().isCollapsed = true;
    const SpringMemberRef arriving = noteMember();
    controller().springDock().dockCollapsedBubbleInSpring(arriving, 0.18);
    EXPECT_EQ(spring().members(), QList({arriving}));
    EXPECT_EQ(bubbleOf(arriving).origin(), Point(16, 16));
    EXPECT_FALSE(bubbleOf(arriving).isVisible());
    EXPECT_TRUE(spring().arrivalFlourishWork.isPending());

    // A second arrival may move the moment later, never sooner.
    const SpringMemberRef next = noteMember();
    scheduler.advanceSeconds(0.1);
    // On its own a delay of 0 would open the Spring now, at 0.1 s. The first arrival is due at
    // 0.18 s and that time holds: nothing at 0.17 s, the flourish at 0.19 s.
    controller().springDock().dockCollapsedBubbleInSpring(next, 0);
    scheduler.advanceSeconds(0.07);
    EXPECT_FALSE(spring().flourishActive);
    scheduler.advanceSeconds(0.02);
    EXPECT_TRUE(spring().flourishActive);
    // The earliest time is cleared once the flourish begins, so it cannot hold back a later
    // arrival.
    EXPECT_EQ(spring().arrivalFlourishNotBefore, 0);
}

TEST_F(SpringDockingTest, AMembersBubbleMadeAgainTakesItsPlaceInTheSpring)
{
    const QList<SpringMemberRef> column = members(2);
    spring().setMembers(column);
    spring().pinnedMembers = {column.at(1)};
    spring().isCollapsed = true;
    anchor->setOrigin({300, 16});

    StackBubblePanel &docked = bubbleOf(column.at(0));
    controller().springDock().redockSpringMemberBubble(column.at(0));
    EXPECT_EQ(docked.origin(), Point(300, 16));
    EXPECT_FALSE(docked.isVisible());

    // A pinned one shows at its own place.
    StackBubblePanel &pinned = bubbleOf(column.at(1));
    // Hidden beforehand, so being visible afterwards can only come from the redocking. Its place,
    // (600, 160), is where the helper put the second note.
    pinned.orderOut();
    controller().springDock().redockSpringMemberBubble(column.at(1));
    EXPECT_TRUE(pinned.isVisible());
    EXPECT_EQ(pinned.origin(), Point(600, 160));

    // A bubble of no member is left alone.
    const SpringMemberRef outsider = noteMember({700, 300});
    controller().springDock().redockSpringMemberBubble(outsider);
    EXPECT_EQ(bubbleOf(outsider).origin(), Point(700, 300));
    EXPECT_TRUE(bubbleOf(outsider).isVisible());
}

// Through the note's own collapse: the window of a note the folded Spring still lists goes into
// a new bubble that waits behind the anchor, and the Spring's members stay as they were.
class SpringRedockCollapseTest : public StacksFixture
{};

TEST_F(SpringRedockCollapseTest, CollapsingANoteTheSpringStillListsPutsItsNewBubbleBehindTheAnchor)
{
    const NoteRecord listed = note(u"listed"_s, {600, 300, 300, 250});
    openNotes({listed});
    setFlightsReduceMotion([] { return true; });
    AppPreferences preferences = store->preferences();
    preferences.springEnabled = true;
    store->setPreferences(preferences);
    const SpringMemberRef member = SpringMemberRef::note(listed.id);
    // The note is listed as a member while it is still an open window, which is the state in which
    // a collapse has to find its place in the Spring again.
    FormedSpring formed(controller(), scheduler, {member});
    formed.anchor().setOrigin({400, 16});
    controller().springState().isCollapsed = true;

    controller().stackBubbles().collapseNoteToBubble(listed.id, Point(800, 500), false);
    // The bubble did not exist before the collapse, so it is looked up by the note's ID.
    StackBubblePanel *bubble = controller().bubbles.noteBubblePanels.value(listed.id);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->origin(), Point(400, 16));
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(controller().springState().members(), QList({member}));
    delete bubble;
}
