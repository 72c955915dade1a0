/*
 * Accepts a request to dissolve the Spring and leaves its state as it was, whichever flag is
 * passed.
 */
#include "stacks/StackController.h"

void StackController::dissolveSpring(bool) {}
