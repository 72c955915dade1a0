#include "stacks/StackController.h"

#include "stacks/spring/SpringController.h"

SpringController &StackController::springState()
{
    if (!m_springState)
        m_springState = std::make_unique<SpringController>();
    return *m_springState;
}
