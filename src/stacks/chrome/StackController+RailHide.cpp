/*
 * Takes the rail off screen at once, whatever hide options are passed; repositioning and the
 * anchor hand-off leave the stack untouched.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "widgets/stackrail/StackActionRailPanel.h"

void StackController::hideActionRail(NoteStack &stack, const RailHide &)
{
    if (StackActionRailPanel *rail = stack.chrome.stackActionRailPanel) {
        rail->setAlpha(0);
        rail->orderOut();
    }
}

void StackController::repositionActionRail(NoteStack &) {}
void StackController::handOffActionRailAnchor(NoteStack &, const QUuid &) {}
