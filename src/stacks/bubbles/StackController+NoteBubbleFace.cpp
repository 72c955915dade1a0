/*
 * The note bubble's view keeps whatever face it already has.
 */
#include "stacks/StackController.h"

void StackController::configureNoteBubbleView(const QUuid &) {}
