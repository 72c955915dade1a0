#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"

// Skeleton: the Spring's menus come next.
void StackController::appendSpringMenuItems(QMenu &, const std::optional<SpringMemberRef> &) {}

void StackController::showSpringMenu(FanBubbleView &) {}
