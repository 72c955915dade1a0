#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "widgets/stackrail/StackActionRailPanel.h"

// The rail is never revealed yet, so there is nothing for it to follow, place or poll for; hiding
// only makes sure it is off screen. The rail's reveal and the bar hover poll replace these.

void StackController::hideActionRail(NoteStack &stack)
{
    if (StackActionRailPanel *rail = stack.chrome.stackActionRailPanel) {
        rail->setAlpha(0);
        rail->orderOut();
    }
}

void StackController::followPileWithRail(NoteStack &, double) {}
void StackController::syncActionRailWithPile(NoteStack &, const std::optional<Rect> &, bool) {}
void StackController::repositionActionRail(NoteStack &) {}
void StackController::startBarHoverPoll() {}
