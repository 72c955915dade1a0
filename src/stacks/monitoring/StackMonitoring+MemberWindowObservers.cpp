/*
 * Ties each member window's events to its stack. Observing starts by dropping the old connections,
 * then stores three per window under the note's ID, so they can be cut again one by one. A move
 * goes straight to the member moves; exposure and focus look up the stack by note ID when they
 * fire and end in requestSystemReconcile, which decides whether anything runs.
 */
#include "stacks/monitoring/StackMonitoring.h"

#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/MemberWindowEvents.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

void StackMonitoring::stopObservingMemberWindows(NoteStack &stack)
{
    NoteStackOrderingState &ordering = stack.ordering;
    for (QHash<QUuid, QMetaObject::Connection> *observers :
         {&ordering.moveObservers, &ordering.occlusionObservers, &ordering.keyObservers}) {
        // Clearing the hash alone would not end a connection: a QMetaObject::Connection is only a
        // handle, and dropping it leaves the slot attached.
        for (const QMetaObject::Connection &observer : std::as_const(*observers))
            disconnect(observer);
        observers->clear();
    }
    ordering.pendingMoveBatchWork.cancel();
    ordering.pendingMoveBatchWork = {};
    ordering.pendingMovedIDs.clear();
    ordering.systemReconcileWork.cancel();
    ordering.systemReconcileWork = {};
}

void StackMonitoring::observeMemberWindows(NoteStack &stack)
{
    // Inserting under an ID already present would overwrite the handle of a live connection, which
    // could then no longer be cut and would report each event twice.
    stopObservingMemberWindows(stack);
    NoteStackOrderingState &ordering = stack.ordering;
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
        QWidget *window = room.windows.noteWindowWidget(noteID);
        if (!window)
            continue;
        MemberWindowEvents &events = MemberWindowEvents::of(*window);
        ordering.moveObservers.insert(
            noteID, connect(&events, &MemberWindowEvents::moved, this, [this, noteID] {
                room.registry.memberMoves().memberWindowDidMove(noteID);
            }));
        // The window is held weakly, so a signal arriving after its destruction finds null.
        ordering.occlusionObservers.insert(
            noteID, connect(&events, &MemberWindowEvents::occlusionChanged, this,
                            [this, noteID, weakWindow = QPointer<QWidget>(window)] {
                                memberWindowDidChangeOcclusion(weakWindow, noteID);
                            }));
        ordering.keyObservers.insert(noteID,
                                     connect(&events, &MemberWindowEvents::becameKey, this,
                                             [this, noteID] { memberWindowDidBecomeKey(noteID); }));
    }
}

void StackMonitoring::memberWindowDidChangeOcclusion(const QPointer<QWidget> &window,
                                                     const QUuid &noteID)
{
    // Only a window that can be seen now counts; being covered or hidden asks for nothing.
    if (!window || !window->isVisible() || !window->windowHandle() ||
        !window->windowHandle()->isExposed())
        return;
    if (NoteStack *stack = room.registry.stackHolding(noteID))
        requestSystemReconcile(*stack);
}

void StackMonitoring::memberWindowDidBecomeKey(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return;
    // The peeked-out member focused last is ordered in front of the others.
    if (stack->peekedOutIDs.contains(noteID) && stack->peekedOutIDs.constLast() != noteID) {
        stack->peekedOutIDs.removeAll(noteID);
        stack->peekedOutIDs.append(noteID);
        // The signature describes the order before this change, so it must not stand for the new
        // one.
        stack->ordering.lastZOrderPassSignature.reset();
    }
    requestSystemReconcile(*stack);
}
