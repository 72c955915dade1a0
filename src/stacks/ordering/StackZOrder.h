#pragma once

#include "platform/time/ScheduledWork.h"
#include "stacks/ordering/StackCatcherFirstOrderRequest.h"
#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>

class NoteStack;
class QWidget;
class StackRoom;

// The window order of the stacks: a pile's tucked members front to back, the chrome beside
// them, the peeked members and a key code viewer above; raising a stack's front; the strips'
// first orders. Every order passes the gate of StackWindowOrderingRuntime; a deferred or failed
// one is retried later. Reaches the stacks and the features beside them through StackRegistry.
// Main thread only.
class StackZOrder final : public QObject
{
public:
    explicit StackZOrder(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Retries while blocked or failing, before the refresh stays owed without a retry.
    static constexpr qint64 maximumOrderingRetries = 8;
    static constexpr double catcherFirstOrderCadence = 1.0 / 120;
    // The stack's own windows: its open members in order, then its shown action rail and
    // title editor.
    QList<QWidget *> memberWindows(const NoteStack &stack) const;
    // The stack owes a refresh; one retry is queued unless one is or ordering is suppressed.
    void requestStackOrderingRefresh(NoteStack &stack, double delay);
    // Restarts the owed refresh of every stack ready on the desktop in view.
    void refreshPendingStackOrdering();
    // Ordering settles after a desktop change until its deadline.
    bool isOrderingSuppressed() const;
    bool hasFlightsOtherThanLifts(const NoteStack &stack) const;
    // The tucked members front to back, the chrome beside them, the peeked members and a key
    // code viewer above. Nothing for a collapsed stack; put off while flights other than lifts
    // run; a repeat within one frame of an unchanged state is free. `skipHidden` leaves hidden
    // members out; `keepKey` leaves the keyboard where it is.
    StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey);
    void applyStackZOrder(const QUuid &stackID);
    void applyStackZOrderOf(const QUuid &noteID);
    // A strip panel first ordered against a member, one per tick; a newer request for the same
    // panel replaces the older.
    void enqueueCatcherFirstOrder(QWidget &moving, bool above, QWidget &anchor, NoteStack &stack);
    void cancelCatcherFirstOrders(NoteStack &stack);
    QList<StackCatcherFirstOrderRequest> pendingCatcherFirstOrders;
    ScheduledWork catcherFirstOrderWork;
    // One step of a z-order pass, the window put right above or below the other and never
    // against itself. Inside a pass (`failure` given) it orders at once and a refusal sets the
    // flag; for a stack it waits out flights and asks the ordering gate first, a block or
    // refusal turning into the stack's ordering refresh; with neither it orders only when the
    // two windows are clear. True when the window now stands there.
    bool orderStackWindow(QWidget &window, bool above, QWidget &other, NoteStack *stack,
                          bool *failure);
    // The shown ones, in order.
    static QList<QWidget *> visibleWindowsOf(const QList<QWidget *> &windows);
    // What the z-order pass reads of the screen. A window's place in the on-screen order
    // (window numbers, front first); the largest for one the order does not list.
    qsizetype screenOrderPosition(const QWidget &window, const QList<quint64> &order) const;
    // Every note window's number, in the windows' own order.
    QList<quint64> noteWindowNumbers() const;
    // The candidate furthest front in the order, the earlier one on a tie; none for no
    // candidates.
    QWidget *frontmostWindow(const QList<QWidget *> &candidates, const QList<quint64> &order) const;
    // The notes, in order, whose windows exist, are shown and pass the test.
    QList<QUuid> visibleMemberIDs(const QList<QUuid> &noteIDs,
                                  const std::function<bool(const QUuid &)> &passes) const;
    // The note's window is on the desktop in view or set to join every desktop.
    bool windowJoinsActiveSpace(const QUuid &noteID) const;
    bool isStripPanelOf(const NoteStack &stack, const QWidget &window) const;

    // Raising a stack's front. Brings the front member's window forward, keyed with `makeKey`,
    // and the rest of the pile and its chrome after it. Nothing while ordering settles after a
    // desktop change or when no tucked member has a window; a sheet or foreign child window
    // puts it off to the ordering refresh.
    void raiseStackFront(NoteStack &stack, bool makeKey);
    // A note was unlocked: the application comes forward, the stack holding the note raises its
    // front with the keyboard, and a note peeked out of it takes the keyboard itself. False for a
    // note in no stack.
    bool raiseStackHolding(const QUuid &noteID);
    // Logs a raise or drag (`event`) that comes while the pile still flies or ordering settles
    // after a desktop change, when the front rises before the pile is tucked in again.
    void warnEarlyRaise(const NoteStack &stack, const char *event);
    // The member's window, then the pile and its chrome, within one allowed ordering pass; the
    // raise or drag (`event`) is logged when it comes early.
    void raiseMemberWithPile(NoteStack &stack, const QUuid &noteID, const char *event,
                             bool makeKey);
    // The stack's owed refresh and its retry go; a step of taking the stack down.
    void tearDownOrderingRetry(NoteStack &stack);

private:
    static void performStackOrderingRetry(const QPointer<StackZOrder> &order,
                                          const QPointer<NoteStack> &stack, quint64 generation,
                                          quint64 spaceGeneration);
    // Counts a failed pass as a spent retry; logs the first failure of a run of them.
    void noteFailedOrderingPass(NoteStack &stack);
    void scheduleCatcherFirstOrderDrain(double delay);
    void drainCatcherFirstOrders();
};
