/*
 * Computes a menu's top-left corner; y grows upward, so the height is added.
 */
#include "model/fan/FanMenuPlacement.h"

namespace FanMenuPlacement {

Point topLeftAbove(const Rect &anchor, const Size &menu)
{
    return {anchor.midX() - 0.5 * menu.width, anchor.maxY() + anchorGap + menu.height};
}

} // namespace FanMenuPlacement
