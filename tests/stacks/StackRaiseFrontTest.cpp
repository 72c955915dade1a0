/*
 * Checks that raising a stack brings its front member forward with the pile behind it, and when
 * the raise is skipped, put off or logged as early. Results are read in three places: the window
 * that holds the keyboard, the recorded restacks and the captured log lines about the re-tuck.
 * Keyboard focus changes arrive through the event loop, so the helpers wait for them instead of
 * reading the focus straight after the call. The loose note takes the focus first where a test
 * must see it move.
 */
#include "LogCapture.h"
#include "MonitoredStacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QMessageBox>
#include <algorithm>

// Adds the loose note to the monitored stack of a front and a back member, along with the focus
// helpers the tests share.
class StackRaiseFrontTest : public MonitoredStacksFixture
{
protected:
    NoteRecord loose = note(QStringLiteral("loose"), {600, 100, 300, 400});

    NoteStack *startWithStack() { return MonitoredStacksFixture::startWithStack({loose}); }

    NoteWindow &windowOf(const NoteRecord &record) { return *desktop->window(record.id); }

    // The loose note holds the keyboard, so that a raise taking it shows.
    void focusLooseNote()
    {
        windowOf(loose).activateWindow();
        ASSERT_TRUE(processEventsUntil(
            [this] { return QGuiApplication::focusWindow() == windowOf(loose).windowHandle(); }));
    }

    // Processes events until the front has the focus, so a true answer also means that the
    // activation has arrived.
    bool frontTakesKeyboard()
    {
        return processEventsUntil(
            [this] { return QGuiApplication::focusWindow() == windowOf(front).windowHandle(); });
    }

    // Whether the front took the keyboard before a buried member, asked now, gets it:
    // activations arrive in the order they were asked for.
    bool frontTookKeyboardMeanwhile()
    {
        // Latches: once the front has had the focus it stays true, even though the back member
        // takes the focus afterwards.
        bool tookIt = false;
        const QMetaObject::Connection watch = QObject::connect(
            qApp, &QGuiApplication::focusWindowChanged, [&](QWindow *window) {
                tookIt = tookIt || window == windowOf(front).windowHandle();
            });
        // This activation marks the end of the wait. One asked for the front earlier would arrive
        // before it and be seen by the watch, so an absence can be shown without waiting for a
        // fixed time.
        windowOf(back).activateWindow();
        EXPECT_TRUE(processEventsUntil(
            [this] { return QGuiApplication::focusWindow() == windowOf(back).windowHandle(); }));
        // The lambda holds a reference to a local and the connection has no context object to end
        // it, so it must be cut before returning.
        QObject::disconnect(watch);
        return tookIt;
    }

    LogCapture log{"com.mirvo.app.Windows"};
};

TEST_F(StackRaiseFrontTest, ARaiseBringsTheFrontForwardAndOrdersThePileBehindIt)
{
    NoteStack *stack = startWithStack();
    focusLooseNote();
    controller().stackZOrder().raiseStackFront(*stack, true);
    EXPECT_TRUE(frontTakesKeyboard());
    // With two members a single order is enough: the back is placed against the front.
    ASSERT_EQ(stacking.restacks.size(), 1);
    EXPECT_EQ(stacking.restacks.at(0).window, windowOf(back).windowHandle());
    EXPECT_EQ(stacking.restacks.at(0).anchor, windowOf(front).windowHandle());
    EXPECT_TRUE(log.lines().filter(u"re-tuck").isEmpty());
}

TEST_F(StackRaiseFrontTest, NothingRisesWhileOrderingSettlesOrNoMemberIsTucked)
{
    NoteStack *stack = startWithStack();
    focusLooseNote();
    controller().monitors.activeSpaceOrderingSuppressedUntil = now() + 0.5;
    controller().stackZOrder().raiseStackFront(*stack, true);
    // The settling time is cleared so that the second raise can be stopped only by having no
    // tucked member. The checks below then cover both calls together.
    controller().monitors.activeSpaceOrderingSuppressedUntil = 0;
    stack->peekedOutIDs = {front.id, back.id};
    controller().stackZOrder().raiseStackFront(*stack, true);

    EXPECT_FALSE(frontTookKeyboardMeanwhile());
    EXPECT_TRUE(stacking.restacks.isEmpty());
    EXPECT_FALSE(stack->ordering.orderingRefreshPending);
    EXPECT_TRUE(log.lines().filter(u"re-tuck").isEmpty());
}

TEST_F(StackRaiseFrontTest, ARaiseWhileThePileFliesIsLoggedAndStillRaises)
{
    NoteStack *stack = startWithStack();
    focusLooseNote();
    // Two flights less one lift leave one that is the pile's own motion, which is what makes the
    // raise early. The log line gives both raw counts, not the difference.
    stack->inFlightAnimations = 2;
    stack->hover.memberLiftInFlight = 1;
    controller().stackZOrder().raiseStackFront(*stack, true);
    EXPECT_TRUE(frontTakesKeyboard());
    EXPECT_EQ(log.lines().filter(u"re-tuck"),
              QStringList{QStringLiteral(
                  "Stack raise raised the front before its re-tuck could run: motion flights=2 "
                  "lifts=1")});

    // Hover lifts alone are no motion of the pile.
    stack->inFlightAnimations = 1;
    // One flight less one lift leaves none, so this raise adds no line and the earlier one stays
    // the only match.
    controller().stackZOrder().raiseStackFront(*stack, false);
    EXPECT_EQ(log.lines().filter(u"re-tuck").size(), 1);
}

TEST_F(StackRaiseFrontTest, TheSettleAfterADesktopChangeIsTheReasonADragGives)
{
    NoteStack *stack = startWithStack();
    stack->inFlightAnimations = 1;
    controller().monitors.activeSpaceOrderingSuppressedUntil = now() + 0.5;
    // Called directly, since a raise during the settling time does nothing and would not get this
    // far. A flight is under way as well, yet the line names the settling and not the motion.
    controller().stackZOrder().warnEarlyRaise(*stack, "drag");
    EXPECT_EQ(log.lines().filter(u"re-tuck"),
              QStringList{QStringLiteral(
                  "Stack drag raised the front before its re-tuck could run: space-settle")});
}

TEST_F(StackRaiseFrontTest, ASheetPutsTheRaiseOffToTheOrderingRefresh)
{
    NoteStack *stack = startWithStack();
    const QPointer<QMessageBox> sheet = AnchoredAlert::make(AlertRequest{});
    AnchoredAlert::begin(sheet, QPoint(150, 150), &windowOf(front), [](int) {});
    // The raise must find the sheet really on screen, so the test waits until it is visible.
    ASSERT_TRUE(processEventsUntil([sheet] { return sheet && sheet->isVisible(); }));

    controller().stackZOrder().raiseStackFront(*stack, false);
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
    // Two things now stand for the owed ordering: the pending mark and a timed retry.
    EXPECT_TRUE(stack->ordering.orderingRetryWork.isPending());
    ASSERT_NO_FATAL_FAILURE(closeSheet(sheet));

    // The sheet's end pays the owed ordering on the next turn, before the retry is due.
    EXPECT_TRUE(stacking.restacks.isEmpty());
    // Zero seconds runs what is due now without moving the clock, so the restack counted next
    // cannot come from the timed retry.
    scheduler.advanceSeconds(0);
    EXPECT_EQ(memberRestacks(), 1);
    EXPECT_FALSE(stack->ordering.orderingRefreshPending);
}
