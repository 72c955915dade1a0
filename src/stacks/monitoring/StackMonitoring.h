#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>

class NoteStack;
class QWidget;
class SessionEvents;
class StackApplicationEvents;
class StackRoom;
class WorkspaceMonitor;
struct ScreenInfo;

// Following the system and the member windows. While stacks exist one application event filter
// sees left presses on note windows before they are delivered, and the stacks hear of desktop
// switches, screen changes, our windows being exposed, sheets ending, waking and the session
// coming back; each member's window tells when it moved, was exposed or became key; an
// expanded stack is brought to another screen. Reaches the stacks and the features beside it
// through StackRegistry. Main thread only.
class StackMonitoring final : public QObject
{
public:
    explicit StackMonitoring(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Installing twice changes nothing; the last dissolve removes it all. The desktop and
    // session sources are the system's unless a test puts in stand-ins before the first stack
    // forms.
    QPointer<WorkspaceMonitor> workspaceEvents;
    QPointer<SessionEvents> sessionEvents;
    QPointer<StackApplicationEvents> applicationEvents;
    // The filter, made by the first monitor or observer that needs it.
    StackApplicationEvents &stackApplicationEvents();
    void installMouseDownMonitor();
    void installSystemObservers();
    void removeEventMonitors();
    void removeSystemObservers();
    void handleScreenParametersChange();
    void handleApplicationOcclusionChange();
    void handleSheetEnd();
    // Each wake, of the machine, its screens or the session, is followed by a recovery.
    static constexpr double wakeRecoveryDelay = 0.5;
    void handleWake();
    void recoverAfterWake();
    void handleWindowOcclusionChange();

    // The reconcile after system events (StackMonitoring+SystemReconcile.cpp): one, a moment
    // after the last request, for a stack showing on the desktop in view or on every desktop,
    // unless a desktop switch came first; a request while flights run waits for them.
    static constexpr double systemReconcileDelay = 0.15;
    void requestSystemReconcile(NoteStack &stack);
    // The stack holding the note leaves its windows where they are for `seconds` from now, or
    // longer when it was held off longer already. Nothing for a note in no stack.
    void holdOffReconciling(const QUuid &noteID, double seconds);
    bool allMemberWindowsJoinAllSpaces(const NoteStack &stack) const;

    // Desktop switches (StackMonitoring+SpaceChange.cpp): ordering, reconciles and hover stop
    // until the switch has settled; only the latest switch's settle runs.
    static constexpr double activeSpaceSettleDelay = 0.45;
    void handleActiveSpaceChange();

    // The members' windows (StackMonitoring+MemberWindowObservers.cpp): moved, exposed and
    // key, one observer of each per member with a window. Stopping also drops the stack's
    // pending move batch and reconcile.
    void observeMemberWindows(NoteStack &stack);
    void stopObservingMemberWindows(NoteStack &stack);
    void memberWindowDidChangeOcclusion(const QPointer<QWidget> &window, const QUuid &noteID);
    void memberWindowDidBecomeKey(const QUuid &noteID);

    // Bringing an expanded stack to another screen (StackMonitoring+DisplayMove.cpp): it
    // collapses and expands again, and once the members have landed the continuation runs,
    // unless the stack changed its presentation meanwhile. True when the collapse started and
    // the move is under way; false, running nothing, when the pile is on that screen already,
    // has no frames, is collapsed, or the collapse was refused.
    bool bringStackToScreen(NoteStack &stack, const ScreenInfo &target,
                            std::function<void()> continuation);

private:
    static void runSystemReconcile(const QPointer<StackMonitoring> &monitoring,
                                   const QPointer<NoteStack> &stack, quint64 generation);
    static void settleActiveSpaceOrdering(const QPointer<StackMonitoring> &monitoring,
                                          quint64 generation);
    static void expandAfterScreenMove(const QPointer<StackMonitoring> &monitoring,
                                      const QPointer<NoteStack> &stack, const ScreenInfo &target,
                                      const std::function<void()> &continuation);
};
