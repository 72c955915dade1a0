/*
 * Fades a note's window out and leaves its bubble in place of it, by one of two runs. A tuck only
 * orders the window out, while a collapse closes it and deletes the note if it is blank. Each run
 * stores a generation for its note, and the fade's end acts only while that number is still the
 * stored one, so a newer run or a cancel silences the older end. With reduced motion both runs
 * skip the fade and finish at once.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/BubbleWindowFade.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

constexpr double tuckSeconds = 0.16;
constexpr double closeFadeSeconds = 0.16;

// The window goes as the user's close takes it: a note left blank goes to Recently Deleted.
void closeWindowIntoBubble(StackWindowServices &windows, const QUuid &noteID)
{
    windows.prepareNoteForClose(noteID);
    // The delete is tried only for a blank note; a note with content, or one whose delete is
    // turned down, has its window closed instead.
    if (!windows.isNoteBlankForClose(noteID) || !windows.deleteNoteOnClose(noteID))
        windows.closeNoteNow(noteID);
}

} // namespace

void StackBubbles::tuckNoteWindowIntoBubble(const QUuid &noteID, QWidget &window, bool animated)
{
    // Raised before the unanimated path too, so that a fade still running for this note goes
    // stale. If the first tuck stored 1 and a second stores 2, the first end compares 2 with 1 and
    // returns.
    const quint64 generation = ++room.bubbles.bubbleTuckGenerations[noteID];
    if (!animated || room.flights.reduceMotion()) {
        room.bubbles.pendingBubbleTuckNoteIDs.remove(noteID);
        room.windows.orderNoteWindowOut(noteID);
        presentLooseBubble(noteID);
        return;
    }
    // The mark tells cancelBubbleTuck that there is a fade to undo.
    room.bubbles.pendingBubbleTuckNoteIDs.insert(noteID);
    const QPointer<StackBubbles> self(this);
    // Window and controller can both be destroyed before the fade ends, so the callbacks hold
    // guarded pointers, not references.
    const QPointer<QWidget> held(&window);
    const auto isCurrent = [self, noteID, generation] {
        return self && self->room.bubbles.bubbleTuckGenerations.value(noteID) == generation;
    };
    BubbleWindowFade::fadeOut(
        room.registry, *this, window, tuckSeconds, QEasingCurve::InOutQuad, isCurrent,
        [self, held, noteID, isCurrent] {
            if (!isCurrent())
                return;
            const bool wasPending = self->room.bubbles.pendingBubbleTuckNoteIDs.remove(noteID);
            // If the bubble was taken away during the fade, the window is not ordered out, as
            // nothing would stand for the note; it only gets its opacity back.
            if (wasPending && self->room.bubbles.noteBubblePanels.value(noteID)) {
                self->room.windows.orderNoteWindowOut(noteID);
                self->presentLooseBubble(noteID);
            }
            // Whole again for when it is next shown.
            if (held)
                self->room.windows.setWindowAlpha(*held, 1);
        });
}

bool StackBubbles::cancelBubbleTuck(const QUuid &noteID)
{
    // Counted up even when no tuck is pending; the result is true only when one was.
    ++room.bubbles.bubbleTuckGenerations[noteID];
    if (!room.bubbles.pendingBubbleTuckNoteIDs.remove(noteID))
        return false;
    room.windows.makeNoteWindowOpaque(noteID);
    return true;
}

void StackBubbles::fadeNoteWindowIntoBubble(const QUuid &noteID, QWidget &window)
{
    if (room.flights.reduceMotion()) {
        finishNoteCollapseToBubble(noteID, window);
        return;
    }
    const qint64 generation = room.registry.nextCloseFadeGeneration();
    // Replaces the entry of an earlier close fade of the same note, whose end then no longer
    // matches.
    room.registry.closeFadeRuns().insert(noteID, generation);
    const QPointer<StackBubbles> self(this);
    const QPointer<QWidget> held(&window);
    const auto isCurrent = [self, noteID, generation] {
        return self && self->room.registry.closeFadeRuns().value(noteID, -1) == generation;
    };
    BubbleWindowFade::fadeOut(
        room.registry, *this, window, closeFadeSeconds, QEasingCurve::InOutQuad, isCurrent,
        [self, held, noteID, isCurrent] {
            if (!isCurrent())
                return;
            // Ended either way, the window gone too: the entry would claim a
            // fade that no longer runs.
            self->room.registry.closeFadeRuns().remove(noteID);
            if (!held)
                return;
            // A window that was replaced, or a note that left the Spring or
            // joined a stack, is not closed: it only comes back whole.
            if (self->room.windows.noteWindowWidget(noteID) == held &&
                self->room.registry.springDock().isSpringMember(SpringMemberRef::note(noteID)) &&
                !self->room.registry.stackHolding(noteID))
                self->finishNoteCollapseToBubble(noteID, *held);
            else
                self->room.windows.setWindowAlpha(*held, 1);
        });
}

void StackBubbles::finishNoteCollapseToBubble(const QUuid &noteID, QWidget &window)
{
    // Closing may destroy the window, so the reference is not used after that call.
    const QPointer<QWidget> held(&window);
    closeWindowIntoBubble(room.windows, noteID);
    if (held)
        room.windows.setWindowAlpha(*held, 1);
    // Closing a blank note deletes it, and its bubble goes with it.
    if (!room.windows.store().noteByID(noteID)) {
        removeNoteBubble(noteID, true, true);
        return;
    }
    // The bubble is presented first, because configureNoteBubbleView does nothing for a note
    // without a panel.
    presentLooseBubble(noteID);
    configureNoteBubbleView(noteID);
    room.registry.announceForAccessibility(tr("Note collapsed to bubble"), noteID);
}

bool StackBubbles::cancelNoteCloseFade(const QUuid &noteID)
{
    // Read before the cancel, which may drop the entry.
    const bool running = room.registry.closeFadeRuns().contains(noteID);
    room.registry.memberMoves().cancelCloseFade(noteID);
    return running;
}
