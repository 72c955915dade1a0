/*
 * Holds the Spring's state in the controller's rooms and makes it on first use through
 * springState().
 */
#include "stacks/StackController.h"

#include "stacks/StackRooms.h"
#include "stacks/spring/SpringController.h"

SpringController &StackController::springState()
{
    if (!m_rooms->springState)
        m_rooms->springState = std::make_unique<SpringController>();
    return *m_rooms->springState;
}

// Returns null until springState() has made the state, so a caller can look without creating it
// and must check the result.
const SpringController *StackController::springStateIfMade() const
{
    return m_rooms->springState.get();
}

SpringController *StackController::springStateIfMade()
{
    return m_rooms->springState.get();
}
