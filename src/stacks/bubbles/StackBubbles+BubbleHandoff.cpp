/*
 * Moves a note's window to another screen while it is faded out, and brings a stacked note into
 * view. A handoff stores its generation under the note, fades the window, and ends in
 * finishHandoff, which hides, moves and reopens it if the stored number still matches. Cancelling
 * removes that number and makes the window opaque again. Revealing a stacked note first expands
 * its stack or brings it to the bubble's screen where needed, then raises the stack and peeks the
 * note out.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/BubbleWindowFade.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

constexpr double handoffSeconds = 0.18;
// A collapsed stack's expansion has settled by then.
constexpr double revealAfterExpandSeconds = 0.35;

// Held by value in both fade callbacks, so it outlives the call that started the handoff; its
// pointers turn null if the controller or window is destroyed.
struct HandoffEnd
{
    QPointer<StackBubbles> controller;
    QPointer<QWidget> window;
    QUuid noteID;
    qint64 generation = 0;
    ScreenInfo screen;

    bool isCurrent() const
    {
        // A missing entry reads as -1, so a cancelled handoff is not taken for a current one.
        return controller && controller->room.bubbles.bubbleDisplayHandoffGenerations.value(
                                 noteID, -1) == generation;
    }
};

void finishHandoff(const HandoffEnd &end)
{
    if (!end.window || !end.isCurrent() ||
        end.controller->room.windows.noteWindowWidget(end.noteID) != end.window)
        return;
    StackBubbles &self = *end.controller;
    StackWindowServices &windows = self.room.windows;
    // Removed once the end has claimed the handoff, so that a later cancel finds nothing to undo.
    self.room.bubbles.bubbleDisplayHandoffGenerations.remove(end.noteID);
    // The note joined a stack meanwhile: it stays where its stack has it, and visible.
    if (self.room.registry.stackHolding(end.noteID)) {
        windows.setWindowAlpha(*end.window, 1);
        return;
    }
    // The order matters: the window is hidden, moved, and only then made opaque, so it does not
    // show at full strength on the old screen before it jumps.
    windows.orderNoteWindowOut(end.noteID);
    self.moveWindowToScreenKeepingPlace(*end.window, end.screen);
    windows.setWindowAlpha(*end.window, 1);
    windows.openNoteWindowActivating(end.noteID, true);
    // Comes after the window is opened, because a Spring member's label depends on whether its
    // window is showing.
    self.configureNoteBubbleView(end.noteID);
    self.room.registry.announceForAccessibility(StackBubbles::tr("Note expanded"), end.noteID);
}

void raiseAndPeekOut(StackBubbles &controller, NoteStack &stack, const QUuid &noteID)
{
    controller.room.registry.stackZOrder().raiseStackFront(stack, true);
    if (!stack.peekedOutIDs.contains(noteID))
        controller.room.registry.memberPeeks().peekMemberOut(noteID, stack, true);
}

} // namespace

void StackBubbles::handOffNoteWindowToBubbleDisplay(const QUuid &noteID, QWidget &window,
                                                    const ScreenInfo &screen)
{
    // One sequence serves all notes. If a note starts handoff 5 and later 7, the end of the first
    // compares 7 with 5 and returns.
    const qint64 generation = ++room.bubbles.bubbleDisplayHandoffSequence;
    room.bubbles.bubbleDisplayHandoffGenerations.insert(noteID, generation);
    const HandoffEnd end{QPointer<StackBubbles>(this), QPointer<QWidget>(&window), noteID,
                         generation, screen};
    if (room.flights.reduceMotion()) {
        // The entry is already stored, so the same end passes its check without a fade.
        finishHandoff(end);
        return;
    }
    BubbleWindowFade::fadeOut(
        room.registry, *this, window, handoffSeconds, QEasingCurve::InQuad,
        [end] { return end.isCurrent(); }, [end] { finishHandoff(end); });
}

void StackBubbles::cancelBubbleDisplayHandoff(const QUuid &noteID)
{
    if (!room.bubbles.bubbleDisplayHandoffGenerations.remove(noteID))
        return;
    ++room.bubbles.bubbleDisplayHandoffSequence;
    room.windows.makeNoteWindowOpaque(noteID);
}

void StackBubbles::revealStackedNote(const QUuid &noteID, NoteStack &stack,
                                     const std::optional<ScreenInfo> &bubbleScreen)
{
    const QPointer<StackBubbles> self(this);
    const QPointer<NoteStack> held(&stack);
    if (stack.isCollapsed) {
        // The stack comes back where it was: expanding takes no screen.
        expandStack(stack, true, false);
        // Read after the expansion has begun, so that a later transition of the stack can be told
        // apart from this one.
        const quint64 generation = stack.presentationTransitionGeneration;
        room.windows.scheduler().schedule(
            Clock::seconds(revealAfterExpandSeconds), this, [self, held, noteID, generation] {
                // During the delay the stack may have gone, collapsed again or begun another
                // transition, or the note may have left it.
                if (!self || !held || !self->room.registry.isLive(held) ||
                    held->presentationTransitionGeneration != generation || held->isCollapsed ||
                    !held->orderedNoteIDs.contains(noteID))
                    return;
                raiseAndPeekOut(*self, *held, noteID);
            });
        return;
    }
    // When the stack is being brought over, the callback does the raising; otherwise the note is
    // raised at once where the stack stands.
    if (bubbleScreen && room.registry.stackMonitoring().bringStackToScreen(
                            stack, *bubbleScreen, [self, held, noteID] {
                                if (self && held && held->orderedNoteIDs.contains(noteID))
                                    raiseAndPeekOut(*self, *held, noteID);
                            }))
        return;
    raiseAndPeekOut(*this, stack, noteID);
}
