#include "objects/hosting/views/FloatingViewFrames.h"

#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingObjectsShared.h"

namespace FloatingViewFrames {

bool follow(FloatingObjectView &view, const Rect &frame)
{
    if (FloatingObjectsShared::rectsEqualRounded(frame, view.frame()))
        return false;
    view.setFrame(frame);
    return true;
}

} // namespace FloatingViewFrames
