/*
 * Gives the fan edge reveal's entry points empty bodies, so calling them changes nothing. The
 * current screen frame is reported as nullopt, which the hint pill code reads as no display
 * holding the bubble.
 */
#include "stacks/StackController.h"

// Skeleton: the fan edge reveal's state and switching come next.
void StackController::syncFanRevealWithPreferences() {}
void StackController::enableFanReveal() {}
void StackController::disableFanReveal() {}
void StackController::resetFanReveal() {}
void StackController::startFanRevealMonitoring() {}
void StackController::stopFanRevealMonitoring() {}
void StackController::fanBubbleCornerDidChange() {}
void StackController::fanRevealScreensDidChange() {}
void StackController::fanRevealCornerMoved(Point) {}
void StackController::rebuildFanRevealSpots() {}
std::optional<Rect> StackController::fanRevealCurrentScreenFrame() const { return std::nullopt; }
