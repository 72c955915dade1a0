/*
 * Takes the signal that the Spring is full and gives no visible response.
 */
#include "stacks/StackController.h"

void StackController::signalSpringFull() {}
