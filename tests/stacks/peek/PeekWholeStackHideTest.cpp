/*
 * Steps a manual clock through the hiding of a whole stack and looks at the windows, covers, rail,
 * bar and record just before and just after each step is due. A hide writes its record under a new
 * generation, covers the buried members, starts the fades one after another from the highest
 * window down, and orders the windows out together at the end with their opacity back at 1. A
 * later show moves the generation on, and the steps still pending then do nothing. Without a
 * completion the same call shows a stack that is already out. The last tests peek at a collapsed
 * stack, where the bubble takes the place of the windows.
 */
#include "../FormedSpring.h"
#include "PeekWholeStackHideFixture.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/PileHover.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/spring/SpringController.h"
#include "widgets/stackbar/StackBarButton.h"
#include "widgets/stackbar/StackBarView.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "windows/manager/NoteClosing.h"

#include <QtGui/QMouseEvent>
#include <gtest/gtest.h>

// Hiding a whole stack with the peek: staggered fades, the final order-out, its guards and its
// callers, on the real controller and window manager with offscreen windows and the manual
// scheduler.
namespace {

using PeekWholeStackHideTest = PeekWholeStackHideFixture;

} // namespace

TEST_F(PeekWholeStackHideTest, ThreeMembersBehindTheRailOfACompressedPileFadeInTurnThenGoAt040)
{
    showRail();
    stack->isCompressed = true;
    const QList<NoteRecord> members{a, b, c};
    // Lists the fading members in the fixed order a, b, c and not in the order they began, so
    // "b,c" says nothing about which came first.
    const auto fadingNames = [&] {
        QStringList names;
        for (const NoteRecord &member : members) {
            if (fading({member}))
                names.append(member.text);
        }
        return names.join(u',');
    };

    peek().hideWholeStack(*stack, true);
    startClock();
    ASSERT_NE(record(), nullptr);
    EXPECT_TRUE(record()->isPeekedOut);
    EXPECT_EQ(record()->transitionGeneration, 1u);
    // The record is complete as soon as the call returns, before any window has changed.
    EXPECT_EQ(record()->noteIDs, (QSet<QUuid>{a.id, b.id, c.id}));
    EXPECT_TRUE(stack->chrome.stackActionRailIsHiding);

    // The rail leads by 0.14 s, then one fade every 0.04 s from the highest window down.
    const std::pair<double, const char *> started[] = {
        {0.135, ""}, {0.17, "c"}, {0.21, "b,c"}, {0.25, "a,b,c"}};
    // With the lead of 0.14 s the starts are 0.14 for `c`, 0.18 for `b` and 0.22 for `a`. Each
    // sample falls between two of them, so it can't be upset by a small shift of the clock.
    for (const auto &[seconds, names] : started) {
        at(seconds);
        EXPECT_EQ(fadingNames(), QString::fromLatin1(names)) << seconds;
    }
    // The last fade starts at 0.22 and takes 0.18, which makes 0.40. `c` was clear by 0.32 but
    // stays mapped until then, because the windows go out together.
    at(0.395);
    EXPECT_TRUE(shown(a) && shown(b) && shown(c));
    at(0.405);
    for (const NoteRecord &member : members) {
        EXPECT_FALSE(shown(member));
        // The opacity is put back once the window is out of sight; left at 0, the note would come
        // back invisible at its next showing.
        EXPECT_EQ(alpha(member), 1);
    }
    EXPECT_FALSE(stack->chrome.stackActionRailPanel->isVisible());
    EXPECT_TRUE(peek().isWholeStackPeekedOut(*stack));
    // Hiding changes what is in view and not what exists: the stack stays live and can be shown
    // again.
    EXPECT_TRUE(controller().isLive(stack));
}

TEST_F(PeekWholeStackHideTest, ALoneShowingMemberFadesFromTheCallAndGoesAt018)
{
    orderWindowOut(b.id);
    orderWindowOut(c.id);
    int completions = 0;

    peek().hideWholeStack(*stack, true, [&completions] { ++completions; });
    startClock();
    // The record lists the members in view at the call, so the two ordered out beforehand are not
    // in it.
    EXPECT_EQ(record()->noteIDs, QSet<QUuid>{a.id});
    // No delay: the fade is under way before the call returns.
    EXPECT_EQ(runningFades(), 1);
    at(0.1);
    // Ease-in: about 1 - (0.1 / 0.18)^2.
    EXPECT_GT(alpha(a), 0.6);
    EXPECT_LT(alpha(a), 0.8);
    at(0.175);
    EXPECT_TRUE(shown(a));
    // The completion belongs to the order-out and not to the call, so a caller can rely on the
    // windows being gone when it runs.
    EXPECT_EQ(completions, 0);
    at(0.185);
    EXPECT_FALSE(shown(a));
    EXPECT_EQ(alpha(a), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(PeekWholeStackHideTest, WithReduceMotionEachFadeEndsAtItsTurnAndTheOrderOutKeepsItsTime)
{
    reduceMotion = true;
    StackActionRailPanel &rail = showRail();
    stack->isCompressed = true;
    const QList<NoteRecord> members{a, b, c};
    // Counts windows that are clear yet still mapped, which tells a finished fade from a window
    // already ordered out.
    const auto faded = [&] {
        return std::ranges::count_if(
            members, [this](const NoteRecord &r) { return shown(r) && alpha(r) == 0; });
    };

    peek().hideWholeStack(*stack, true);
    startClock();
    // With Reduce Motion the rail goes within the call, but its lead of 0.14 s still counts in the
    // times below.
    EXPECT_FALSE(rail.isVisible());
    const std::pair<double, int> landed[] = {{0.13, 0}, {0.15, 1}, {0.19, 2}, {0.23, 3}};
    // The turns come at 0.14, 0.18 and 0.22 and each window is clear at once, so the samples find
    // none, one, two and three.
    for (const auto &[seconds, count] : landed) {
        at(seconds);
        EXPECT_EQ(faded(), count) << seconds;
    }
    at(0.395);
    EXPECT_TRUE(shown(a) && shown(b) && shown(c));
    at(0.405);
    EXPECT_FALSE(shown(a) || shown(b) || shown(c));
    EXPECT_EQ(alpha(a), 1);
}

TEST_F(PeekWholeStackHideTest, TheBarFadesWithTheLowestMemberAndComesBackOpaqueWhenOrderedOut)
{
    controller().stackChrome().refreshStackChrome(*stack, 0, true);
    // The poll is stopped so that hover tracking does not change the bar while its opacity is
    // being measured.
    controller().pileHover().barHoverPoll.cancel();
    ASSERT_TRUE(stack->chrome.stackBarPanel);
    StackBarPanel &bar = *stack->chrome.stackBarPanel;
    bar.setWindowOpacity(1);
    bar.show();
    const QList<NoteRecord> members{a, b, c};

    // No rail in view: one member at once, the next at 0.04 s, the lowest with the bar at 0.08 s.
    peek().hideWholeStack(*stack, true);
    startClock();
    at(0.07);
    EXPECT_EQ(fading(members), 2);
    EXPECT_EQ(bar.windowOpacity(), 1);
    at(0.11);
    EXPECT_EQ(fading(members), 3);
    EXPECT_LT(bar.windowOpacity(), 1);
    // The bar began at 0.08 with `a` and needs the same 0.18 s, so it is gone at 0.26.
    at(0.27);
    EXPECT_FALSE(bar.isVisible());
    // As with the windows, its opacity is restored while it is out of view, ready for the next
    // time it is shown.
    EXPECT_EQ(bar.windowOpacity(), 1);
}

TEST_F(PeekWholeStackHideTest, BuriedMembersAreCoveredUntilTheEndUnlessANewerCoverOwnsThem)
{
    for (const bool newerCovers : {false, true}) {
        SCOPED_TRACE(newerCovers);
        // The first round ends with the members ordered out, so the second needs them back in view
        // to have something to hide.
        for (const NoteRecord &member : {a, b, c})
            openWindow(member.id);
        // A record left from the first round would say the stack is out, and the next call would
        // then show it instead of hiding it.
        peek().changeWholeStackPeek([](auto &peeks) { peeks.clear(); });

        peek().hideWholeStack(*stack, true);
        startClock();
        // `a` heads the column.
        EXPECT_FALSE(covered(a));
        EXPECT_TRUE(covered(b) && covered(c));
        // Stands in for another transition taking over the covers in the middle of the hide.
        if (newerCovers)
            controller().memberChrome().nextContentCoverGeneration(stack->id);
        at(0.5);
        EXPECT_FALSE(shown(b));
        // The end of the hide lowers the covers just when the generation is still its own. In the
        // second round they must stay up, although the windows go out all the same.
        EXPECT_EQ(covered(b), newerCovers);
        EXPECT_EQ(covered(c), newerCovers);
    }
}

TEST_F(PeekWholeStackHideTest, APeekedOutMemberWithoutAPileFrameFadesFirstUncovered)
{
    QHash<QUuid, Rect> layout = controller().layout();
    // Without a frame in the layout `c` counts as lying outside the pile, so nothing buries it and
    // it needs no cover.
    layout.remove(c.id);
    controller().setLayout(layout);
    stack->peekedOutIDs = {c.id};

    peek().hideWholeStack(*stack, true);
    startClock();
    EXPECT_EQ(record()->editNoteIDs, QList<QUuid>{c.id});
    EXPECT_FALSE(covered(c));
    EXPECT_TRUE(covered(b));
    // Early enough that just the first fade has begun: `c` is under way, and neither `a` nor `b`
    // has been touched.
    at(0.02);
    EXPECT_LT(alpha(c), 1);
    EXPECT_EQ(alpha(a), 1);
    EXPECT_EQ(alpha(b), 1);
}

// A show that takes over a hide leaves no covers up, though the hide's end never runs: shown at
// once, or animated before any fade began (everything still opaque, so the show raises none).
TEST_F(PeekWholeStackHideTest, AShowTakingOverAHideDropsTheHidesCovers)
{
    // At 0.06 without the rail `c` and `b` are already fading; at 0.05 behind it nothing is, as
    // the lead lasts 0.14 s. The railed case comes last because its rail and compression are not
    // undone.
    const struct
    {
        const char *name;
        bool behindRail;
        double showAt;
        std::function<void()> show;
    } cases[] = {
        {"immediate, mid-fade", false, 0.06,
         [this] {
             peek().showWholeStack(*stack, true);
         }},
        {"animated, within the rail's lead", true, 0.05,
         [this] {
             // The stack is peeked out by now, so this second call to hide it acts as the animated
             // show.
             peek().hideWholeStack(*stack, true);
         }},
    };
    for (const auto &[name, behindRail, showAt, show] : cases) {
        SCOPED_TRACE(name);
        peek().changeWholeStackPeek([](auto &peeks) { peeks.clear(); });
        if (behindRail) {
            showRail();
            stack->isCompressed = true;
        }
        peek().hideWholeStack(*stack, true);
        startClock();
        ASSERT_TRUE(covered(b) && covered(c));
        at(showAt);
        show();
        EXPECT_FALSE(peek().isWholeStackPeekedOut(*stack));
        // Well past the moment the hide would have ordered the windows out, at 0.40 at the latest,
        // so a step it left behind would have struck by now.
        at(1);
        for (const NoteRecord &member : {a, b, c}) {
            EXPECT_TRUE(shown(member)) << member.text.toStdString();
            EXPECT_EQ(alpha(member), 1) << member.text.toStdString();
            EXPECT_FALSE(covered(member)) << member.text.toStdString();
        }
    }
}

// A hide while a reveal has members still at nothing: they go out with the rest instead of
// staying mapped and clear, and come back opaque and uncovered for their next showing.
TEST_F(PeekWholeStackHideTest, AHideDuringARevealTakesOutTheMembersStillClear)
{
    peek().hideWholeStack(*stack, true);
    // The hide ends at 0.26 here (the last start at 0.08 plus 0.18), so half a second leaves
    // nothing of it running.
    scheduler.advanceSeconds(0.5);
    ASSERT_FALSE(shown(a) || shown(b) || shown(c));
    // Nothing of it in view: the same call shows it, `a` (lowest) fading in from the call.
    peek().hideWholeStack(*stack, true);
    ASSERT_FALSE(peek().isWholeStackPeekedOut(*stack));
    startClock();
    at(0.02);
    // The start state that matters: `a` has just become visible enough to count as showing, while
    // `b` and `c` are mapped but fully clear.
    ASSERT_GT(alpha(a), PeekController::showingAlpha);
    ASSERT_EQ(alpha(b), 0);
    ASSERT_EQ(alpha(c), 0);
    ASSERT_TRUE(covered(b));

    peek().hideWholeStack(*stack, true);
    EXPECT_TRUE(peek().isWholeStackPeekedOut(*stack));
    // The record names just the member that could be seen, yet the loop below expects the three of
    // them to go out. A hide that worked from this set alone would leave two clear windows on the
    // screen.
    EXPECT_EQ(record()->noteIDs, QSet<QUuid>{a.id});
    at(1);
    for (const NoteRecord &member : {a, b, c}) {
        EXPECT_FALSE(shown(member)) << member.text.toStdString();
        // The reveal had set these opacities to 0, so the hide has to repair windows it never
        // faded itself.
        EXPECT_EQ(alpha(member), 1) << member.text.toStdString();
        EXPECT_FALSE(covered(member)) << member.text.toStdString();
    }
}

TEST_F(PeekWholeStackHideTest, CtrlMOnACollapsedStacksMemberMinimisesTheWindow)
{
    stack->isCollapsed = true;
    // The refusal is the signal to the caller: false means that no stack was hidden, and
    // minimising the single window goes ahead.
    EXPECT_FALSE(controller().memberPeeks().hideStackOfNote(b.id));
    desktop->room<NoteClosing>().minimizeNote(b.id);
    EXPECT_TRUE(desktop->minimizedNotes().contains(b.id));
    EXPECT_FALSE(shown(b));
}

TEST_F(PeekWholeStackHideTest, ACollapsedStackIsLeftAloneAndItsCompletionNeverRuns)
{
    stack->isCollapsed = true;
    int completions = 0;

    peek().hideWholeStack(*stack, true, [&completions] { ++completions; });
    scheduler.advanceSeconds(1);
    // A caller can't wait for the completion of a collapsed stack. Closing one has to take another
    // path, as the test on closing at once below shows.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(record(), nullptr);
    EXPECT_TRUE(shown(a) && shown(b) && shown(c));
}

// Whatever is not hidden runs the completion at once, or without one is shown instead; no
// record is written and no window touched.
TEST_F(PeekWholeStackHideTest, WhatIsNotHiddenRunsTheCompletionAtOnceOrIsShownInstead)
{
    const struct
    {
        const char *name;
        bool force;
        std::function<void()> arrange;
    } cases[] = {
        {"all ordered out", true,
         [this] {
             for (const NoteRecord &member : {a, b, c})
                 orderWindowOut(member.id);
         }},
        {"all faded to 0.01", true,
         [this] {
             // Mapped windows at 0.01 count as not showing, so visibility is judged by opacity as
             // well as by whether a window is ordered in.
             for (const NoteRecord &member : {a, b, c})
                 setWindowAlpha(*desktop->windowWidget(member.id), 0.01);
         }},
        {"shortcut from another program", false,
         [] {
         }},
    };
    for (const auto &[name, force, arrange] : cases) {
        SCOPED_TRACE(name);
        arrange();
        // The round with a completion has to come first: the one without shows the stack, which
        // would undo the arranged state.
        for (const bool withCompletion : {true, false}) {
            int completions = 0;
            std::function<void()> completion;
            if (withCompletion)
                completion = [&completions] {
                    ++completions;
                };
            peek().hideWholeStack(*stack, force, completion);
            EXPECT_EQ(completions, withCompletion ? 1 : 0);
            EXPECT_FALSE(peek().isWholeStackPeekedOut(*stack));
        }
        // Lets a show started by the second round finish before the windows are reset, or its
        // fades would run on into the next case.
        scheduler.advanceSeconds(1);
        for (const NoteRecord &member : {a, b, c}) {
            openWindow(member.id);
            setWindowAlpha(*desktop->windowWidget(member.id), 1);
        }
    }
}

TEST_F(PeekWholeStackHideTest, AHiddenStackWithAMemberBackInViewIsShownUnlessClosing)
{
    // The record says the stack is out while the windows are still in view, as after a member was
    // brought back by other means.
    peek().changeWholeStackPeek([this](auto &peeks) {
        peeks[stack->id].isPeekedOut = true;
        peeks[stack->id].transitionGeneration = 7;
    });

    peek().hideWholeStack(*stack, true);
    EXPECT_FALSE(record()->isPeekedOut) << "shown instead";
    // Showing takes a generation of its own, 7 to 8, and the hide that follows makes it 9, so
    // neither can act on the other's pending steps.
    EXPECT_EQ(record()->transitionGeneration, 8u);

    int completions = 0;
    peek().hideWholeStack(*stack, true, [&completions] { ++completions; });
    EXPECT_TRUE(record()->isPeekedOut);
    EXPECT_EQ(record()->transitionGeneration, 9u);
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(shown(a));
}

TEST_F(PeekWholeStackHideTest, AShowDuringTheFadesLeavesTheWindowsAndDropsTheCompletion)
{
    int completions = 0;
    peek().hideWholeStack(*stack, true, [&completions] { ++completions; });
    startClock();
    // `c` starts at once and the next fade is due at 0.04, so exactly one is running when the
    // record is changed.
    at(0.02);
    // As the whole-stack show rewrites the record.
    peek().changeWholeStackPeek([this](auto &peeks) {
        ++peeks[stack->id].transitionGeneration;
        peeks[stack->id].isPeekedOut = false;
    });
    at(1);
    EXPECT_TRUE(shown(a) && shown(b) && shown(c));
    // Only the first fade had begun; the later ones never start.
    EXPECT_EQ(fading({a, b, c}), 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(PeekWholeStackHideTest, TheRailAndBarCollapseAndCtrlMHideTheStackWithTheSpringOff)
{
    showRail();
    StackBarView &bar = stack->chrome.stackBarPanel->barView();
    // Sends a press and a release at one point inside the target. The events go in through QObject
    // because event is public there, while QWidget keeps it protected.
    const auto click = [](QWidget &target) {
        const QPointF local(8, 8);
        const QPointF global = QPointF(target.mapToGlobal(QPoint())) + local;
        QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject &>(target).event(&press);
        // The set of held buttons is empty on release, as in Qt's own events: the button that went
        // up is no longer down.
        QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        static_cast<QObject &>(target).event(&release);
    };
    const struct
    {
        const char *name;
        std::function<void()> press;
    } triggers[] = {
        {"rail",
         [this] {
             stack->chrome.stackActionRailPanel->railView()
                 .chip(StackActionRailView::Kind::CollapseStack)
                 .accessibilityPress();
         }},
        {"bar",
         [&] {
             click(bar.button(StackBarView::Button::Collapse));
         }},
        {"Ctrl+M",
         [this] {
             desktop->room<NoteClosing>().minimizeNote(b.id);
         }},
    };
    for (const auto &[name, press] : triggers) {
        SCOPED_TRACE(name);
        peek().changeWholeStackPeek([](auto &peeks) { peeks.clear(); });
        press();
        EXPECT_TRUE(peek().isWholeStackPeekedOut(*stack));
        // With the Spring off the three triggers hide the windows and do not fold the stack into a
        // bubble, so the collapsed flag has to stay clear.
        EXPECT_FALSE(stack->isCollapsed);
        scheduler.advanceSeconds(0.5);
        EXPECT_FALSE(shown(a) || shown(b) || shown(c));
        // Ctrl+M went to the stack: `b` is out of view, but as part of the hide and not as a
        // minimised note.
        EXPECT_FALSE(desktop->minimizedNotes().contains(b.id));
        for (const NoteRecord &member : {a, b, c})
            openWindow(member.id);
    }
    // With the Spring on, Ctrl+M is the collapse's.
    setSpringEnabled(true);
    // False hands the shortcut back to the caller, just as for a collapsed stack.
    EXPECT_FALSE(controller().memberPeeks().hideStackOfNote(b.id));
}

TEST_F(PeekWholeStackHideTest, ClosingAStackFadesItThenClosesIt)
{
    // Kept aside because the stack is gone by the time it is looked up again.
    const QUuid stackID = stack->id;
    controller().savedStackOpening().closeStack(*stack);
    // The close waits for the fades: right after the call the stack still lives and its windows
    // still stand, and the hide's end does the rest.
    EXPECT_TRUE(controller().isLive(stack));
    EXPECT_TRUE(shown(a));
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(controller().liveStack(stackID), nullptr);
    for (const NoteRecord &member : {a, b, c})
        EXPECT_FALSE(hasWindow(member.id));
    ASSERT_TRUE(peek().lastClosedStack.has_value());
    EXPECT_EQ(peek().lastClosedStack->stackID, stackID);
    ASSERT_TRUE(controller().savedStacks.entryWithID(stackID));
    EXPECT_TRUE(controller().savedStacks.entryWithID(stackID)->presentation.has_value());
}

TEST_F(PeekWholeStackHideTest, AStackWithNothingInViewClosesAtOnce)
{
    const struct
    {
        const char *name;
        std::function<void()> arrange;
    } cases[] = {
        {"ordered out",
         [this] {
             for (const NoteRecord &member : {a, b, c})
                 orderWindowOut(member.id);
         }},
        {"collapsed",
         [this] {
             stack->isCollapsed = true;
         }},
    };
    for (const auto &[name, arrange] : cases) {
        SCOPED_TRACE(name);
        // The first case has closed the stack and its windows, so the next one has to open the
        // notes and pile them up again.
        if (!controller().isLive(stack)) {
            for (const NoteRecord &member : {a, b, c})
                openWindow(member.id);
            stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        }
        arrange();
        const QUuid stackID = stack->id;
        controller().savedStackOpening().closeStack(*stack);
        // Checked without advancing the scheduler, so the close has to happen within the call. A
        // wait for fades that never start would leave the stack alive here.
        EXPECT_EQ(controller().liveStack(stackID), nullptr);
        EXPECT_FALSE(hasWindow(a.id));
    }
}

// The peek of a collapsed stack: its bubble fully in view, under a new generation that keeps the
// raised opacities to write back.
TEST_F(PeekWholeStackHideTest, ACollapsedStacksBubbleComesFullyIntoViewUnderANewGeneration)
{
    setSpringEnabled(true);
    StackBubblePanel &bubble = stackBubble(*stack, {900, 500});
    for (const double from : {1.0, 0.5}) {
        SCOPED_TRACE(from);
        peek().changeWholeStackPeek([this](auto &peeks) {
            // A record in the middle of a transition, with each field filled, so that what the
            // peek clears and what it keeps can be told apart.
            peeks[stack->id] = {{a.id}, {a.id}, {{a.id, 0.3}}, true, 4};
        });
        setWindowAlpha(bubble, from);

        peek().showCollapsedStack(*stack);
        startClock();
        // The note sets are emptied, the flag falls and the generation goes from 4 to 5. The 0.3
        // for `a` stays, since it still has to be written back.
        EXPECT_EQ(*record(),
                  (PeekController::WholeStackPeekState{{}, {}, {{a.id, 0.3}}, false, 5}));
        EXPECT_TRUE(bubble.isVisible());
        // An opaque bubble has nothing to fade and must not blink, so it stays at 1 with no
        // animation.
        if (from == 1.0) {
            EXPECT_EQ(bubble.alpha(), 1);
            continue;
        }
        // A half-faded bubble starts again from 0 and does not go on from 0.5. It is partway at
        // 0.11 s and done by 0.25 s.
        EXPECT_EQ(bubble.alpha(), 0);
        at(0.11);
        EXPECT_GT(bubble.alpha(), 0);
        EXPECT_LT(bubble.alpha(), 1);
        at(0.25);
        EXPECT_EQ(bubble.alpha(), 1);
    }
}

TEST_F(PeekWholeStackHideTest, ACollapsedStackThatLostItsBubbleIsCollapsedAgainToBuildOne)
{
    setSpringEnabled(true);
    controller().stackBubbles().collapseStack(*stack, false);
    ASSERT_TRUE(stack->isCollapsed);
    // Leaves a stack that says it is collapsed but has nothing on screen to stand for it. The
    // QPointer turns null by itself, which is how the loss can be noticed.
    delete stack->bubblePanel.data();

    peek().showCollapsedStack(*stack);
    scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(stack->isCollapsed);
    // A new panel was made, in view and opaque, and the stack is still collapsed: the repair does
    // not unfold it on the way.
    ASSERT_FALSE(stack->bubblePanel.isNull());
    EXPECT_TRUE(stack->bubblePanel->isVisible());
    EXPECT_EQ(stack->bubblePanel->alpha(), 1);
    EXPECT_FALSE(peek().isWholeStackPeekedOut(*stack));
}

TEST_F(PeekWholeStackHideTest, UnderAFoldedSpringOnlyAPinnedStackShowsItsBubble)
{
    setSpringEnabled(true);
    StackBubblePanel &bubble = stackBubble(*stack, {900, 500});
    const SpringMemberRef own = SpringMemberRef::stack(*stack);
    FormedSpring formed(controller(), scheduler, {own, noteMember({700, 100})});
    SpringController &spring = controller().springState();
    // The Spring opens for a docked stack, whose bubble it shows itself. A pinned one keeps the
    // Spring folded and shows alone, unless the snooze holds it back.
    const struct
    {
        const char *name;
        bool pinned;
        bool snoozed;
        bool springOpens;
        // None where the opened Spring shows its docked bubbles itself.
        std::optional<double> bubbleAlpha;
    } cases[] = {
        {"docked", false, false, true, std::nullopt},
        {"pinned, snoozed", true, true, false, 0.5},
        {"pinned", true, false, false, 1},
    };
    for (const auto &[name, pinned, snoozed, springOpens, bubbleAlpha] : cases) {
        SCOPED_TRACE(name);
        peek().changeWholeStackPeek([](auto &peeks) { peeks.clear(); });
        spring.isCollapsed = true;
        spring.pinnedMembers = pinned ? QList<SpringMemberRef>{own} : QList<SpringMemberRef>{};
        spring.snoozedUntil.reset();
        if (snoozed)
            spring.snoozedUntil = scheduler.clock().now().addingSeconds(600);
        // Halfway on purpose: 0.5 afterwards means the bubble was left alone, and 1 means the peek
        // reached it.
        setWindowAlpha(bubble, 0.5);

        peek().showCollapsedStack(*stack);
        scheduler.advanceSeconds(0.5);
        // Only a peek that reaches the bubble starts a new generation.
        EXPECT_EQ(record() != nullptr, pinned && !snoozed);
        // Opening the Spring is the docked case's answer. With a pin it stays folded, snoozed or
        // not.
        EXPECT_EQ(!spring.isCollapsed, springOpens);
        if (bubbleAlpha) {
            EXPECT_NEAR(bubble.alpha(), *bubbleAlpha, 0.01);
        }
    }
}
