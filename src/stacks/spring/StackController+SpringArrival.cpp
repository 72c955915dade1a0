/*
 * Arrival pulses and flourishes can be queued, scheduled or cancelled here without effect, and the
 * pointer is reported as not over the Spring.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"

void StackController::queueArrivalPulse(const SpringMemberRef &) {}
void StackController::scheduleArrivalPulse(int, double) {}
void StackController::scheduleArrivalFlourish(double) {}
void StackController::cancelArrivalFlourish() {}
void StackController::startCollapsedSpringFlourish() {}
bool StackController::isPointerOverSpring() const { return false; }
