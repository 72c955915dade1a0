/*
 * Accepts a member to remove and leaves the Spring's member list unchanged.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"

void StackController::removeSpringMember(const SpringMemberRef &) {}
