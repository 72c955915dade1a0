/*
 * Gives the controller's bar hover poll empty bodies: nothing is scheduled, and no stack is
 * eligible for hover chrome.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"

void StackController::startBarHoverPoll() {}
void StackController::scheduleBarHoverPollRevival(double) {}

bool StackController::isHoverChromeEligible(const NoteStack &) const
{
    return false;
}

void StackController::barHoverPollTick() {}
void StackController::scheduleBarHoverPollTick(double) {}
