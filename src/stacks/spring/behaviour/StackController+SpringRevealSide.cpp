#include "stacks/StackController.h"

// Skeleton: the side switch comes next.
void StackController::actionMoveSpringRevealSide() {}
void StackController::moveSpringRevealCorner(Point) {}
