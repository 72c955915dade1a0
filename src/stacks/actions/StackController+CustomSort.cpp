/*
 * Defines the custom sort menu handler as an empty function.
 */
#include "stacks/StackController.h"

void StackController::actionToggleCustomSort(const QAction &) {}
