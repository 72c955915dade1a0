#include "stacks/StackController.h"

void StackController::addNoteToCompressedStack(const QUuid &, NoteStack &, StackGlowPanel *,
                                               const Rect &)
{}
