/*
 * Brings a stack's windows forward together, so that the front member never rises without its
 * pile. A raise picks one member, asks the ordering gate about the stack's own windows, raises
 * that member's window and then runs a full z-order pass to bring the others in behind it. Raises
 * of a stack's front are dropped while ordering is suppressed, and a deferred verdict turns into
 * the stack's ordering refresh.
 */
#include "stacks/ordering/StackZOrder.h"

#include "model/values/Logging.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

void StackZOrder::raiseStackFront(NoteStack &stack, bool makeKey)
{
    if (!room.registry.isLive(&stack) || isOrderingSuppressed())
        return;
    if (const std::optional<QUuid> front = stack.frontMemberID())
        raiseMemberWithPile(stack, *front, "raise", makeKey);
}

bool StackZOrder::raiseStackHolding(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return false;
    room.windows.activateApplication();
    raiseStackFront(*stack, true);
    // The raise gives the keyboard to the stack's front member, so a note peeked out beside the
    // pile has to be activated after it; done earlier, the raise would take the keyboard away
    // again.
    if (stack->peekedOutIDs.contains(noteID))
        if (QWidget *window = room.windows.noteWindowWidget(noteID))
            window->activateWindow();
    // True says only that a stack holds the note, even when the raise was dropped or deferred.
    return true;
}

void StackZOrder::raiseMemberWithPile(NoteStack &stack, const QUuid &noteID, const char *event,
                                      bool makeKey)
{
    QWidget *window = room.windows.noteWindowWidget(noteID);
    if (!window)
        return;
    const StackWindowOrderingRuntime::Verdict verdict =
        StackWindowOrderingRuntime::validateTransaction(memberWindows(stack));
    if (!verdict.isAllowed()) {
        // A sheet or a foreign child goes away again; a stale window stays gone.
        if (verdict.kind == StackWindowOrderingRuntime::Verdict::Kind::deferred)
            requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
        return;
    }
    warnEarlyRaise(stack, event);
    // Past the window's own front-order hold, which a drag keeps on its members.
    room.windows.raiseNoteWindowInTransaction(noteID, makeKey);
    // The pointer turns null if the window is destroyed during the pass, and the activation at the
    // end is then skipped.
    const QPointer<QWidget> raised(window);
    // Without the old signature the pass cannot take this for a repeat of an unchanged state and
    // skip the work right after the raise.
    stack.ordering.lastZOrderPassSignature.reset();
    applyStackZOrder(stack, false, false);
    // Ordering the pile may have handed the keyboard on; the member takes it back directly.
    if (makeKey && raised)
        raised->activateWindow();
}

void StackZOrder::warnEarlyRaise(const NoteStack &stack, const char *event)
{
    // Suppression is tested first, so only one reason is logged when both hold. An empty reason
    // means that the raise is not early.
    QString reason;
    if (isOrderingSuppressed())
        reason = QStringLiteral("space-settle");
    else if (hasFlightsOtherThanLifts(stack))
        reason = QStringLiteral("motion flights=%1 lifts=%2")
                     .arg(stack.inFlightAnimations)
                     .arg(stack.hover.memberLiftInFlight);
    if (reason.isEmpty())
        return;
    qCInfo(lcWindows).noquote() << QStringLiteral(
                                       "Stack %1 raised the front before its re-tuck could run: %2")
                                       .arg(QLatin1StringView(event), reason);
}
