/*
 * Moves a view to a wanted frame only when the two differ after rounding, and tells the caller
 * whether it did.
 */
#include "objects/hosting/views/FloatingViewFrames.h"

#include "model/values/Geometry.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/views/FloatingViewReach.h"

namespace FloatingViewFrames {

bool follow(FloatingObjectView &view, const Rect &frame)
{
    if (FloatingObjectsShared::rectsEqualRounded(frame, floatingViewFrame(view)))
        return false;
    setFloatingViewFrame(view, frame);
    return true;
}

} // namespace FloatingViewFrames
