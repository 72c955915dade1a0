#include "stacks/StackController.h"

void StackController::showNoteBubbleMenu(const QUuid &, StackBubbleView &) {}
