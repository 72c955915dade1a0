/*
 * Hides a stack's chrome in state as well as on screen: the reveal grace time goes to zero and the
 * suppression flag is set before the action rail, if the stack has one, is ordered out.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "widgets/stackrail/StackActionRailPanel.h"

void StackController::hideAllStackChrome() {}

void StackController::hideStackBarAndRail(NoteStack &stack)
{
    stack.chrome.barRevealGraceUntil = 0;
    stack.chrome.barRevealSuppressedUntilPointerExit = true;
    if (StackActionRailPanel *rail = stack.chrome.stackActionRailPanel)
        rail->orderOut();
}

void StackController::memberWindowMoved(const QUuid &) {}
void StackController::memberWindowMoveEnded(const QUuid &) {}
void StackController::followPileWithStripsAndEditor(NoteStack &) {}
void StackController::handOffCatchersAfterStackDrag(NoteStack &) {}
