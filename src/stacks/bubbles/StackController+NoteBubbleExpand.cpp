/*
 * Both window questions answer false for every note, so the bubble menu offers "Open Note" for a
 * Spring member; expanding a bubble changes nothing.
 */
#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"

void StackController::expandNoteBubble(const QUuid &) {}
bool StackController::isNoteWindowShowing(const QUuid &) const
{
    return false;
}
bool StackController::isNoteWindowShowingOnScreen(const QUuid &,
                                                   const std::optional<ScreenInfo> &) const
{
    return false;
}
void StackController::promptUnlockAfterBubbleExpand(const QUuid &) {}
