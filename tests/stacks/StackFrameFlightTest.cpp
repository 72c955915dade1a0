/*
 * Checks the bookkeeping around window flights: legs, counters, frozen content, completions and
 * the watchdog. A fake animator collects each leg instead of running it, and the tests land the
 * legs in whatever order they want to try. While a flight lasts it holds a depth on each window, a
 * count on the window's stack or on the loose counter, and a freeze on content that is being
 * resized. Each test checks that these are given back exactly once, whether the flight ends by
 * landing, by the watchdog or under reduced motion. Every test calls start() first.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QSignalSpy>

class StackFrameFlightTest : public StacksFixture
{
protected:
    // Four notes of equal size stand 400 points apart, so the expected frames and overshoots can
    // be worked out from these numbers.
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {500, 100, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {900, 100, 300, 400});
    NoteRecord d = note(QStringLiteral("d"), {1300, 100, 300, 400});
    // Null until start() has run. Legs are kept in the order they were begun, and the tests
    // address them by index.
    FakeFrameAnimator *animator = nullptr;
    int completions = 0;
    std::function<void()> countCompletion = [this] { ++completions; };

    // The notes are seeded before the stacks start, so their windows exist when a test asks for
    // them.
    void start()
    {
        seedNotes({a, b, c, d});
        startStacks();
        animator = installFakeAnimator();
    }

    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }

    // A live stack laid out at the given targets, its windows left where they are.
    NoteStack *stackLaidOutAt(const QList<std::pair<QUuid, Rect>> &members)
    {
        // setLayout takes a whole layout, so this starts from a copy of the current one and keeps
        // the places of notes outside the stack.
        QList<QUuid> ids;
        QHash<QUuid, Rect> layout = controller().layout();
        for (const auto &[id, frame] : members) {
            ids.append(id);
            layout.insert(id, frame);
        }
        NoteStack *stack = registeredStack(ids);
        controller().setLayout(layout);
        return stack;
    }

    // Counts every window of every flight that belongs to no stack, so one window in two flights
    // counts twice.
    qint64 loose() { return controller().monitors.looseAnimationCounter; }
};

// The move from x = 100 to 300 with a recoil of 10 first overshoots to 310, then settles back. The
// legs last 0.312 and 0.168 s, 65 and 35 percent of 0.48 s.
TEST_F(StackFrameFlightTest, ASoloRecoilTakesTwoLegsOfTheDefaultDurationAndEndsOnTarget)
{
    start();
    const Rect target(300, 100, 300, 400);
    NoteStack *stack = stackLaidOutAt({{a.id, target}, {b.id, b.frame}});
    controller().frameFlights().animateWindowFrame(window(a), std::nullopt, countCompletion, target,
                                                   10);

    // One, not two: the second member already stands at its place and doesn't fly.
    EXPECT_EQ(stack->inFlightAnimations, 1);
    EXPECT_EQ(window(a).programmaticFrameFlightDepth, 1);
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.312);
    EXPECT_EQ(animator->legs[0].moves[0].to, Rect(310, 100, 300, 400));
    // Ending the first leg starts the second at once, so a new entry appears in the list.
    animator->land(0);
    ASSERT_EQ(animator->legs.size(), 2);
    EXPECT_DOUBLE_EQ(animator->legs[1].seconds, 0.168);
    EXPECT_EQ(animator->legs[1].curve, FlightCurve::Settle);
    animator->land(1);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(window(a).frame(), target);
    EXPECT_EQ(stack->inFlightAnimations, 0);
    EXPECT_EQ(window(a).programmaticFrameFlightDepth, 0);
    // The watchdog that follows finds the flight finished.
    scheduler.advanceSeconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(StackFrameFlightTest, ALooseWindowIsCarriedBackFromItsOvershootUnlessANewerFlightTookIt)
{
    start();
    controller().frameFlights().animateWindowFrame(window(a), std::nullopt, countCompletion,
                                                   Rect(300, 100, 300, 400), 10);
    animator->land(0);
    ASSERT_EQ(animator->legs.size(), 2);
    ASSERT_EQ(animator->legs[1].moves.size(), 1);
    animator->land(1);
    EXPECT_EQ(window(a).frame(), Rect(300, 100, 300, 400));
    EXPECT_EQ(loose(), 0);

    // This flight is leg 2 and the newer one, without recoil, is leg 3. When leg 2 lands, its way
    // back becomes leg 4, with no moves because the newer flight now owns the window. That empty
    // leg still has to land before the older flight completes.
    controller().frameFlights().animateWindowFrame(window(b), std::nullopt, countCompletion,
                                                   Rect(400, 100, 300, 400), 10);
    controller().frameFlights().animateWindowFrame(window(b), std::nullopt, countCompletion,
                                                   Rect(500, 300, 300, 400), 0);
    EXPECT_EQ(loose(), 2);
    animator->land(2);
    EXPECT_TRUE(animator->legs[4].moves.isEmpty());
    animator->land(4);
    animator->land(3);
    EXPECT_EQ(window(b).frame(), Rect(500, 300, 300, 400));
    EXPECT_EQ(loose(), 0);
    EXPECT_EQ(completions, 3);
}

TEST_F(StackFrameFlightTest, NestedFlightsOnOneWindowRecordItsFrameOnceAtTheLastEnd)
{
    start();
    // The signal stands for the frame being recorded. Sent at the first landing, it would record a
    // place the window is still leaving.
    QSignalSpy recorded(&window(a), &NoteWindow::frameChangedByUser);
    controller().frameFlights().animateWindowFrame(window(a), 0.3, countCompletion,
                                                   Rect(200, 100, 300, 400), 0);
    controller().frameFlights().animateWindowFrame(window(a), 0.3, countCompletion,
                                                   Rect(250, 100, 300, 400), 0);
    EXPECT_EQ(window(a).programmaticFrameFlightDepth, 2);
    animator->land(0);
    EXPECT_EQ(window(a).programmaticFrameFlightDepth, 1);
    EXPECT_EQ(recorded.count(), 0);
    animator->land(1);
    EXPECT_EQ(window(a).programmaticFrameFlightDepth, 0);
    EXPECT_EQ(recorded.count(), 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(StackFrameFlightTest, AFlightOverTwoStacksEndsEachOnceInOrderAfterEveryCounterFell)
{
    start();
    NoteStack *first = stackLaidOutAt({{a.id, Rect(100, 300, 300, 400)}, {c.id, Rect(900, 300, 300, 400)}});
    NoteStack *second = stackLaidOutAt({{b.id, Rect(500, 300, 300, 400)}, {d.id, d.frame}});
    QList<std::pair<NoteStack *, qint64>> ended;
    // Replaces the ordering step with a probe that notes the stack and the sum of both counters at
    // that moment. A sum of 0 in the first entry proves that both stacks were released before
    // either was ordered.
    controller().flights.orderStackWindows = [&](NoteStack &stack) {
        ended.append({&stack, first->inFlightAnimations + second->inFlightAnimations});
    };
    controller().frameFlights().flyFrames({{&window(a), Rect(100, 300, 300, 400)},
                                           {&window(b), Rect(500, 300, 300, 400)},
                                           {&window(c), Rect(900, 300, 300, 400)}},
                                          std::nullopt, std::nullopt, countCompletion, 0);
    // Two of the first stack's windows fly but only one of the second's, as d isn't among the
    // moves.
    EXPECT_EQ(first->inFlightAnimations, 2);
    EXPECT_EQ(second->inFlightAnimations, 1);
    animator->land(0);
    EXPECT_EQ(ended, (QList<std::pair<NoteStack *, qint64>>{{first, 0}, {second, 0}}));
    EXPECT_EQ(completions, 1);
}

TEST_F(StackFrameFlightTest, AWindowWithinOnePointOfItsTargetStaysAndOneFurtherIsSnapped)
{
    start();
    const Rect targetA(100, 300, 300, 400);
    const Rect targetB(500, 300, 300, 400);
    controller().frameFlights().flyFrames({{&window(a), targetA}, {&window(b), targetB}},
                                          std::nullopt, std::nullopt, {}, 0);
    // One window is put exactly 1 point off its target and the other 1.5 points, on either side of
    // the limit.
    window(a).setFlightFrame(Rect(101, 300, 300, 400));
    window(b).setFlightFrame(Rect(501.5, 300, 300, 400));
    // The end is reported directly instead of through land, so the windows are still where the two
    // lines above put them.
    animator->legs[0].finished();
    EXPECT_EQ(window(a).frame(), Rect(101, 300, 300, 400));
    EXPECT_EQ(window(b).frame(), targetB);
    EXPECT_TRUE(animator->stopped.isEmpty());
}

TEST_F(StackFrameFlightTest, TheWatchdogFinishesAFlightWhoseAnimationNeverEndsAndLateEndsDoNothing)
{
    start();
    const Rect target(100, 300, 300, 400);
    NoteStack *stack = stackLaidOutAt({{a.id, target}, {b.id, b.frame}});
    controller().frameFlights().flyFrames({{&window(a), target}}, 0.42, std::nullopt,
                                          countCompletion, 0);
    // Leaves the window halfway, as a stalled animation would, so the watchdog has a distance to
    // make up.
    window(a).setFlightFrame(Rect(100, 250, 300, 400));
    // With a duration of 0.42 s the watchdog acts after 1.9 s and by 1.92 s, which is 1.5 s past
    // the planned end. It stops the animation and puts the window on its target.
    scheduler.advanceSeconds(1.9);
    EXPECT_EQ(completions, 0);
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(animator->stopped, QList<const QWidget *>{&window(a)});
    EXPECT_EQ(window(a).frame(), target);
    EXPECT_EQ(stack->inFlightAnimations, 0);
    // A completion that arrives after all, even twice, changes nothing.
    animator->land(0);
    // The second call would push a counter below zero if a finished flight could end again.
    animator->land(0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stack->inFlightAnimations, 0);
    EXPECT_EQ(window(a).programmaticFrameFlightDepth, 0);
}

// No leg is started, and the frames are exact with no overshoot. Counters and the freeze are still
// held until the scheduler runs, so completion comes later here too, not inside the call.
TEST_F(StackFrameFlightTest, ReduceMotionSetsFramesAtOnceAndReleasesEverythingOnceLater)
{
    start();
    setFlightsReduceMotion([] { return true; });
    controller().frameFlights().flyFrames(
        {{&window(a), Rect(100, 300, 600, 800)}, {&window(b), Rect(500, 300, 300, 400)}},
        std::nullopt, std::nullopt, countCompletion, 5);
    EXPECT_EQ(window(a).frame(), Rect(100, 300, 600, 800));
    EXPECT_TRUE(window(a).isContentFrozen());
    EXPECT_TRUE(animator->legs.isEmpty());
    EXPECT_EQ(loose(), 2);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loose(), 0);
    EXPECT_FALSE(window(a).isContentFrozen());
    EXPECT_EQ(window(a).programmaticFrameFlightDepth, 0);
    // Long enough for a leftover watchdog to fire and count a second completion.
    scheduler.advanceSeconds(5);
    EXPECT_EQ(completions, 1);
}

// Each resizing flight holds its own freeze. Thawing at the first landing would lay out the live
// content while the window is still changing size.
TEST_F(StackFrameFlightTest, OverlappingResizesKeepTheContentFrozenUntilTheLastOneEnds)
{
    start();
    controller().frameFlights().flyFrames({{&window(a), Rect(100, 100, 600, 800)}}, std::nullopt,
                                          std::nullopt, {}, 0);
    controller().frameFlights().flyFrames({{&window(a), Rect(100, 100, 700, 900)}}, std::nullopt,
                                          std::nullopt, {}, 0);
    animator->land(0);
    EXPECT_TRUE(window(a).isContentFrozen());
    animator->land(1);
    EXPECT_FALSE(window(a).isContentFrozen());
    scheduler.advanceSeconds(3);
    EXPECT_FALSE(window(a).isContentFrozen());
}

TEST_F(StackFrameFlightTest, NothingToMoveCompletesAtOnceAndASoloFlightCompletesAfterBothParts)
{
    start();
    // Compared again below: a flight with nothing to move must not leave a watchdog behind.
    const qsizetype pending = scheduler.pendingCount();
    controller().frameFlights().flyFrames({{&window(a), a.frame}}, std::nullopt, std::nullopt,
                                          countCompletion, 0);
    controller().frameFlights().animateWindowFrame(window(b), std::nullopt, countCompletion,
                                                   b.frame, 5);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(animator->legs.isEmpty());
    EXPECT_EQ(scheduler.pendingCount(), pending);

    // Naming a as the solo window splits the flight into two legs that share one completion. They
    // are landed in reverse order, so neither may be taken for the last one.
    controller().frameFlights().flyFrames(
        {{&window(a), Rect(150, 100, 300, 400)}, {&window(b), Rect(550, 100, 300, 400)}}, 0.26,
        a.id, countCompletion, 0);
    ASSERT_EQ(animator->legs.size(), 2);
    animator->land(1);
    EXPECT_EQ(completions, 2);
    animator->land(0);
    EXPECT_EQ(completions, 3);
}

// Window a is counted on its stack and c as loose. When the stack is deleted in mid-flight, a's
// landing must not be charged to the loose counter, which would fall to 0 while c is still flying.
TEST_F(StackFrameFlightTest, AFlightWhoseStackWentAwayLeavesTheLooseCountAlone)
{
    start();
    const Rect target(300, 100, 300, 400);
    QPointer<NoteStack> stack = stackLaidOutAt({{a.id, target}, {b.id, b.frame}});
    controller().frameFlights().animateWindowFrame(window(a), 0.2, countCompletion, target, 0);
    controller().frameFlights().animateWindowFrame(window(c), 0.2, countCompletion,
                                                   Rect(900, 300, 300, 400), 0);
    ASSERT_EQ(loose(), 1);
    controller().unregisterStack(stack);
    // The stack is deleted by a posted event, so it has to be delivered before the QPointer turns
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(stack);

    animator->land(0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(window(a).programmaticFrameFlightDepth, 0);
    // The loose window is still on its way.
    EXPECT_EQ(loose(), 1);
    animator->land(1);
    EXPECT_EQ(loose(), 0);
}
