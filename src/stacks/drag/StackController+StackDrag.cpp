/*
 * Tells whether a stack has an open drag session and what a press on a title strip leads to, while
 * the calls that begin, move and end a drag do nothing here. The session held in the stack's drag
 * state is the one thing the open-drag test looks at.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

void StackController::dragStack(NoteStack &, bool, const Point &) {}
void StackController::endStackDrag(NoteStack &, const Point &) {}
bool StackController::flushFrozenDragSettle(NoteStack &stack)
{
    // The answer is only whether the stack is still live, so a caller must not go on using the
    // stack after false.
    return isLive(&stack);
}
void StackController::resetStackDragState(NoteStack &) {}
void StackController::releaseStackDragHolds(NoteStack &) {}
void StackController::finishStackDragsForQuit() {}
bool StackController::endOpenStackDrag(NoteStack &)
{
    return false;
}
bool StackController::hasOpenStackDrag(const NoteStack &stack) const
{
    return stack.drag.dragSession.has_value();
}
bool StackController::isDraggingStackOf(const QUuid &) const
{
    return false;
}
void StackController::tearDownDrag(NoteStack &stack)
{
    stack.clearPendingGeometryTransition();
    resetStackDragState(stack);
}

StackServices::TitleStripPress StackController::pressTitleStrip(const QUuid &noteID)
{
    NoteStack *stack = stackHolding(noteID);
    // A note in no stack, a peeked-out one or one without a layout frame gets its answer before
    // the repair runs, so such a press changes nothing in the stack.
    if (!stack || stack->peekedOutIDs.contains(noteID) || !m_layout.contains(noteID))
        return TitleStripPress::Window;
    // A stack the repair took apart takes no press.
    return repairStackHealthBeforePress(stack, Qt::LeftButton) ? TitleStripPress::Window
                                                               : TitleStripPress::Held;
}
void StackController::endTitleStripProbe(const QUuid &) {}
bool StackController::beginTitleStripDrag(const QUuid &, const QPointF &)
{
    return false;
}
void StackController::moveTitleStripDrag(const QUuid &, const QPointF &) {}
void StackController::endTitleStripDrag(const QUuid &, const QPointF &) {}
