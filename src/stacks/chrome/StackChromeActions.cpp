/*
 * Carries out shared chrome actions by passing them to the controller's features, adding the
 * checks a caller would otherwise repeat. Recall is the one that may finish later, so it holds
 * everything it needs weakly; the rest act before they return.
 */
#include "stacks/chrome/StackChromeActions.h"

#include "model/stacks/StackDragSession.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/PileHover.h"
#include "stacks/peek/PeekController.h"

#include <QtCore/QPointer>
#include <algorithm>

namespace StackChromeActions {

void recallPeekedNotes(StackController &stacks, NoteStack &stack, QObject &requester)
{
    // Runs again on each retry, because the retry calls this whole function.
    if (!stacks.isLive(&stack))
        return;
    // The put-off step asks the guard again when it runs, so a new block puts it off again.
    const QPointer<StackController> controller(&stacks);
    const QPointer<NoteStack> target(&stack);
    const QPointer<QObject> guard(&requester);
    const auto retry = [controller, target, guard] {
        if (controller && target && guard)
            recallPeekedNotes(*controller, *target, *guard);
    };
    // True means the recall may go ahead now; otherwise it is left to `retry`, which does nothing
    // if the controller, stack or requester has gone.
    if (stacks.geometryGuard().runGeometryTransition(stack, QStringLiteral("recall-peeks"), retry))
        stacks.stackCompression().recallPeekedNotes(stack);
}

void toggleWholeStackPeek(StackRegistry &stacks, NoteStack &stack)
{
    stacks.peek().hideWholeStack(stack, true);
}

void followStackDrag(NoteStack &stack, Point pointer)
{
    // Only the session's pointer position is updated; no window is moved here.
    if (stack.drag.dragSession)
        stack.drag.dragSession->currentMouse = pointer;
}

void beginDragProbe(StackController &stacks)
{
    stacks.pileHover().clearMemberHoverLift(true, false, true);
    // Each count added here needs one endDragProbe call to take it back.
    ++stacks.stackDrag().manualStackDragProbeCount;
}

void endDragProbe(StackController &stacks)
{
    stacks.stackDrag().endManualDragProbe();
}

} // namespace StackChromeActions
