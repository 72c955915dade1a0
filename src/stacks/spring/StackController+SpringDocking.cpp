/*
 * Answers false to a request to dock a bubble, whatever member or slot is given, and moves no
 * bubble for the other two calls.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"

bool StackController::dockBubbleInSpring(const SpringMemberRef &, qsizetype, bool,
                                         SpringDockPlacement)
{
    return false;
}
void StackController::dockCollapsedBubbleInSpring(const SpringMemberRef &, double) {}
void StackController::redockSpringMemberBubble(const SpringMemberRef &) {}
