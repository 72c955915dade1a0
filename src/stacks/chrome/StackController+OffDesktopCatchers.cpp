/*
 * Gives an empty catcher list and false for every stack, whatever its state.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

#include <QtWidgets/QWidget>

QList<QWidget *> StackController::offSpaceCatchers(const NoteStack &) const
{
    return {};
}

bool StackController::representOffSpaceCatchers(NoteStack &)
{
    return false;
}
