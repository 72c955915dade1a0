/*
 * Creates no mirror panels and leaves the Spring where it is for any index.
 */
#include "stacks/StackController.h"

void StackController::syncSpringMirrorPanels() {}
void StackController::moveSpringToMirror(int) {}
