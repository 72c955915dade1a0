/*
 * Runs one pointer sampler and one set of system observers for the registered coordinators. The
 * first registration installs the observers and, where sampling is allowed, starts the sampler;
 * when the last coordinator leaves, both stop and a pending desktop settle is dropped. Each tick
 * hands the same pointer position to the registered coordinators, then arms the next tick or a
 * longer wait. Adopted coordinators sit in a list of their own, so the destructor also reaches
 * those that are not registered.
 */
#include "windows/titlecontrols/TitleRailHub.h"

#include "platform/desktop/WorkspaceMonitor.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/input/PointerMoveWait.h"
#include "platform/time/Scheduler.h"
#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <algorithm>

TitleRailHub::TitleRailHub(Scheduler &scheduler, TitleRailEnvironment &environment,
                           std::function<bool()> anyNoteVisible, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_environment(environment),
      m_anyNoteVisible(std::move(anyNoteVisible))
{}

TitleRailHub::~TitleRailHub()
{
    // A coordinator can outlive the hub, so each live one is torn down while the hub's members
    // still exist, and only then told that the hub is gone.
    for (const QPointer<TitleRailCoordinator> &member : std::as_const(m_members))
        if (member) {
            member->teardown();
            member->m_hubGone = true;
        }
    removeSystemObservers();
}

void TitleRailHub::adopt(TitleRailCoordinator *coordinator)
{
    // Destroyed coordinators read as null here; sweeping them on each adoption keeps the list from
    // growing with every coordinator ever made.
    m_members.removeIf([](const QPointer<TitleRailCoordinator> &member) { return !member; });
    m_members.append(coordinator);
}

void TitleRailHub::registerCoordinator(TitleRailCoordinator *coordinator)
{
    // Registering twice adds no second entry, so a coordinator still gets one sample per tick.
    if (!isRegistered(coordinator))
        m_registry.append(coordinator);
    installSystemObserversIfNeeded();
    startPointerTimerIfNeeded();
}

void TitleRailHub::deregister(TitleRailCoordinator *coordinator)
{
    // Dead entries leave along with the given one, so the emptiness test below is not held up by
    // coordinators that no longer exist.
    m_registry.removeIf([coordinator](const QPointer<TitleRailCoordinator> &entry) {
        return !entry || entry == coordinator;
    });
    if (!m_registry.isEmpty())
        return;
    m_pointerTick.cancel();
    m_settleWork.cancel();
    // The cancelled work would have reset the deadline. Left set, it would make
    // isSettlingDesktop() answer true to a rail registered within the rest of the spell.
    m_settleDeadline.reset();
    removeSystemObservers();
}

bool TitleRailHub::isRegistered(const TitleRailCoordinator *coordinator) const
{
    return std::any_of(m_registry.begin(), m_registry.end(),
                       [coordinator](const auto &entry) { return entry == coordinator; });
}

QList<TitleRailCoordinator *> TitleRailHub::registered() const
{
    // Callers loop over this copy, so a coordinator that registers or deregisters during the loop
    // does not disturb the iteration.
    QList<TitleRailCoordinator *> list;
    for (const auto &entry : m_registry)
        if (entry)
            list.append(entry);
    return list;
}

TitleRailCoordinator *TitleRailHub::activeOwner() const
{
    return m_activeOwner;
}

void TitleRailHub::setActiveOwner(TitleRailCoordinator *owner)
{
    m_activeOwner = owner;
}

void TitleRailHub::clearActiveOwner(const TitleRailCoordinator *owner)
{
    // A rail that has already been replaced as owner must not clear its successor.
    if (m_activeOwner == owner)
        m_activeOwner = nullptr;
}

bool TitleRailHub::samplingAllowed() const
{
    return m_environment.applicationIsActive() || (m_anyNoteVisible && m_anyNoteVisible());
}

void TitleRailHub::startPointerTimerIfNeeded()
{
    if (m_pointerTick.isPending() || !samplingAllowed() || registered().isEmpty())
        return;
    armPointerTick();
}

void TitleRailHub::armPointerTick()
{
    m_pointerTick = m_scheduler.schedule(Clock::seconds(pointerIntervalSeconds), this, [this] {
        pointerTimerTick();
        // With nobody left to sample the chain ends here; the next registration starts a new one.
        if (registered().isEmpty())
            return;
        GlobalPressMonitor &moves = m_environment.pointerMoves();
        // The longer wait needs a monitor that reports pointer activity. Without one, or while a
        // button is held or a rail is not at rest, the 0.1 s pace goes on.
        if (!moves.hasPointerActivity() || !everyRailRests())
            return armPointerTick();
        // Waking does not sample by itself but arms an ordinary tick. If the wait runs its full
        // 0.5 s, the next sample comes about 0.6 s after the last.
        m_pointerTick = waitForPointerMove(moves, m_scheduler,
                                           Clock::seconds(restingPointerSeconds), this, [this] {
                                               if (!registered().isEmpty())
                                                   armPointerTick();
                                           });
    });
}

bool TitleRailHub::everyRailRests() const
{
    if (m_environment.anyButtonPressed())
        return false;
    const QList<TitleRailCoordinator *> coordinators = registered();
    return std::ranges::all_of(coordinators, &TitleRailCoordinator::isAtRest);
}

void TitleRailHub::pointerTimerTick()
{
    const Point pointer = m_environment.pointerLocation();
    for (TitleRailCoordinator *coordinator : registered())
        coordinator->trackPointer(pointer);
}

bool TitleRailHub::isSettlingDesktop() const
{
    // The answer turns false at the deadline itself, even if the scheduled finish has not run yet.
    return m_settleDeadline && m_scheduler.clock().monotonicNow() < *m_settleDeadline;
}

void TitleRailHub::beginDesktopSettle()
{
    // Every switch restarts the spell: a second one 0.3 s after the first moves the end to 0.75 s
    // after the first. The captured number ties the scheduled finish to its own switch.
    const quint64 generation = ++m_settleGeneration;
    m_settleDeadline = m_scheduler.clock().monotonicNow() + Clock::seconds(desktopSettleSeconds);
    m_settleWork.cancel();
    for (TitleRailCoordinator *coordinator : registered())
        coordinator->cancelDesktopSettleWork();
    m_settleWork = m_scheduler.schedule(Clock::seconds(desktopSettleSeconds), this,
                                        [this, generation] { finishDesktopSettle(generation); });
}

void TitleRailHub::finishDesktopSettle(quint64 generation)
{
    // A finish belonging to an earlier switch must not end the newer spell.
    if (generation != m_settleGeneration)
        return;
    m_settleDeadline.reset();
    for (TitleRailCoordinator *coordinator : registered())
        coordinator->scheduleSystemGeometryRefresh(0);
}

void TitleRailHub::applicationStateChanged(bool active)
{
    if (!active) {
        // Note windows never activate the program, so losing it only matters while no note is
        // in view; otherwise the rails keep following the pointer.
        if (samplingAllowed())
            return;
        // With the sampler off, no tick would notice the pointer leaving a rail, so the rails are
        // reset at once.
        m_pointerTick.cancel();
        for (TitleRailCoordinator *coordinator : registered())
            coordinator->resetPresentation();
        return;
    }
    startPointerTimerIfNeeded();
    const bool pressed = m_environment.anyButtonPressed();
    for (TitleRailCoordinator *coordinator : registered())
        coordinator->refreshForActiveApplication(pressed);
}

void TitleRailHub::scheduleGeometryRefreshForAll()
{
    for (TitleRailCoordinator *coordinator : registered())
        coordinator->scheduleSystemGeometryRefresh(TitleRailCoordinator::geometryRefreshSeconds);
}

void TitleRailHub::installSystemObserversIfNeeded()
{
    if (!m_systemConnections.isEmpty())
        return;
    m_systemConnections << connect(&m_environment.workspace(),
                                   &WorkspaceMonitor::currentDesktopChanged, this,
                                   &TitleRailHub::beginDesktopSettle);
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // Without a GUI application there are no screens or activation changes to follow, and the
    // desktop connection stands alone.
    if (!app)
        return;
    m_systemConnections << connect(app, &QGuiApplication::applicationStateChanged, this,
                                   [this](Qt::ApplicationState state) {
                                       applicationStateChanged(state == Qt::ApplicationActive);
                                   })
                        << connect(app, &QGuiApplication::screenAdded, this,
                                   &TitleRailHub::scheduleGeometryRefreshForAll)
                        << connect(app, &QGuiApplication::screenRemoved, this,
                                   &TitleRailHub::scheduleGeometryRefreshForAll)
                        << connect(app, &QGuiApplication::primaryScreenChanged, this,
                                   &TitleRailHub::scheduleGeometryRefreshForAll);
}

void TitleRailHub::removeSystemObservers()
{
    for (const auto &connection : std::as_const(m_systemConnections))
        disconnect(connection);
    // An empty list is what lets installSystemObserversIfNeeded() connect again later.
    m_systemConnections.clear();
}
