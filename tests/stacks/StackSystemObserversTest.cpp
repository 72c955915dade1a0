/*
 * Checks that the system listeners exist exactly while there is a stack, and that what they hear
 * leads to the right ordering work. Some tests go through the controller: they cause a wake, a
 * desktop switch, an exposure change or the end of a sheet, then run the fake scheduler and look
 * at the recorded restacks. The last two build an event filter of their own and watch its signals
 * directly. Ordering work is deferred, so a test has to run the scheduler before it looks, and
 * clear the record after start-up work has run.
 */
#include "MonitoredStacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/monitoring/StackApplicationEvents.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QMessageBox>

namespace {

// Counts the presses that reach it.
class PressTarget final : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace

class StackSystemObserversTest : public MonitoredStacksFixture
{
protected:
    const NoteRecord third = note(QStringLiteral("third"), {600, 100, 300, 400});
    const NoteRecord fourth = note(QStringLiteral("fourth"), {600, 120, 300, 400});

    // Checks numbers as well as presence: one event monitor and three wake observers, so an
    // installation that added to the old one would show up.
    bool everythingInstalled()
    {
        const StackMonitorRegistry &m = controller().monitors;
        return m.eventMonitors.size() == 1 && m.spaceChangeObserver && m.screenChangeObserver &&
               m.appOcclusionObserver && m.sheetEndObserver && m.windowOcclusionObserver &&
               m.wakeObservers.size() == 3 && controller().stackMonitoring().applicationEvents;
    }
    // Not the negation of everythingInstalled: a listener left behind by a partial removal makes
    // both answers false.
    bool nothingInstalled()
    {
        const StackMonitorRegistry &m = controller().monitors;
        return m.eventMonitors.isEmpty() && !m.spaceChangeObserver && !m.screenChangeObserver &&
               !m.appOcclusionObserver && !m.sheetEndObserver && !m.windowOcclusionObserver &&
               m.wakeObservers.isEmpty() && !controller().stackMonitoring().applicationEvents;
    }
    // How many times one desktop switch is heard.
    quint64 switchesHeard()
    {
        // The difference counts how often the switch was handled, so a doubled observer would give
        // 2. Moving to the next desktop makes it a real change on each call.
        const quint64 before = controller().monitors.activeSpaceOrderingGeneration;
        workspace.switchTo(workspace.desktop + 1);
        return controller().monitors.activeSpaceOrderingGeneration - before;
    }
};

TEST_F(StackSystemObserversTest, InstalledOnceWhileStacksExist)
{
    NoteStack *first = startWithStack({third, fourth});
    EXPECT_TRUE(everythingInstalled());
    NoteStack *second = stackAt({{third.id, third.frame}, {fourth.id, fourth.frame}});
    EXPECT_TRUE(everythingInstalled()) << "a second stack adds no second monitor";
    EXPECT_EQ(switchesHeard(), 1u);

    controller().stackLifecycle().dissolveStack(first, false, false, false);
    EXPECT_TRUE(everythingInstalled()) << "while a stack remains";
    controller().stackLifecycle().dissolveStack(second, false, false, false);
    EXPECT_TRUE(nothingInstalled());
    EXPECT_EQ(switchesHeard(), 0u);

    // Installing has to work again after everything was removed, and a switch must still be heard
    // once, not twice.
    stackAt({{front.id, front.frame}, {back.id, back.frame}});
    EXPECT_TRUE(everythingInstalled());
    EXPECT_EQ(switchesHeard(), 1u);
}

TEST_F(StackSystemObserversTest, EachWakeIsFollowedByARecoveryHalfASecondLater)
{
    NoteStack *stack = startWithStack();
    // Work left from the start runs first, so a reconcile seen as pending later comes from the
    // wakes.
    scheduler.runDue();
    strayBack();
    session.wake();
    scheduler.advanceSeconds(0.1);
    session.wakeScreens();
    scheduler.advanceSeconds(0.1);
    session.activateSession();

    // The three wakes came at 0, 0.1 and 0.2 seconds. This step ends at 0.499, just before the
    // first recovery is due; the loop then stops at 0.5, 0.6 and 0.7, once for each wake.
    scheduler.advanceSeconds(0.299);
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());
    QList<ScheduledWork> recoveries;
    for (int i = 0; i < 3; ++i) {
        scheduler.advanceSeconds(i == 0 ? 0.001 : 0.1);
        ASSERT_TRUE(stack->ordering.systemReconcileWork.isPending()) << "recovery " << i;
        EXPECT_TRUE(recoveries.isEmpty() || !recoveries.last().isPending())
            << "each recovery asks again, restarting the wait";
        // The handle is kept so that the next round can check that this wait was dropped and does
        // not run beside the new one.
        recoveries.append(stack->ordering.systemReconcileWork);
        EXPECT_FALSE(backIsInPile());
    }
    // The delay counts from the third recovery, the last to restart it, and only when it has
    // passed is the window back in the pile.
    scheduler.advanceSeconds(StackMonitoring::systemReconcileDelay);
    EXPECT_TRUE(backIsInPile());
}

TEST_F(StackSystemObserversTest, HidingWindowsAsksNothingWhileNoOrderingWaits)
{
    const NoteRecord loose = note(QStringLiteral("loose"), {900, 100, 200, 200});
    NoteStack *stack = startWithStack({loose});
    scheduler.runDue();
    // Cleared after the start-up work has run, so the check below sees only restacks caused by
    // hiding.
    stacking.restacks.clear();
    for (const QUuid &id : {front.id, back.id, loose.id}) {
        QWindow *native = desktop->window(id)->windowHandle();
        desktop->window(id)->hide();
        // Exposure is reported by the platform through the real event loop, which the fake
        // scheduler does not drive. The test therefore waits for it before running the scheduled
        // work.
        ASSERT_TRUE(processEventsUntil([native] { return !native->isExposed(); }));
    }
    scheduler.runDue();
    EXPECT_FALSE(stack->ordering.systemReconcileWork.isPending());
    EXPECT_TRUE(stacking.restacks.isEmpty());

    // Once a stack owes an ordering, a window's exposure retries it on the next turn.
    stack->ordering.orderingRefreshPending = true;
    for (const QUuid &id : {front.id, back.id})
        desktop->window(id)->show();
    scheduler.runDue();
    stacking.restacks.clear();
    // Showing the two members may already have used up the flag, so their work is run off and the
    // flag is set once more. That leaves the loose note, which is in no stack, as the trigger for
    // the retry.
    stack->ordering.orderingRefreshPending = true;
    desktop->window(loose.id)->show();
    ASSERT_TRUE(waitUntilExposed(*desktop->window(loose.id)));
    scheduler.runDue();
    EXPECT_FALSE(stack->ordering.orderingRefreshPending);
    EXPECT_FALSE(stacking.restacks.isEmpty());
}

TEST_F(StackSystemObserversTest, ASheetEndingRetriesTheOrderingThatWaited)
{
    NoteStack *stack = startWithStack();
    scheduler.runDue();
    // Heard alone: the sheet's window turning unexposed would retry the ordering as well.
    QObject::disconnect(controller().monitors.windowOcclusionObserver);
    // A QPointer, because the box may be deleted while the event loop runs; the wait below checks
    // it before each use.
    const QPointer<QMessageBox> sheet = AnchoredAlert::make(AlertRequest{});
    AnchoredAlert::begin(sheet, QPoint(150, 150), desktop->window(front.id), [](int) {});
    ASSERT_TRUE(processEventsUntil([&] { return sheet && sheet->isVisible(); }));
    stacking.restacks.clear();
    controller().stackZOrder().requestStackOrderingRefresh(*stack, 0);
    scheduler.runDue();
    EXPECT_TRUE(stack->ordering.orderingRefreshPending) << "held back by the sheet";
    EXPECT_TRUE(stacking.restacks.isEmpty());

    // An ASSERT that fails inside a helper leaves only the helper, so this wrapper is needed to
    // stop the test as well.
    ASSERT_NO_FATAL_FAILURE(closeSheet(sheet));
    scheduler.runDue();
    EXPECT_FALSE(stack->ordering.orderingRefreshPending);
    EXPECT_FALSE(stacking.restacks.isEmpty());
}

TEST_F(StackSystemObserversTest, TheApplicationFilterSeesPressesExposureSheetsAndScreens)
{
    startWithStack();
    StackApplicationEvents events(scheduler);
    PressTarget target;
    target.resize(100, 100);
    target.show();
    ASSERT_TRUE(waitUntilExposed(target));
    // The handler reads this at each press, so changing it decides what happens to the next click.
    bool swallow = true;
    int leftPresses = 0;
    QObject::connect(&events, &StackApplicationEvents::leftPressed,
                     [&](QWindow *window, QMouseEvent &, bool &swallowed) {
                         EXPECT_EQ(window, target.windowHandle());
                         ++leftPresses;
                         swallowed = swallow;
                     });
    QTest::mouseClick(target.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(leftPresses, 1);
    EXPECT_EQ(target.presses, 0) << "swallowed before delivery";
    swallow = false;
    QTest::mouseClick(target.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(target.presses, 1);
    // The right click reaches the widget, taking its count from 1 to 2, but is not reported, so
    // leftPresses stays at 2.
    QTest::mouseClick(target.windowHandle(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(leftPresses, 2) << "only left presses";
    EXPECT_EQ(target.presses, 2);

    QSignalSpy exposure(&events, &StackApplicationEvents::windowExposureChanged);
    QSignalSpy visible(&events, &StackApplicationEvents::applicationBecameVisible);
    QExposeEvent repaint(QRegion(0, 0, 10, 10));
    QCoreApplication::sendEvent(target.windowHandle(), &repaint);
    EXPECT_EQ(exposure.size(), 0) << "a repaint of an exposed window is no change";
    // Hiding and showing are real changes of exposure and give one report each, which arrive
    // through the event loop.
    target.hide();
    ASSERT_TRUE(processEventsUntil([&] { return exposure.size() == 1; }));
    target.show();
    ASSERT_TRUE(processEventsUntil([&] { return exposure.size() == 2; }));
    EXPECT_EQ(visible.size(), 0) << "the note windows were exposed all along";

    QSignalSpy sheets(&events, &StackApplicationEvents::sheetEnded);
    // A window-modal dialog with a parent counts as a sheet here. Hiding it is enough to end it,
    // and the signal comes at once without the scheduler.
    QWidget dialog(&target, Qt::Dialog);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.show();
    dialog.hide();
    EXPECT_EQ(sheets.size(), 1);

    QSignalSpy screens(&events, &StackApplicationEvents::screenParametersChanged);
    // Three changes in one turn merge into a single report, and nothing is sent until the
    // scheduler runs.
    for (int i = 0; i < 3; ++i)
        events.noteScreenChange();
    EXPECT_EQ(screens.size(), 0);
    scheduler.runDue();
    EXPECT_EQ(screens.size(), 1) << "one report per turn";
}

TEST_F(StackSystemObserversTest, TheApplicationTurnsVisibleWithItsFirstExposedWindow)
{
    startWithStack();
    QList<QWidget *> shown;
    // The application counts as visible while a window of it is exposed, so every visible
    // top-level window has to be collected and hidden, not just the notes.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.append(widget);
    }
    // Built while the windows are still exposed, so the filter starts out visible and goes through
    // the change to hidden itself.
    StackApplicationEvents events(scheduler);
    QSignalSpy visible(&events, &StackApplicationEvents::applicationBecameVisible);
    for (QWidget *widget : shown)
        widget->hide();
    ASSERT_TRUE(processEventsUntil([&] {
        return std::none_of(shown.cbegin(), shown.cend(), [](const QWidget *widget) {
            return widget->windowHandle()->isExposed();
        });
    }));
    EXPECT_EQ(visible.size(), 0) << "turning hidden is not heard";
    for (QWidget *widget : shown)
        widget->show();
    ASSERT_TRUE(processEventsUntil([&] { return visible.size() >= 1; }));
    // Waits in real time so that the exposures of the remaining windows can arrive too; only the
    // first may be reported.
    QTest::qWait(20);
    EXPECT_EQ(visible.size(), 1);
}
