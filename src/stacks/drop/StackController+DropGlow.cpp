/*
 * Accepts the drop glow's two updates and changes nothing.
 */
#include "stacks/StackController.h"

void StackController::presentDropIntent(StackDropSession &) {}

void StackController::setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &) {}
