/*
 * Places a window's rectangle inside a target area by plain arithmetic, shrinking it where it is
 * larger than that area.
 */
#include "model/reminders/SurfacedWindowPlacement.h"

#include <algorithm>

namespace SurfacedWindowPlacement {

Rect onScreen(const Rect &window, const std::optional<Rect> &current, const Rect &target)
{
    const double width = std::min(window.width(), target.width());
    const double height = std::min(window.height(), target.height());
    if (current && width < current->width() && height < current->height()) {
        // The share of the free space that lies before the window: at x 300, 400 wide, on an area
        // from 0 to 1000, it is 300 / 600 = 0.5. The strict comparisons above keep both divisors
        // positive, and the clamp pulls in a window that hung over an edge.
        const double fx = std::clamp((window.minX() - current->minX()) / (current->width() - width), 0.0, 1.0);
        const double fy = std::clamp((window.minY() - current->minY()) / (current->height() - height), 0.0, 1.0);
        return Rect(target.minX() + (target.width() - width) * fx,
                    target.minY() + (target.height() - height) * fy, width, height);
    }
    return Rect(target.midX() - width / 2, target.midY() - height / 2, width, height);
}

} // namespace SurfacedWindowPlacement
