#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"

// Skeleton: the pile geometry queries come next.
std::optional<Rect> StackController::memberFrame(const QUuid &, bool) const
{
    return std::nullopt;
}
std::optional<ScreenInfo> StackController::screenForStack(const NoteStack &) const
{
    return std::nullopt;
}
bool StackController::pointerOnStackChrome(const NoteStack &, Point) const
{
    return false;
}
std::optional<Rect> StackController::pileHoverRect(const NoteStack &) const
{
    return std::nullopt;
}
Rect StackController::peekChipZone(const QUuid &) const
{
    return {};
}
