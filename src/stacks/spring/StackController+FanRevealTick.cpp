/*
 * Gives the reveal tick, the hover switch and the fan's moves between spots and pill empty bodies,
 * so a pill's accessibility press ends in revealFanAtSpot without effect.
 */
#include "stacks/StackController.h"

// Skeleton: the reveal tick comes next.
void StackController::fanRevealTick() {}
void StackController::setFanRevealedByHover(bool) {}
void StackController::revealFanAtSpot(const SpringRevealSpot &) {}
void StackController::moveRevealedFanToSpot(const SpringRevealSpot &) {}
void StackController::finishFanHandOffToPill(quint64) {}
