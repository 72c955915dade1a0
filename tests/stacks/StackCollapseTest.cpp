/*
 * Folds and unfolds a pile of three overlapping notes and samples window visibility, opacity and
 * text covers while a manual clock moves. A fold marks the stack collapsed at once, but its
 * windows leave in two fades, the buried members before the front one, and the completion comes
 * after both. The sample times are therefore chosen to fall inside a particular fade. A test that
 * makes several piles over the same notes has to unlist each stack, delete its bubble and bring
 * the windows back before the next.
 */
#include "BubblesFixture.h"
#include "FormedSpring.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/manager/NoteClosing.h"
#include "windows/window/NoteContentCoverState.h"

#include <QtTest/QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

// Folding a pile into its round bubble and the bubble's toggle, on the real controller and
// window manager with offscreen windows and the manual scheduler; one screen of 1440 by 900.
namespace {

class StackCollapseTest : public BubblesFixture
{
protected:
    // The frames share a column and a size and rise by 30 points, so c has the highest bottom
    // edge. a is listed first and is the front member.
    NoteRecord a = note(u"a"_s, {200, 300, 300, 250});
    NoteRecord b = note(u"b"_s, {200, 330, 300, 250});
    NoteRecord c = note(u"c"_s, {200, 360, 300, 250});

    void SetUp() override
    {
        BubblesFixture::SetUp();
        openNotes({a, b, c});
        // The lambda reads the field at each call, so a test can switch reduced motion on after
        // set-up.
        setFlightsReduceMotion([this] { return reduceMotion; });
        // Ten seconds let timed work from opening the notes run out, so that opacities sampled
        // later come from the test's own steps.
        scheduler.advanceSeconds(10);
    }

    void TearDown() override
    {
        // The pointer is null if the stack has been deleted meanwhile, and deleting a null panel
        // does nothing, so tests that made no bubble pass through here too.
        if (stack)
            delete stack->bubblePanel.data();
        BubblesFixture::TearDown();
    }

    // The field remembers the latest pile alone, so TearDown cleans up after that one; a test that
    // calls this repeatedly clears the earlier ones itself.
    NoteStack &pile()
    {
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        return *stack;
    }

    void setSpringEnabled(bool on)
    {
        // The preferences are copied, changed in one field and stored whole, which leaves the
        // other settings as they were.
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = on;
        store->setPreferences(preferences);
    }

    bool shown(const NoteRecord &record) { return isWindowVisible(record.id); }
    // Opacity is independent of visibility: a window that has been ordered out can still be read
    // here, and the tests expect it back at 1.
    double alpha(const NoteRecord &record)
    {
        return desktop->windowWidget(record.id)->windowOpacity();
    }

    bool reduceMotion = false;
    QPointer<NoteStack> stack;
};

} // namespace

TEST_F(StackCollapseTest, WithTheSpringOffNothingChangesAndTheCompletionNeverRuns)
{
    setSpringEnabled(false);
    NoteStack &stack = pile();
    int completions = 0;
    // The generation counts presentation transitions, so an unchanged value shows that the refused
    // fold did not even begin one.
    const quint64 generation = stack.presentationTransitionGeneration;

    controller().stackBubbles().collapseStack(stack, true, [&completions] { ++completions; });
    // An animated fold is over in about half a second, so two seconds would also catch a late
    // completion.
    scheduler.advanceSeconds(2);

    EXPECT_FALSE(stack.isCollapsed);
    EXPECT_EQ(stack.presentationTransitionGeneration, generation);
    EXPECT_TRUE(stack.bubblePanel.isNull());
    EXPECT_TRUE(shown(a) && shown(b) && shown(c));
    EXPECT_EQ(completions, 0);
}

TEST_F(StackCollapseTest, ATenMemberSpringRefusesAnEleventhButTakesBackAMember)
{
    QList<SpringMemberRef> members;
    for (int i = 0; i < 9; ++i)
        members.append(noteMember({700, 100 + 60.0 * i}));
    NoteStack &stack = pile();
    const SpringMemberRef own = SpringMemberRef::stack(stack);
    // The stream operator appends to the list itself, so it holds 9 + 1 = 10 members from here on
    // and the pile would be the eleventh.
    FormedSpring spring(controller(), scheduler, members << noteMember({900, 100}));
    QSignalSpy announced(&controller(), &StackController::announced);
    int completions = 0;

    controller().stackBubbles().collapseStack(stack, true, [&completions] { ++completions; });
    scheduler.advanceSeconds(2);
    EXPECT_FALSE(stack.isCollapsed);
    EXPECT_TRUE(shown(a) && shown(b) && shown(c));
    EXPECT_EQ(completions, 0);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.at(0).at(0).toString(), u"Spring is full"_s);

    // A stack the Spring already lists folds back into its place there.
    members.removeLast();
    stackBubble(stack, {1000, 100});
    // A stack already marked collapsed is left alone by collapseStack, so the flag is cleared for
    // the fold to have something to do.
    stack.isCollapsed = false;
    // Nine notes and the stack make ten again: the Spring is still full, and the stack gets in
    // because it is already one of the ten.
    controller().springState().setMembers(members << own);
    controller().stackBubbles().collapseStack(stack, false, [&completions] { ++completions; });
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(stack.isCollapsed);
    EXPECT_EQ(completions, 1);
}

TEST_F(StackCollapseTest, TheBuriedMembersFadeFirstUnderCoversThenTheFrontOneAndTheBubbleStays)
{
    NoteStack &stack = pile();
    QSignalSpy announced(&controller(), &StackController::announced);
    int completions = 0;

    controller().stackBubbles().collapseStack(stack, true, [&completions] { ++completions; });
    EXPECT_TRUE(stack.isCollapsed);
    ASSERT_FALSE(stack.bubblePanel.isNull());
    EXPECT_EQ(stack.bubblePanel->alpha(), 1);
    EXPECT_EQ(chromePanelCollectionBehavior(*stack.bubblePanel), 0x40109u)
        << "the bubble stands for the pile on every desktop";
    // Later announcements may follow within the same call, so the check reads the first and does
    // not fix the number.
    ASSERT_GE(announced.size(), 1);
    EXPECT_EQ(announced.at(0).at(0).toString(), u"Stack collapsed, 3 notes"_s);
    // Buried members hide their text while they fade; the front one keeps it.
    EXPECT_TRUE(desktop->room<NoteChromeStates>().contentCoverState(b.id)->isVisible());
    EXPECT_TRUE(desktop->room<NoteChromeStates>().contentCoverState(c.id)->isVisible());
    EXPECT_FALSE(desktop->room<NoteChromeStates>().contentCoverState(a.id)->isVisible());

    // The samples fall at 0.1, 0.22 and 0.52 s after the fold. At 0.1 the buried members are
    // partly faded and the front one is untouched, at 0.22 the buried ones are out and the front
    // one still shows, and by 0.52 it is out as well.
    scheduler.advanceSeconds(0.1);
    EXPECT_LT(alpha(b), 1);
    EXPECT_EQ(alpha(a), 1);
    scheduler.advanceSeconds(0.12);
    EXPECT_FALSE(shown(b));
    EXPECT_FALSE(shown(c));
    EXPECT_EQ(alpha(b), 1) << "ordered out at full alpha";
    EXPECT_TRUE(shown(a));
    EXPECT_EQ(completions, 0);

    scheduler.advanceSeconds(0.3);
    EXPECT_FALSE(shown(a));
    EXPECT_EQ(alpha(a), 1);
    EXPECT_FALSE(desktop->room<NoteChromeStates>().contentCoverState(b.id)->isVisible());
    EXPECT_FALSE(desktop->room<NoteChromeStates>().contentCoverState(c.id)->isVisible());
    // The completion was still at 0 when the buried members had gone, so it belongs to the end of
    // the second fade.
    EXPECT_EQ(completions, 1);

    // Collapsing again changes nothing and completes nothing.
    controller().stackBubbles().collapseStack(stack, true, [&completions] { ++completions; });
    scheduler.advanceSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(StackCollapseTest, ExpandingDuringTheFirstFadeOrdersNothingOutAndRestoresEveryAlpha)
{
    NoteStack &stack = pile();
    auto bar = controller().makeStackBarPanel(stack);
    // The local smart pointer owns the bar and the chrome gets its address, so the fold finds a
    // bar to fade along with the members.
    stack.chrome.stackBarPanel = bar.get();
    bar->show();
    int completions = 0;

    controller().stackBubbles().collapseStack(stack, true, [&completions] { ++completions; });
    scheduler.advanceSeconds(0.1);
    ASSERT_LT(alpha(b), 1);
    ASSERT_LT(bar->windowOpacity(), 1);
    // Marked expanded under the same transition.
    stack.isCollapsed = false;
    // The bubble is at full alpha during a fold, so a half value is set by hand; reading 1 at the
    // end then proves that the interrupted fold put it back.
    stack.bubblePanel->setAlpha(0.5);
    scheduler.advanceSeconds(1);

    EXPECT_TRUE(shown(a) && shown(b) && shown(c));
    for (const NoteRecord &member : {a, b, c})
        EXPECT_EQ(alpha(member), 1) << member.title.toStdString();
    EXPECT_EQ(bar->windowOpacity(), 1);
    EXPECT_EQ(stack.bubblePanel->alpha(), 1);
    EXPECT_EQ(completions, 0);
}

// A collapse and an expand cut short by each other, or by the stack's end, leave every member
// where the later one puts it, at full alpha and with its cover off.
TEST_F(StackCollapseTest, ACollapseAndAnExpandCutEachOtherShortCleanly)
{
    NoteStack &stack = pile();
    // Two seconds outlast the fades in either direction. Alpha must be 1 even for hidden members,
    // or they would come back see-through when next ordered in.
    const auto settlesAs = [this](bool seen) {
        scheduler.advanceSeconds(2);
        for (const NoteRecord &member : {a, b, c}) {
            SCOPED_TRACE(member.title.toStdString());
            EXPECT_EQ(shown(member), seen);
            EXPECT_EQ(alpha(member), 1);
            EXPECT_FALSE(
                desktop->room<NoteChromeStates>().contentCoverState(member.id)->isVisible());
        }
    };
    // Expanded during the first fade, then during the second; the Spring keeps the bubble.
    {
        const FormedSpring spring(controller(), scheduler, {SpringMemberRef::stack(stack)});
        // 0.1 s lies in the fade of the buried members; 0.25 s lies after it, while the front
        // member is fading.
        for (const double after : {0.1, 0.25}) {
            SCOPED_TRACE(after);
            controller().stackBubbles().collapseStack(stack, true);
            scheduler.advanceSeconds(after);
            ASSERT_TRUE(stack.isCollapsed);
            controller().stackBubbles().expandStack(stack, false, false);
            settlesAs(true);
            ASSERT_FALSE(stack.bubblePanel.isNull());
            EXPECT_EQ(stack.bubblePanel->alpha(), 1);
        }
    }

    controller().stackBubbles().collapseStack(stack, true);
    scheduler.advanceSeconds(1);
    controller().stackBubbles().expandStack(stack, false, false);
    // The expand's fade-in has barely begun after 0.05 s, so c is still below full alpha and the
    // new fold has to take over from a running fade.
    scheduler.advanceSeconds(0.05);
    ASSERT_LT(alpha(c), 1) << "collapsed again during the fade-in";
    controller().stackBubbles().collapseStack(stack, true);
    settlesAs(false);

    controller().stackBubbles().expandStack(stack, false, false);
    scheduler.advanceSeconds(1);
    controller().stackBubbles().collapseStack(stack, true);
    scheduler.advanceSeconds(0.1);
    ASSERT_LT(alpha(b), 1) << "dissolved during the first fade";
    // Dissolving ends the stack in mid-fade, yet its notes must stay open and visible. The helper
    // reads the notes and not the stack, so it does not matter whether the stack object survives.
    controller().stackLifecycle().dissolveStack(&stack, false, false, false);
    settlesAs(true);
}

TEST_F(StackCollapseTest, TheCompletionRunsOnceAndOnlyForTheCollapseStillInForce)
{
    struct Case
    {
        const char *name;
        // Runs after collapseStack has returned and before the clock moves, so it stands for
        // something that happens while the completion is pending.
        std::function<void(StackController &, NoteStack &)> meanwhile;
        int completions;
    };
    const Case cases[] = {
        {"carried through", [](StackController &, NoteStack &) {}, 1},
        {"expanded again",
         [](StackController &, NoteStack &s) {
             // An expand done by hand: the raised generation marks the fold as outdated and the
             // cleared flag marks the stack as open.
             ++s.presentationTransitionGeneration;
             s.isCollapsed = false;
         },
         0},
        {"no longer listed",
         [](StackController &stacks, NoteStack &s) { stacks.stacks.removeAll(&s); }, 0},
    };
    // The fold without animation gets the same cases because it too defers its completion: if that
    // ran inside collapseStack, the interference would come too late and the count would be 1
    // instead of 0.
    for (const bool animated : {true, false}) {
        for (const Case &kase : cases) {
            SCOPED_TRACE(testing::Message()
                         << kase.name << (animated ? ", animated" : ", at once"));
            NoteStack &stack = pile();
            int completions = 0;
            controller().stackBubbles().collapseStack(stack, animated,
                                                      [&completions] { ++completions; });
            kase.meanwhile(controller(), stack);
            // The completion refers to a local counter, so the second also lets a pending one run
            // before the counter goes out of scope.
            scheduler.advanceSeconds(1);
            EXPECT_EQ(completions, kase.completions);
            // Removing a stack that the case has already unlisted does nothing. The windows are
            // brought back afterwards because a finished fold leaves them ordered out, and the
            // next round needs a visible pile.
            controller().stacks.removeAll(&stack);
            delete stack.bubblePanel.data();
            for (const NoteRecord &member : {a, b, c})
                orderWindowFront(member.id);
        }
    }
}

TEST_F(StackCollapseTest, UnderReduceMotionTheMembersGoAtOnceAndTheCompletionOnTheNextTurn)
{
    reduceMotion = true;
    NoteStack &stack = pile();
    int completions = 0;

    controller().stackBubbles().collapseStack(stack, true, [&completions] { ++completions; });
    EXPECT_FALSE(shown(a) || shown(b) || shown(c));
    EXPECT_FALSE(desktop->room<NoteChromeStates>().contentCoverState(b.id)->isVisible());
    EXPECT_EQ(completions, 0);
    // Advancing by zero runs work that is already due without moving time: the completion is
    // deferred by a turn, not by a delay.
    scheduler.advanceSeconds(0);
    EXPECT_EQ(completions, 1);
    // Without a Spring the hidden bubble waits for the Spring that forms around it.
    scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(controller().springDock().isSpringMember(SpringMemberRef::stack(stack)));
}

TEST_F(StackCollapseTest, ARememberedOriginThatCannotBeAPlaceCountsAsNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *name;
        Point remembered;
    } cases[] = {
        {"not a number", {nan, 400}},
        {"infinite", {300, -inf}},
        {"beyond a million points", {1'000'001, 400}},
    };
    reduceMotion = true;
    // A pile with no remembered origin is folded first to learn where a fresh bubble lands. Its
    // panel is deleted again so that the slot is free for the cases that compare against it.
    Point freeSlot;
    {
        NoteStack &plain = pile();
        controller().stackBubbles().collapseStack(plain, false);
        ASSERT_FALSE(plain.bubblePanel.isNull());
        freeSlot = plain.bubblePanel->origin();
        controller().stacks.removeAll(&plain);
        delete plain.bubblePanel.data();
    }
    for (const auto &kase : cases) {
        SCOPED_TRACE(kase.name);
        // The previous fold ordered the members out, so they are shown again before the next pile
        // is made of them.
        for (const NoteRecord &member : {a, b, c})
            orderWindowFront(member.id);
        NoteStack &stack = pile();
        stack.bubbleOrigin = kase.remembered;
        controller().stackBubbles().collapseStack(stack, false);
        ASSERT_FALSE(stack.bubblePanel.isNull());
        const Point origin = stack.bubblePanel->origin();
        EXPECT_EQ(origin, freeSlot);
        // No home is recorded either, or the bubble would later be sent to a place that cannot
        // exist.
        EXPECT_FALSE(controller().bubbles.displacedBubbleHomes.contains(stack.bubblePanel.data()));
        controller().stacks.removeAll(&stack);
        delete stack.bubblePanel.data();
    }
}

TEST_F(StackCollapseTest, ARememberedOriginOnAGoneDisplayIsTheBubblesHomeToReturnTo)
{
    NoteStack &stack = pile();
    // The one screen ends at x = 1440, so 3000 is a plausible place that is not there now. The
    // bubble gets a spot on the screen, while the old origin is kept both on the stack and, under
    // the panel, in the list of displaced homes.
    stack.bubbleOrigin = Point{3000, 400};
    controller().stackBubbles().collapseStack(stack, false);
    ASSERT_FALSE(stack.bubblePanel.isNull());
    StackBubblePanel *panel = stack.bubblePanel;
    EXPECT_LT(panel->origin().x, 1440);
    EXPECT_EQ(controller().bubbles.displacedBubbleHomes.value(panel), Point(3000, 400));
    EXPECT_EQ(stack.bubbleOrigin, Point(3000, 400)) << "not written back";
}

TEST_F(StackCollapseTest, CtrlMOnAMemberFoldsItsStackWhileTheSpringIsOn)
{
    NoteStack &stack = pile();
    // Minimizing one member acts on the stack as a whole, so the note itself must not be listed as
    // minimized, whichever way the stack goes.
    desktop->room<NoteClosing>().minimizeNote(b.id);
    EXPECT_TRUE(stack.isCollapsed);
    EXPECT_FALSE(desktop->minimizedNotes().contains(b.id));

    // The flag and the windows are reset by hand, so the second half starts from an open pile
    // without going through an expand.
    stack.isCollapsed = false;
    for (const NoteRecord &member : {a, b, c})
        orderWindowFront(member.id);
    setSpringEnabled(false);
    desktop->room<NoteClosing>().minimizeNote(b.id);
    EXPECT_FALSE(stack.isCollapsed);
    // Without the Spring the whole stack hides instead.
    EXPECT_TRUE(controller().peek().isWholeStackPeekedOut(stack));
    EXPECT_FALSE(desktop->minimizedNotes().contains(b.id));
}

TEST_F(StackCollapseTest, TheBubblesToggleBringsAHiddenPileForwardThenFoldsItThenUnfoldsIt)
{
    NoteStack &stack = pile();
    controller().stackBubbles().makeStackBubblePanel(stack, true, {900, 100});
    StackBubblePanel *panel = stack.bubblePanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size(), QSize(67, 67));
    orderWindowOut(c.id);
    // The toggle depends on which bubble was used last. With the press recorded for a's note
    // bubble and c hidden, the pile counts as not in front, so the toggle reveals it instead of
    // folding it.
    controller().peek().recordBubbleInteraction(BubblePeekTarget::note(a.id), a.id);

    // Another bubble was pressed last: the pile comes forward, the hidden member fading in.
    controller().stackBubbles().toggleStackCollapse(stack);
    EXPECT_FALSE(stack.isCollapsed);
    EXPECT_TRUE(shown(c));
    EXPECT_LT(alpha(c), 1);
    // The pile's reveal: c, its bottom edge highest, fades last, from 0.08 s to 0.30 s.
    scheduler.advanceSeconds(0.4);
    EXPECT_EQ(alpha(c), 1);
    EXPECT_TRUE(controller().stackBubbles().isStackFullyShown(stack));

    // The pile is now fully shown and its own bubble was the last one used, so the same call folds
    // it.
    controller().stackBubbles().toggleStackCollapse(stack);
    EXPECT_TRUE(stack.isCollapsed);
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(shown(a) || shown(b) || shown(c));
    EXPECT_FALSE(controller().stackBubbles().isStackFullyShown(stack));

    controller().stackBubbles().toggleStackCollapse(stack);
    EXPECT_FALSE(stack.isCollapsed);

    // Folded while a member brought forward still fades in: the fold alone moves its alpha.
    scheduler.advanceSeconds(1);
    // Sets up the hidden member and the foreign press once more, so that the next toggle starts
    // another fade-in of c.
    orderWindowOut(c.id);
    controller().peek().recordBubbleInteraction(BubblePeekTarget::note(a.id), a.id);
    controller().stackBubbles().toggleStackCollapse(stack);
    // c fades from 0.08 to 0.30 s, so at 0.12 s it is 0.04 of 0.22 s into its fade, well short of
    // full alpha.
    scheduler.advanceSeconds(0.12);
    const double fadingIn = alpha(c);
    ASSERT_LT(fadingIn, 1);
    controller().stackBubbles().collapseStack(stack, true);
    // Three steps of 0.04 s stay within the fold's first fade. A fade-in still writing to c would
    // push its alpha up between samples, so a fall at each step shows that the fold has stopped
    // it.
    for (int step = 0; step < 3; ++step) {
        const double before = alpha(c);
        scheduler.advanceSeconds(0.04);
        EXPECT_LT(alpha(c), before) << step;
    }
}

TEST_F(StackCollapseTest, ACollapsedStackKeepsItsMembersOutButNotItsPeekedOutOnes)
{
    NoteStack &stack = pile();
    stack.peekedOutIDs = {c.id};
    // Setting the flag directly starts no fade, so what goes out below is the work of the refresh
    // alone. c stays because it is listed as peeked out.
    stack.isCollapsed = true;
    controller().stackBubbles().refreshBuriedContentCovers(stack);
    EXPECT_FALSE(shown(a) || shown(b));
    EXPECT_TRUE(shown(c));

    // A member another path showed goes out again at the next z-order pass.
    orderWindowFront(b.id);
    controller().stackZOrder().applyStackZOrder(stack, false, false);
    EXPECT_FALSE(shown(b));

    stack.isCollapsed = false;
    orderWindowFront(a.id);
    // The refresh orders members out only while the stack is marked collapsed, so with the flag
    // cleared a stays on screen.
    controller().stackBubbles().refreshBuriedContentCovers(stack);
    EXPECT_TRUE(shown(a));
}
