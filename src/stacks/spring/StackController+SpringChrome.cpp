/*
 * Both calls leave the Spring's look unchanged, so fan and reveal code may call them freely.
 */
#include "stacks/StackController.h"

void StackController::refreshSpringChrome() {}
void StackController::applySpringColor() {}
