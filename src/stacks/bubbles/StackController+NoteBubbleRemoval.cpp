/*
 * Removing a note's bubble or releasing its expanded slot leaves the registry as it is.
 */
#include "stacks/StackController.h"

void StackController::removeNoteBubble(const QUuid &, bool, bool) {}
void StackController::releaseExpandedBubbleSlot(const QUuid &) {}
