#include "stacks/StackController.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/peek/PeekController.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

using StackWindowOrderingPolicy::BlockReason;

// A sheet or a foreign child window goes away again; a stale window stays gone.
bool isPassingBlock(const std::optional<BlockReason> &reason)
{
    return reason == BlockReason::sheetPresentation ||
           reason == BlockReason::transientChildPresentation;
}

// Asked on a later turn, once the settle is done; the window manager asks the owner at most
// once while an ask of the note is open.
void offerUnlock(StackController &controller, const QUuid &noteID)
{
    controller.windows.scheduler().post(&controller,
                                        [self = QPointer<StackController>(&controller), noteID] {
                                            if (self)
                                                self->windows.askToUnlockNote(noteID);
                                        });
}

} // namespace

void StackController::schedulePostPeekSettle(PeekSettle settle)
{
    windows.scheduler().schedule(Clock::seconds(peekSettleDelay), this,
                                 [settle = std::move(settle)] { settlePeekedMember(settle); });
}

void StackController::settlePeekedMember(const PeekSettle &settle)
{
    if (!settle.controller || !settle.window || !settle.stack)
        return;
    StackController &controller = *settle.controller;
    NoteStack &stack = *settle.stack;
    const QUuid &noteID = settle.noteID;
    if (controller.stackHolding(noteID) != &stack ||
        controller.windows.noteWindowWidget(noteID) != settle.window ||
        !stack.peekedOutIDs.contains(noteID))
        return;
    controller.setNoteChromeFlag(false, noteID);
    // A member out of its pile shows its own title, not a forced one.
    controller.windows.setForceTitleVisible(false, noteID);
    if (stack.presentationTransitionGeneration != settle.generation || stack.isCollapsed)
        return;
    if (controller.peekIfMade() && controller.peekIfMade()->isWholeStackPeekedOut(stack))
        return;

    const StackWindowOrderingRuntime::Verdict verdict =
        StackWindowOrderingRuntime::validateTransaction(controller.memberWindows(stack));
    if (verdict.isAllowed()) {
        controller.windows.raiseNoteWindowInTransaction(noteID, settle.makeKey);
        controller.applyStackZOrder(stack, false, true);
        offerUnlock(controller, noteID);
    } else if (isPassingBlock(verdict.reason)) {
        controller.requestStackOrderingRefresh(stack, orderingRetryDelay);
    }
    if (settle.completion)
        settle.completion();
}
