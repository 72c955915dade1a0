#include "stacks/peek/PeekController.h"

void PeekController::reopenClosedStack(const ClosedStackSnapshot &, bool, bool, bool) {}

bool PeekController::canReopenClosedMember(const QUuid &, const ClosedStackSnapshot &) const
{
    return false;
}
