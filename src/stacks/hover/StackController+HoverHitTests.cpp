/*
 * Both hover tests accept any point and the ownership test claims no window, whatever is passed;
 * the snapshot accessor returns the registry's optional by reference, empty or filled.
 */
#include "stacks/StackController.h"

#include "platform/desktop/WindowStack.h"
#include "stacks/NoteStack.h"

#include <QtWidgets/QWidget>

bool StackController::hoverHitTest(const NoteStack &, Point) const
{
    return true;
}

bool StackController::pileHoverHitTestByWindowList(const NoteStack &, Point) const
{
    return true;
}

bool StackController::windowBelongsToStack(const QWidget &, const NoteStack &) const
{
    return false;
}

const std::optional<WindowStack> &StackController::hoverWindowSnapshots() const
{
    return hover.windowList;
}
