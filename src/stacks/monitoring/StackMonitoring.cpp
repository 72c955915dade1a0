/*
 * Connects the stacks to events from the application, the desktop and the session, and turns them
 * into reconciles, ordering passes and hover revivals. Installing the press monitor installs the
 * system observers too, and removal runs the same way; the connections are kept in the shared
 * StackMonitorRegistry, whose state decides whether an install does anything. Most handlers end in
 * requestSystemReconcile or in refreshing orderings that had to wait, the latter often put off to
 * a later turn.
 */
#include "stacks/monitoring/StackMonitoring.h"

#include "model/stacks/hover/BarHoverPollPace.h"
#include "platform/desktop/WorkspaceMonitor.h"
#include "platform/session/SessionEvents.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/StackApplicationEvents.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/press/MemberPresses.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// Matches by native window handle, walking the note windows on each call. A note whose widget is
// missing is skipped; one without a handle yet has a null handle and cannot match.
bool isNoteWindow(const StackWindowServices &windows, const QWindow &window)
{
    const QList<QUuid> noteIDs = windows.noteWindowIDs();
    return std::any_of(noteIDs.cbegin(), noteIDs.cend(), [&](const QUuid &noteID) {
        const QWidget *widget = windows.noteWindowWidget(noteID);
        return widget && widget->windowHandle() == &window;
    });
}

// Stacks whose ordering waited get it on the next turn.
void refreshPendingOrderingNextTurn(StackMonitoring &monitoring)
{
    // The monitoring object may be destroyed before the posted turn comes, hence the guarded
    // pointer in place of the reference.
    monitoring.room.windows.scheduler().post(&monitoring, [guard = QPointer(&monitoring)] {
        if (guard)
            guard->room.registry.stackZOrder().refreshPendingStackOrdering();
    });
}

} // namespace

StackMonitoring::StackMonitoring(const StackRoom &room) : room(room) {}

StackApplicationEvents &StackMonitoring::stackApplicationEvents()
{
    // The pointer is empty before the first use and again after removeSystemObservers has let the
    // filter go, so a later stack gets a new one.
    if (!applicationEvents)
        applicationEvents = new StackApplicationEvents(room.windows.scheduler(), this);
    return *applicationEvents;
}

void StackMonitoring::installMouseDownMonitor()
{
    // The list doubles as the installed mark: a second call adds no second press handler, which
    // would route each press twice.
    if (room.monitors.eventMonitors.isEmpty()) {
        room.monitors.eventMonitors.append(connect(
            &stackApplicationEvents(), &StackApplicationEvents::leftPressed, this,
            [this](QWindow *window, QMouseEvent &event, bool &swallow) {
                // swallow is written only for note windows, so a press on another window leaves
                // the value as it came.
                if (isNoteWindow(room.windows, *window))
                    swallow = room.registry.memberPresses().routeStackMemberPress(*window, event);
            }));
    }
    installSystemObservers();
}

void StackMonitoring::installSystemObservers()
{
    StackMonitorRegistry &m = room.monitors;
    // One live connection is enough to count the whole set as installed. The wake observers are
    // not asked, as they are connected and removed together with these six.
    if (m.spaceChangeObserver || m.screenChangeObserver || m.appOcclusionObserver ||
        m.appActivationObserver || m.sheetEndObserver || m.windowOcclusionObserver)
        return;
    StackApplicationEvents *events = &stackApplicationEvents();
    // A source put in beforehand is kept; the system's is taken only when the pointer is empty.
    if (!workspaceEvents)
        workspaceEvents = &WorkspaceMonitor::system();
    if (!sessionEvents)
        sessionEvents = &SessionEvents::system();
    m.spaceChangeObserver = connect(workspaceEvents, &WorkspaceMonitor::currentDesktopChanged, this,
                                    &StackMonitoring::handleActiveSpaceChange);
    m.screenChangeObserver = connect(events, &StackApplicationEvents::screenParametersChanged, this,
                                     &StackMonitoring::handleScreenParametersChange);
    m.appOcclusionObserver = connect(events, &StackApplicationEvents::applicationBecameVisible,
                                     this, &StackMonitoring::handleApplicationOcclusionChange);
    // Becoming active revives the hover poll and asks for no reconcile, unlike becoming visible,
    // which does both.
    m.appActivationObserver =
        connect(events, &StackApplicationEvents::applicationBecameActive, this, [this] {
            room.registry.pileHover().scheduleBarHoverPollRevival(BarHoverPollPace::revivalDelay);
        });
    m.sheetEndObserver = connect(events, &StackApplicationEvents::sheetEnded, this,
                                 &StackMonitoring::handleSheetEnd);
    for (const auto wake : {&SessionEvents::didWake, &SessionEvents::screensDidWake,
                            &SessionEvents::sessionDidBecomeActive})
        m.wakeObservers.append(connect(sessionEvents, wake, this, &StackMonitoring::handleWake));
    m.windowOcclusionObserver = connect(events, &StackApplicationEvents::windowExposureChanged,
                                        this, &StackMonitoring::handleWindowOcclusionChange);
}

void StackMonitoring::removeEventMonitors()
{
    // The press connections must be cut and the list emptied before removeSystemObservers, which
    // keeps the filter for as long as the list holds one.
    for (const QMetaObject::Connection &monitor : std::as_const(room.monitors.eventMonitors))
        disconnect(monitor);
    room.monitors.eventMonitors.clear();
    removeSystemObservers();
}

void StackMonitoring::removeSystemObservers()
{
    StackMonitorRegistry &m = room.monitors;
    // A settle still waiting from a desktop switch would otherwise run after the observers are
    // gone.
    m.activeSpaceOrderingSettleWork.cancel();
    m.activeSpaceOrderingSettleWork = {};
    // Each handle is emptied as it is cut, since installSystemObservers reads a handle that is
    // still set as already installed.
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
        // Forgotten before the deletion takes effect, so a stack formed in the same turn makes a
        // fresh filter instead of connecting to the dying one.
        applicationEvents = nullptr;
        // The filter lives on until the event loop deletes it; cutting its signals now keeps it
        // from calling back here meanwhile.
        events->disconnect(this);
        events->deleteLater();
    }
}

void StackMonitoring::handleScreenParametersChange()
{
    // Offers only: requestSystemReconcile turns away stacks that are held off, without frames or
    // on other desktops.
    for (NoteStack *stack : std::as_const(room.stacks))
        requestSystemReconcile(*stack);
}

void StackMonitoring::handleApplicationOcclusionChange()
{
    // Only ever heard as the program turns visible.
    handleScreenParametersChange();
    room.registry.pileHover().scheduleBarHoverPollRevival(BarHoverPollPace::revivalDelay);
}

void StackMonitoring::handleSheetEnd()
{
    refreshPendingOrderingNextTurn(*this);
}

void StackMonitoring::handleWake()
{
    // Nothing cancels an earlier recovery, so wakes at 10.0 and 10.1 s run two, at 10.5 and 10.6
    // s. Reconciles requested by the first, due at 10.65, are replaced by those of the second.
    room.windows.scheduler().schedule(Clock::seconds(wakeRecoveryDelay), this,
                                      [monitoring = QPointer<StackMonitoring>(this)] {
                                          if (monitoring)
                                              monitoring->recoverAfterWake();
                                      });
}

void StackMonitoring::recoverAfterWake()
{
    // Hover flights end before the reconciles are requested, as a stack with animations in flight
    // would only be marked as waiting.
    room.registry.pileHover().endMemberHoverFlights();
    handleScreenParametersChange();
    room.registry.stackZOrder().refreshPendingStackOrdering();
}

void StackMonitoring::handleWindowOcclusionChange()
{
    // Exposure changes can come often, so a turn is posted only when at least one stack has an
    // ordering waiting.
    if (std::none_of(room.stacks.cbegin(), room.stacks.cend(),
                     [](const NoteStack *stack) { return stack->ordering.orderingRefreshPending; }))
        return;
    refreshPendingOrderingNextTurn(*this);
}
