/*
 * Brings a note into view and then opens its settings popover. A request on a compressed stack
 * decompresses it first, and one on a buried member peeks it out; both continue in a delayed
 * callback that carries the request's generation. After a decompression the whole request runs
 * again and may still need a peek, while after a peek the popover opens directly. Both callbacks
 * compare their generation with the shared counter, so a newer press silently ends an older chain.
 */
#include "stacks/members/MemberMoves.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// A decompression or a peek lands in 0.26 s; its ordering follows 0.12 s later.
constexpr double noteSettingsResumeDelay = 0.26 + 0.12;

} // namespace

bool MemberMoves::openNoteSettings(const QUuid &noteID, QWidget *gear)
{
    // Incremented before the call, so this request carries the newest number and a callback still
    // pending from an earlier press no longer matches.
    requestNoteSettings(noteID, gear, ++stackSettingsRequestGeneration);
    return true;
}

void MemberMoves::requestNoteSettings(const QUuid &noteID, QWidget *anchorView, quint64 generation)
{
    if (generation != stackSettingsRequestGeneration || !room.windows.hasNoteWindow(noteID))
        return;
    NoteStack *stack = room.registry.stackHolding(noteID);
    // A loose note or one already peeked out needs no flight, so the popover opens at once on its
    // anchor.
    if (!stack || stack->peekedOutIDs.contains(noteID)) {
        room.windows.openNoteContextPopover(noteID, anchorView);
        return;
    }
    // The callbacks run after a delay in which either object may be deleted, so they hold guarded
    // pointers instead of references.
    const QPointer<MemberMoves> controller(this);
    const QPointer<NoteStack> target(stack);
    if (stack->isCompressed) {
        room.registry.stackCompression().decompressStack(*stack, true);
        // The anchor widget is not captured; the resumed request passes null in its place.
        room.windows.scheduler().schedule(Clock::seconds(noteSettingsResumeDelay), this,
                                          [controller, target, noteID, generation] {
                                              resumeNoteSettingsAfterDecompress(controller, target,
                                                                                noteID, generation);
                                          });
        return;
    }
    QList<QUuid> showing;
    std::ranges::copy_if(
        stack->orderedNoteIDs, std::back_inserter(showing), [&](const QUuid &member) {
            return !stack->peekedOutIDs.contains(member) && room.windows.hasNoteWindow(member);
        });
    // With members A, B and C, of which B and C are peeked out, a request for A finds only A
    // showing: there is no pile to peek it out of.
    if (showing == QList<QUuid>{noteID}) {
        room.windows.makeNoteWindowKeyAsShown(noteID);
        room.windows.openNoteContextPopover(noteID, anchorView);
        return;
    }
    room.registry.stackZOrder().raiseStackFront(*stack, true);
    // The raise runs code of other features, so the stack is checked again through the guarded
    // pointer before it is dereferenced.
    if (!target || !room.registry.isLive(target))
        return;
    room.registry.memberPeeks().peekMemberOut(noteID, *target, true);
    // If the peek did not take place, the request ends here without a popover.
    if (!target || !target->peekedOutIDs.contains(noteID))
        return;
    // Remembered so that a window replaced during the wait is not taken for the one that was
    // peeked out.
    const QPointer<QWidget> window(room.windows.noteWindowWidget(noteID));
    room.windows.scheduler().schedule(Clock::seconds(noteSettingsResumeDelay), this,
                                      [controller, target, window, noteID, generation] {
                                          resumeNoteSettingsAfterPeek(controller, target, window,
                                                                      noteID, generation);
                                      });
}

void MemberMoves::resumeNoteSettingsAfterDecompress(const QPointer<MemberMoves> &controller,
                                                    const QPointer<NoteStack> &stack,
                                                    const QUuid &noteID, quint64 generation)
{
    if (!controller || !stack || generation != controller->stackSettingsRequestGeneration)
        return;
    // A stack that is still compressed, or compressed again, ends the chain here; otherwise the
    // request would decompress it anew every 0.38 s.
    if (controller->room.registry.stackHolding(noteID) == stack && !stack->isCompressed)
        controller->requestNoteSettings(noteID, nullptr, generation);
}

void MemberMoves::resumeNoteSettingsAfterPeek(const QPointer<MemberMoves> &controller,
                                              const QPointer<NoteStack> &stack,
                                              const QPointer<QWidget> &window, const QUuid &noteID,
                                              quint64 generation)
{
    if (!controller || !stack || !window ||
        generation != controller->stackSettingsRequestGeneration)
        return;
    if (controller->room.registry.stackHolding(noteID) == stack &&
        stack->peekedOutIDs.contains(noteID) &&
        controller->room.windows.noteWindowWidget(noteID) == window)
        controller->room.windows.openNoteContextPopover(noteID, nullptr);
}
