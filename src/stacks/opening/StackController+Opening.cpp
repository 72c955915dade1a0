#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

bool StackController::isStackBusy(const QUuid &) const
{
    return false;
}

bool StackController::isMemberResizing(const QUuid &) const
{
    return false;
}

std::optional<std::pair<QUuid, Rect>>
StackController::liveMemberFrame(const QUuid &, const std::optional<QUuid> &) const
{
    return std::nullopt;
}

void StackController::openSavedStack(const QUuid &, bool, const std::optional<QUuid> &) {}

bool StackController::openSavedStackContainingNote(const QUuid &)
{
    return false;
}

void StackController::openLibraryNote(const QUuid &) {}

void StackController::closeStack(NoteStack &) {}
