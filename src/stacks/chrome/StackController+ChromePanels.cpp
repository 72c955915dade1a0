#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// Skeleton: the chrome panels' upkeep comes next.
void StackController::removeHandleStrip(NoteStack &) {}
void StackController::removeMemberStrips(NoteStack &) {}
void StackController::ensureActionRailPanel(NoteStack &) {}
void StackController::discardActionRail(NoteStack &) {}
void StackController::applyChromeSpacesBehaviour(NoteStack &) {}
void StackController::beginDecompressionCatcherHandoff(NoteStack &) {}
void StackController::cancelDecompressionCatcherHandoff(NoteStack &) {}
void StackController::finishDecompressionCatcherHandoff(NoteStack &) {}
bool StackController::confirmHandleStripPress(NoteStack &, Point)
{
    return false;
}
void StackController::syncMemberStripFrame(const QUuid &, NoteStack &) {}
