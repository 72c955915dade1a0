/*
 * Gives both steps of the drop confirmation empty bodies.
 */
#include "stacks/StackController.h"

void StackController::showDropConfirmBridge(StackGlowPanel *, NoteStack &) {}

void StackController::endDropConfirmBridge(NoteStack &) {}
