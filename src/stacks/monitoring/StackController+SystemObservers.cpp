/*
 * Connects the controller to application, desktop and session events and answers them with a
 * reconcile of the stacks, a refresh of pending ordering or a revival of hover polling. Installing
 * adds the press listener first and then the system observers. Removal drops the press listener
 * first too, because the shared event filter is let go only when no press listener is left.
 * Delayed work holds a guarded pointer, so it does nothing if the controller has been deleted
 * meanwhile.
 */
#include "stacks/StackController.h"

#include "model/stacks/hover/BarHoverPollPace.h"
#include "platform/desktop/WorkspaceMonitor.h"
#include "platform/session/SessionEvents.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/StackApplicationEvents.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/press/MemberPresses.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

bool isNoteWindow(const StackWindowServices &windows, const QWindow &window)
{
    // Compared by native window, because presses are reported for a QWindow. A note without a
    // widget, or whose widget has no native window yet, does not match.
    const QList<QUuid> noteIDs = windows.noteWindowIDs();
    return std::any_of(noteIDs.cbegin(), noteIDs.cend(), [&](const QUuid &noteID) {
        const QWidget *widget = windows.noteWindowWidget(noteID);
        return widget && widget->windowHandle() == &window;
    });
}

// Stacks whose ordering waited get it on the next turn.
void refreshPendingOrderingNextTurn(StackController &controller)
{
    controller.windows.scheduler().post(&controller, [guard = QPointer(&controller)] {
        if (guard)
            guard->stackZOrder().refreshPendingStackOrdering();
    });
}

} // namespace

StackApplicationEvents &StackController::stackApplicationEvents()
{
    // Made on first need, and made anew after removeSystemObservers has let the previous one go.
    if (!applicationEvents)
        applicationEvents = new StackApplicationEvents(windows.scheduler(), this);
    return *applicationEvents;
}

void StackController::installMouseDownMonitor()
{
    // A second connection would route each press twice. The system observers have their own check,
    // so calling this again while both are in place adds nothing.
    if (monitors.eventMonitors.isEmpty()) {
        monitors.eventMonitors.append(
            connect(&stackApplicationEvents(), &StackApplicationEvents::leftPressed, this,
                    [this](QWindow *window, QMouseEvent &event, bool &swallow) {
                        // Presses on other windows leave swallow as it came, so they are delivered
                        // as usual.
                        if (isNoteWindow(windows, *window))
                            swallow = memberPresses().routeStackMemberPress(*window, event);
                    }));
    }
    installSystemObservers();
}

void StackController::installSystemObservers()
{
    StackMonitorRegistry &m = monitors;
    // One live connection stands for the whole set, since these are made and dropped together. The
    // wake connections share that life and need no test of their own.
    if (m.spaceChangeObserver || m.screenChangeObserver || m.appOcclusionObserver ||
        m.appActivationObserver || m.sheetEndObserver || m.windowOcclusionObserver)
        return;
    StackApplicationEvents *events = &stackApplicationEvents();
    // A source that is already set is kept; the system's is taken only when there is none.
    if (!workspaceEvents)
        workspaceEvents = &WorkspaceMonitor::system();
    if (!sessionEvents)
        sessionEvents = &SessionEvents::system();
    m.spaceChangeObserver = connect(workspaceEvents, &WorkspaceMonitor::currentDesktopChanged, this,
                                    &StackController::handleActiveSpaceChange);
    m.screenChangeObserver = connect(events, &StackApplicationEvents::screenParametersChanged, this,
                                     &StackController::handleScreenParametersChange);
    m.appOcclusionObserver = connect(events, &StackApplicationEvents::applicationBecameVisible,
                                     this, &StackController::handleApplicationOcclusionChange);
    m.appActivationObserver =
        connect(events, &StackApplicationEvents::applicationBecameActive, this, [this] {
            pileHover().scheduleBarHoverPollRevival(BarHoverPollPace::revivalDelay);
        });
    m.sheetEndObserver = connect(events, &StackApplicationEvents::sheetEnded, this,
                                 &StackController::handleSheetEnd);
    for (const auto wake : {&SessionEvents::didWake, &SessionEvents::screensDidWake,
                            &SessionEvents::sessionDidBecomeActive})
        m.wakeObservers.append(connect(sessionEvents, wake, this, &StackController::handleWake));
    m.windowOcclusionObserver = connect(events, &StackApplicationEvents::windowExposureChanged,
                                        this, &StackController::handleWindowOcclusionChange);
}

void StackController::removeEventMonitors()
{
    for (const QMetaObject::Connection &monitor : std::as_const(monitors.eventMonitors))
        disconnect(monitor);
    monitors.eventMonitors.clear();
    removeSystemObservers();
}

void StackController::removeSystemObservers()
{
    StackMonitorRegistry &m = monitors;
    // Cancelling the settle step leaves the suppression deadline standing; it lapses by itself
    // once the media time passes it.
    m.activeSpaceOrderingSettleWork.cancel();
    m.activeSpaceOrderingSettleWork = {};
    for (QMetaObject::Connection *observer :
         {&m.spaceChangeObserver, &m.screenChangeObserver, &m.appOcclusionObserver,
          &m.appActivationObserver, &m.sheetEndObserver, &m.windowOcclusionObserver})
        disconnect(std::exchange(*observer, {}));
    for (const QMetaObject::Connection &observer : std::as_const(m.wakeObservers))
        disconnect(observer);
    m.wakeObservers.clear();
    // The application's events are not filtered while no stack exists. The filter may be
    // delivering the press that dissolved the last stack, so it goes on a later turn.
    if (StackApplicationEvents *events = applicationEvents.data();
        events && m.eventMonitors.isEmpty()) {
        // The pointer is cleared before the deferred deletion, so a stack formed in the same turn
        // gets a new filter and not the one about to go. Disconnecting keeps the old one from
        // calling the controller in between.
        applicationEvents = nullptr;
        events->disconnect(this);
        events->deleteLater();
    }
}

void StackController::handleScreenParametersChange()
{
    // This only asks: requestSystemReconcile decides for each stack whether a run is due, so
    // calling it for stacks that need nothing costs little more than the checks.
    for (NoteStack *stack : std::as_const(stacks))
        requestSystemReconcile(*stack);
}

void StackController::handleApplicationOcclusionChange()
{
    // Only ever heard as the program turns visible.
    handleScreenParametersChange();
    pileHover().scheduleBarHoverPollRevival(BarHoverPollPace::revivalDelay);
}

void StackController::handleSheetEnd()
{
    // The signal comes from inside the filtering of the dialog's hide event, before the dialog
    // itself has received it, so the refresh waits for the next turn.
    refreshPendingOrderingNextTurn(*this);
}

void StackController::handleWake()
{
    // Each wake signal schedules its own recovery. The reconciles they ask for still merge while
    // one is waiting, because a new request replaces the stack's scheduled run.
    windows.scheduler().schedule(Clock::seconds(wakeRecoveryDelay), this,
                                 [controller = QPointer<StackController>(this)] {
                                     if (controller)
                                         controller->recoverAfterWake();
                                 });
}

void StackController::recoverAfterWake()
{
    pileHover().endMemberHoverFlights();
    handleScreenParametersChange();
    stackZOrder().refreshPendingStackOrdering();
}

void StackController::handleWindowOcclusionChange()
{
    // Nothing is posted when no stack has a refresh pending, which includes having no stacks at
    // all.
    if (std::none_of(stacks.cbegin(), stacks.cend(),
                     [](const NoteStack *stack) { return stack->ordering.orderingRefreshPending; }))
        return;
    refreshPendingOrderingNextTurn(*this);
}
