/*
 * Opens a note's settings popover once the note can be seen on its own. A note that is loose,
 * peeked out or the only one showing gets the popover at once. A compressed stack is decompressed
 * first, and in other cases the member is peeked out; the scheduler resumes the request when that
 * motion has landed. Each request takes a number from stackSettingsRequestGeneration, so a newer
 * request voids the waiting steps of an older one.
 */
#include "stacks/StackController.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// A decompression or a peek lands in 0.26 s; its ordering follows 0.12 s later.
constexpr double noteSettingsResumeDelay = 0.26 + 0.12;

} // namespace

bool StackController::openNoteSettings(const QUuid &noteID, QWidget *gear)
{
    requestNoteSettings(noteID, gear, ++stackSettingsRequestGeneration);
    return true;
}

void StackController::requestNoteSettings(const QUuid &noteID, QWidget *anchorView,
                                          quint64 generation)
{
    if (generation != stackSettingsRequestGeneration || !windows.hasNoteWindow(noteID))
        return;
    NoteStack *stack = stackHolding(noteID);
    if (!stack || stack->peekedOutIDs.contains(noteID)) {
        windows.openNoteContextPopover(noteID, anchorView);
        return;
    }
    const QPointer<StackController> controller(this);
    const QPointer<NoteStack> target(stack);
    // After the delay the request starts over with the same generation. If other members are
    // showing then, the note is still to be peeked out and waits again: 0.38 s twice, 0.76 s in
    // all.
    if (stack->isCompressed) {
        decompressStack(*stack, true);
        windows.scheduler().schedule(Clock::seconds(noteSettingsResumeDelay), this,
                                     [controller, target, noteID, generation] {
                                         resumeNoteSettingsAfterDecompress(controller, target,
                                                                           noteID, generation);
                                     });
        return;
    }
    // With [A, B, C], B peeked out and C without a window, this gives [A]. A is then alone in view
    // already and needs no peek.
    QList<QUuid> showing;
    std::ranges::copy_if(
        stack->orderedNoteIDs, std::back_inserter(showing), [&](const QUuid &member) {
            return !stack->peekedOutIDs.contains(member) && windows.hasNoteWindow(member);
        });
    if (showing == QList<QUuid>{noteID}) {
        windows.makeNoteWindowKeyAsShown(noteID);
        windows.openNoteContextPopover(noteID, anchorView);
        return;
    }
    raiseStackFront(*stack, true);
    // The raise may end the stack, so from here on it is reached through target only. isLive also
    // turns away a stack object that still exists but is no longer in use.
    if (!target || !isLive(target))
        return;
    peekMemberOut(noteID, *target, true);
    // If the member did not come out, the request ends without a popover.
    if (!target || !target->peekedOutIDs.contains(noteID))
        return;
    const QPointer<QWidget> window(windows.noteWindowWidget(noteID));
    windows.scheduler().schedule(Clock::seconds(noteSettingsResumeDelay), this,
                                 [controller, target, window, noteID, generation] {
                                     resumeNoteSettingsAfterPeek(controller, target, window, noteID,
                                                                 generation);
                                 });
}

void StackController::resumeNoteSettingsAfterDecompress(const QPointer<StackController> &controller,
                                                        const QPointer<NoteStack> &stack,
                                                        const QUuid &noteID, quint64 generation)
{
    if (!controller || !stack || generation != controller->stackSettingsRequestGeneration)
        return;
    // The anchor view is not kept through the delay, so the second round runs with none.
    if (controller->stackHolding(noteID) == stack && !stack->isCompressed)
        controller->requestNoteSettings(noteID, nullptr, generation);
}

void StackController::resumeNoteSettingsAfterPeek(const QPointer<StackController> &controller,
                                                  const QPointer<NoteStack> &stack,
                                                  const QPointer<QWidget> &window,
                                                  const QUuid &noteID, quint64 generation)
{
    if (!controller || !stack || !window ||
        generation != controller->stackSettingsRequestGeneration)
        return;
    // The popover is dropped if the member has changed stacks, gone back into the pile or been
    // given another window during the delay.
    if (controller->stackHolding(noteID) == stack && stack->peekedOutIDs.contains(noteID) &&
        controller->windows.noteWindowWidget(noteID) == window)
        controller->windows.openNoteContextPopover(noteID, nullptr);
}
