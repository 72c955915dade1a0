/*
 * Leaves the docked bubbles' look unchanged; relayoutSpring calls it after the slides have been
 * started.
 */
#include "stacks/StackController.h"

void StackController::applyDockedLook() {}
