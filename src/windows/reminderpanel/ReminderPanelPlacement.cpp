/*
 * Places the panel in two steps: it picks a side of the note, then clamps both axes into the
 * visible frame. The side picked is written back through the reference, so successive calls with
 * the same variable stay on one side while it fits.
 */
#include "windows/reminderpanel/ReminderPanelPlacement.h"

#include <algorithm>

namespace ReminderPanelPlacement {

Rect frame(const Rect &note, const Rect &visible, double width, double height, bool &prefersLeft)
{
    const double leftX = note.minX() - width - gap;
    const double rightX = note.maxX() + gap;
    const double minX = visible.minX() + gap;
    // On a visible frame from 0 to 1000 with a width of 400, minX is 8 and maxX is 592. On a frame
    // too narrow for the panel the outer max keeps maxX from falling below minX, and the panel
    // overflows on the right.
    const double maxX = std::max(minX, visible.maxX() - width - gap);
    const bool leftFits = leftX >= minX;
    const bool rightFits = rightX <= maxX;
    bool left;
    if (prefersLeft && leftFits)
        left = true;
    else if (!prefersLeft && rightFits)
        left = false;
    else if (prefersLeft ? rightFits : leftFits)
        left = !prefersLeft;
    else
        left = (note.minX() - visible.minX()) > (visible.maxX() - note.maxX());
    prefersLeft = left;
    const double x = std::min(maxX, std::max(minX, left ? leftX : rightX));
    const double minY = visible.minY() + gap;
    const double maxY = std::max(minY, visible.maxY() - height - gap);
    // With y growing upwards, the note's top less the height is the panel's bottom edge.
    const double y = std::min(maxY, std::max(minY, note.maxY() - height));
    return Rect(x, y, width, height);
}

double maximumHeight(const Rect &visible)
{
    return std::max(visible.height() - 2 * gap, 1.0);
}

} // namespace ReminderPanelPlacement
