/*
 * Brings a stack's front note forward, then has the whole stack put back in order around it.
 * Nothing moves unless the stack is live, ordering is not suppressed, the front note has a window
 * and the check on the member windows allows it. A refusal caused by a sheet or a child window
 * ends in a delayed refresh instead of a raise.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

#include "model/values/Logging.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

using StackWindowOrderingPolicy::BlockReason;

void StackController::raiseStackFront(NoteStack &stack, bool makeKey)
{
    if (!isLive(&stack) || isOrderingSuppressed())
        return;
    const std::optional<QUuid> front = stack.frontMemberID();
    QWidget *frontWindow = front ? windows.noteWindowWidget(*front) : nullptr;
    if (!frontWindow)
        return;
    const StackWindowOrderingRuntime::Verdict verdict =
        StackWindowOrderingRuntime::validateTransaction(memberWindows(stack));
    if (!verdict.isAllowed()) {
        // A sheet or a foreign child goes away again; a stale window stays gone.
        if (verdict.reason == BlockReason::sheetPresentation ||
            verdict.reason == BlockReason::transientChildPresentation)
            requestStackOrderingRefresh(stack, orderingRetryDelay);
        return;
    }
    warnEarlyRaise(stack, "raise");
    windows.raiseNoteWindowInTransaction(*front, makeKey);
    // QPointer turns null if the widget is destroyed while the pile is being ordered, so the
    // activation below cannot reach a dead window.
    const QPointer<QWidget> raised(frontWindow);
    applyStackZOrder(stack, false, false);
    // Ordering the pile may have handed the keyboard on; the front takes it back directly.
    if (makeKey && raised)
        raised->activateWindow();
}

// Only logs: the caller goes on with the raise whatever is found. Suppression is named ahead of
// motion when both hold.
void StackController::warnEarlyRaise(const NoteStack &stack, const char *event)
{
    QString reason;
    if (isOrderingSuppressed())
        reason = QStringLiteral("space-settle");
    else if (hasFlightsOtherThanLifts(stack))
        reason = QStringLiteral("motion flights=%1 lifts=%2")
                     .arg(stack.inFlightAnimations)
                     .arg(stack.hover.memberLiftInFlight);
    if (reason.isEmpty())
        return;
    qCInfo(lcWindows).noquote()
        << QStringLiteral("Stack %1 raised the front before its re-tuck could run: %2")
               .arg(QLatin1StringView(event), reason);
}
