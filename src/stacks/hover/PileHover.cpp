#include "stacks/hover/PileHover.h"

#include "stacks/hover/StackHoverEnvironment.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

PileHover::PileHover(StackRegistry &registry) : StackRoom(registry) {}

StackHoverEnvironment &PileHover::hoverEnvironment() const
{
    return hover.environment ? *hover.environment : StackHoverEnvironment::system();
}

void PileHover::setHoverEnvironment(StackHoverEnvironment *environment)
{
    hover.environment = environment;
}

bool PileHover::isApplicationPresent() const
{
    if (hoverEnvironment().applicationIsActive())
        return true;
    const QList<QUuid> open = windows.noteWindowIDs();
    return std::any_of(open.cbegin(), open.cend(), [this](const QUuid &noteID) {
        return windows.isNoteWindowShownOnActiveDesktop(noteID);
    });
}
