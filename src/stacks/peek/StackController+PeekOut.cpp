#include "stacks/StackController.h"

void StackController::requestPeek(const QUuid &, bool, std::function<void()>) {}

void StackController::peekMemberOut(const QUuid &, NoteStack &, bool, std::function<void()>) {}
