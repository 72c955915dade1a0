/*
 * Reports that there are no free bubbles and no candidates for a Spring; the calls that gather
 * bubbles or form a Spring from them leave everything in place.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"

QList<SpringMemberRef> StackController::springFormationCandidates() const { return {}; }
bool StackController::hasFreeBubbles() const { return false; }
void StackController::gatherFreeBubblesIntoSpring() {}
void StackController::formSpringFromFreeBubbles(bool) {}
void StackController::formSpringWithFanFromFreeBubbles(bool) {}
void StackController::runSpringAutoFormation() {}
