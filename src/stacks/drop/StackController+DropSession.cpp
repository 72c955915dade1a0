/*
 * Clears dropSession when a session ends; updating and finishing leave it alone.
 */
#include "stacks/StackController.h"

void StackController::updateDropSession(const QUuid &) {}

void StackController::finishDropSession(const QUuid &) {}

void StackController::endDropSession()
{
    dropSession.reset();
}
