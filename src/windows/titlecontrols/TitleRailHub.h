#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class Scheduler;
class TitleRailCoordinator;
class TitleRailEnvironment;

// What the title rails of all notes share: the coordinators whose controls are active, the one
// 0.1 s pointer sampler (waiting for the pointer to move while every rail rests), the one rail
// on screen, and the quiet spell after a desktop switch.
class TitleRailHub : public QObject
{
    Q_OBJECT

public:
    static constexpr double pointerIntervalSeconds = 0.1;
    static constexpr double desktopSettleSeconds = 0.45;
    // While every rail rests and no button is held, the sampler waits for the pointer to move:
    // a pointer warped by a program tells of no motion, and what changes beneath a still one (a
    // note moved under it) shows this late at most.
    static constexpr double restingPointerSeconds = 0.5;

    // `anyNoteVisible` answers whether a note window is visible on the desktop in view.
    TitleRailHub(Scheduler &scheduler, TitleRailEnvironment &environment,
                 std::function<bool()> anyNoteVisible, QObject *parent = nullptr);
    ~TitleRailHub() override;

    Scheduler &scheduler() const { return m_scheduler; }
    TitleRailEnvironment &environment() const { return m_environment; }

    // Every coordinator made on this hub; the ones still alive are torn down with it.
    void adopt(TitleRailCoordinator *coordinator);
    void registerCoordinator(TitleRailCoordinator *coordinator);
    void deregister(TitleRailCoordinator *coordinator);
    bool isRegistered(const TitleRailCoordinator *coordinator) const;
    QList<TitleRailCoordinator *> registered() const;

    TitleRailCoordinator *activeOwner() const;
    void setActiveOwner(TitleRailCoordinator *owner);
    void clearActiveOwner(const TitleRailCoordinator *owner);

    bool isPointerTimerRunning() const { return m_pointerTick.isPending(); }
    bool hasSystemObservers() const { return !m_systemConnections.isEmpty(); }
    void startPointerTimerIfNeeded();
    // One sample for every registered coordinator.
    void pointerTimerTick();
    // No application is active nor a note visible: the sampler stays off.
    bool samplingAllowed() const;

    bool isSettlingDesktop() const;
    void beginDesktopSettle();

    // System events, also reached by tests.
    void applicationStateChanged(bool active);
    void scheduleGeometryRefreshForAll();

private:
    void installSystemObserversIfNeeded();
    void removeSystemObservers();
    void finishDesktopSettle(quint64 generation);
    void armPointerTick();
    bool everyRailRests() const;

    Scheduler &m_scheduler;
    TitleRailEnvironment &m_environment;
    std::function<bool()> m_anyNoteVisible;
    QList<QPointer<TitleRailCoordinator>> m_members;
    QList<QPointer<TitleRailCoordinator>> m_registry;
    QPointer<TitleRailCoordinator> m_activeOwner;
    ScheduledWork m_pointerTick;
    QList<QMetaObject::Connection> m_systemConnections;
    quint64 m_settleGeneration = 0;
    std::optional<Clock::Instant> m_settleDeadline;
    ScheduledWork m_settleWork;
};
