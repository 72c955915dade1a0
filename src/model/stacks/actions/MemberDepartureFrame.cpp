/*
 * Chooses a usable size for a departing note and fits a frame of that size to the screen. Y grows
 * upward here, so a window's top is its maxY.
 */
#include "model/stacks/actions/MemberDepartureFrame.h"

#include <algorithm>
#include <cmath>

namespace MemberDepartureFrame {

bool isUsable(Size size)
{
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 &&
           size.height > 0;
}

std::optional<Size> firstUsable(std::initializer_list<std::optional<Size>> preferred)
{
    for (const std::optional<Size> &size : preferred) {
        if (size && isUsable(*size))
            return size;
    }
    return std::nullopt;
}

Rect place(Size size, const Rect &window, const std::optional<Rect> &visible)
{
    const Rect v =
        visible.value_or(Rect(window.minX(), window.maxY() - size.height, size.width, size.height));
    const double width = std::min(size.width, v.width());
    const double height = std::min(size.height, v.height());
    // A window at x 900, 300 wide, on a visible frame from 0 to 1000 moves to 700.
    const double x = std::min(std::max(window.minX(), v.minX()), v.maxX() - width);
    // The height is already limited to the frame, so y is taken from the top edge down and a
    // shortened window keeps its top.
    const double y = std::min(std::max(window.maxY() - height, v.minY()), v.maxY() - height);
    return {x, y, width, height};
}

} // namespace MemberDepartureFrame
