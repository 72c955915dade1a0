#include "model/fan/FanPointerInteractionState.h"

bool FanPointerInteractionState::shouldMovePanel(bool pressStartedOnControl, double dx, double dy,
                                                 double threshold)
{
    Q_UNUSED(pressStartedOnControl) Q_UNUSED(dx) Q_UNUSED(dy) Q_UNUSED(threshold)
    return false; // placeholder
}

void FanPointerInteractionState::endPress()
{
}
