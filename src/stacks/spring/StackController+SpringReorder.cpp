/*
 * Reports that no docked member can be reordered, so the reorder, snap and finish calls have empty
 * bodies. The nearest slot is given as 0 whatever index, layout or point is passed.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"

// Skeleton: reordering docked bubbles comes next.
bool StackController::canReorderDockedMember(const std::optional<SpringMemberRef> &) const
{
    return false;
}

void StackController::reorderDockedMember(const SpringMemberRef &, Point) {}

void StackController::snapDockedMemberHome(const std::optional<SpringMemberRef> &) {}

int StackController::nearestDockedSlotIndex(int, const SpringDockLayout &, Point) const
{
    return 0;
}

void StackController::finishSpringReorder() {}
