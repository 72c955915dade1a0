#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

// The pile closes up where its front stands.
void StackController::relayoutPile(NoteStack &stack, const std::optional<QUuid> &, double duration,
                                   double)
{
    if (isLive(&stack))
        relayOutRemainingPile(stack, pileFrontAnchor(stack), duration);
}
