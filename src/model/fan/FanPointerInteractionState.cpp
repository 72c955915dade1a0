/*
 * Settles a press's owner on its first drag change and keeps it until endPress; before the panel
 * moves, ownership can still pass from the panel to a control, but not back.
 */
#include "model/fan/FanPointerInteractionState.h"

#include <cmath>

bool FanPointerInteractionState::shouldMovePanel(bool pressStartedOnControl, double dx, double dy,
                                                 double threshold)
{
    if (!panelOwnsPress)
        panelOwnsPress = hoveredControls.isEmpty() && !pressStartedOnControl;
    if (!hasMovedPanel && !hoveredControls.isEmpty())
        panelOwnsPress = false;
    if (!*panelOwnsPress)
        return false;
    if (std::hypot(dx, dy) < threshold)
        return false;
    hasMovedPanel = true;
    return true;
}

void FanPointerInteractionState::endPress()
{
    panelOwnsPress.reset();
    hasMovedPanel = false;
}
