#include "stacks/peek/MemberPeeks.h"

#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/ordering/StackZOrderPass.h"
#include "stacks/peek/MemberPeeksPeers.h"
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
void offerUnlock(MemberPeeks &peeks, const QUuid &noteID)
{
    peeks.room.windows.scheduler().post(&peeks, [self = QPointer<MemberPeeks>(&peeks), noteID] {
        if (self)
            self->room.windows.askToUnlockNote(noteID);
    });
}

} // namespace

void MemberPeeks::schedulePostPeekSettle(PeekSettle settle)
{
    room.windows.scheduler().schedule(Clock::seconds(peekSettleDelay), this,
                                      [settle = std::move(settle)] { settlePeekedMember(settle); });
}

void MemberPeeks::settlePeekedMember(const PeekSettle &settle)
{
    if (!settle.peeks || !settle.window || !settle.stack)
        return;
    MemberPeeks &peeks = *settle.peeks;
    NoteStack &stack = *settle.stack;
    const QUuid &noteID = settle.noteID;
    if (peeks.room.registry.stackHolding(noteID) != &stack ||
        peeks.room.windows.noteWindowWidget(noteID) != settle.window ||
        !stack.peekedOutIDs.contains(noteID))
        return;
    peeks.room.registry.memberChrome().setNoteChromeFlag(false, noteID);
    // A member out of its pile shows its own title, not a forced one.
    peeks.room.windows.setForceTitleVisible(false, noteID);
    if (stack.presentationTransitionGeneration != settle.generation || stack.isCollapsed)
        return;
    if (peeks.room.registry.peekIfMade() &&
        peeks.room.registry.peekIfMade()->isWholeStackPeekedOut(stack))
        return;

    const StackWindowOrderingRuntime::Verdict verdict =
        StackWindowOrderingRuntime::validateTransaction(
            peeks.room.registry.stackZOrder().memberWindows(stack));
    if (verdict.isAllowed()) {
        peeks.room.windows.raiseNoteWindowInTransaction(noteID, settle.makeKey);
        peeks.room.registry.stackZOrder().applyStackZOrder(stack, false, true);
        offerUnlock(peeks, noteID);
    } else if (isPassingBlock(verdict.reason)) {
        peeks.room.registry.stackZOrder().requestStackOrderingRefresh(stack,
                                                                      stackOrderingRetryDelay);
    }
    if (settle.completion)
        settle.completion();
}
