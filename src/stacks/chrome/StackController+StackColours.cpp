#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

#include <QtGui/QColor>

// Skeleton: the bubble and bar colours come next.
QColor StackController::stackBubbleAccentColor(const NoteStack &) const
{
    return {};
}
QColor StackController::stackBarTintColor(const NoteStack &) const
{
    return {};
}
bool StackController::isDarkAppearance() const
{
    return false;
}
