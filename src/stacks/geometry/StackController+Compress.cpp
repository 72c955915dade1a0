/*
 * Gives the controller's compress, expand, refit and recall calls empty bodies, which change
 * nothing.
 */
#include "stacks/StackController.h"

void StackController::compressStack(NoteStack &, bool) {}

void StackController::decompressStack(NoteStack &, bool) {}

void StackController::refitCompressedStack(const QUuid &, NoteStack &, const Rect &) {}

void StackController::recallPeekedNotes(NoteStack &) {}
