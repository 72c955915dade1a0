#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

void StackController::applyMemberHoverLift(NoteStack *, const std::optional<QUuid> &) {}
void StackController::setMemberTitleHover(const QUuid &, bool, bool) {}
