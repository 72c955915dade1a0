/*
 * Answers each transition request with true and does not run the closure.
 */
#include "stacks/StackController.h"

bool StackController::runGeometryTransition(NoteStack &, const QString &, std::function<void()>)
{
    return true;
}
