/*
 * Lets the controller answer for the pointer environment and for application presence, through the
 * environment set in its hover state or else the system one.
 */
#include "stacks/StackController.h"

#include "stacks/hover/StackHoverEnvironment.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

StackHoverEnvironment &StackController::hoverEnvironment() const
{
    return hover.environment ? *hover.environment : StackHoverEnvironment::system();
}

void StackController::setHoverEnvironment(StackHoverEnvironment *environment)
{
    hover.environment = environment;
}

// An active application settles it; otherwise one note window on the active desktop is enough.
bool StackController::isApplicationPresent() const
{
    if (hoverEnvironment().applicationIsActive())
        return true;
    const QList<QUuid> open = windows.noteWindowIDs();
    return std::any_of(open.cbegin(), open.cend(), [this](const QUuid &noteID) {
        return windows.isNoteWindowShownOnActiveDesktop(noteID);
    });
}
