/*
 * Expanding a live, collapsed stack clears its flag, shows it through the peek and schedules a
 * save.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "model/values/ScreenLayout.h"
#include "stacks/peek/PeekController.h"

// Skeleton: the expand comes next.
void StackController::expandStack(NoteStack &stack, bool, bool activateApp,
                                  const ScreenInfo *)
{
    if (!isLive(&stack) || !stack.isCollapsed)
        return;
    stack.isCollapsed = false;
    // The argument is inverted: activateApp true passes false.
    peek().showLiveStack(stack, !activateApp);
    scheduleStackPersistence();
}
