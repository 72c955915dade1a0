/*
 * Adds up the bar's height from its text lines and open surface, then places the panel. Because y
 * points upward, a frame's top edge is its maxY and its origin lies one height below, so growing
 * the bar moves the origin down.
 */
#include "model/jots/JotBarPanelLayout.h"

#include <algorithm>
#include <cmath>

namespace JotBarPanelLayout {

namespace {

constexpr double marginAbove = 35.7;
constexpr double marginBelow = 39.27;

double linesBase(int lines)
{
    // Zero or fewer lines are sized as one, and more than three as three.
    return lines <= 1 ? 62.475 : lines == 2 ? 83.895 : 105.315;
}

double dropdownReserve(int lines)
{
    return lines <= 1 ? 181.1775 : lines == 2 ? 202.5975 : 224.0175;
}

} // namespace

double contentHeight(const Content &content)
{
    // The confirmation has one fixed height, whatever the lines and surface say.
    if (content.confirmed)
        return 49.98;
    const double base = linesBase(content.lines);
    switch (content.surface) {
    case JotBarSurface::none:
        return base + 39.27;
    case JotBarSurface::destination:
        // Rows beyond dropdownMaxRows add no height: 9 rows with a maximum of 6 take 6 * 44.625 =
        // 267.75.
        return base +
               std::min(content.destinationRows, content.dropdownMaxRows) * destinationRowHeight +
               17.85 + 25.8825;
    case JotBarSurface::reminder:
        return base + content.reminderOptions * 41.055 + 7.14 + 14.28;
    case JotBarSurface::customReminder:
        return base + 364.14;
    case JotBarSurface::reminderConfirm:
        return base + (content.detectedRecurrence ? 141.015 : 128.52);
    }
    return base;
}

double panelHeight(const Content &content)
{
    return contentHeight(content) + marginAbove + marginBelow;
}

int dropdownRowsThatFit(double topEdge, double visibleMinY, int lines)
{
    // With the top at 600, the visible bottom at 300 and one line, 118.8225 points remain, or 2.66
    // rows, so 2 fit.
    const double room = (topEdge - visibleMinY - dropdownReserve(lines)) / destinationRowHeight;
    // Converting a NaN or infinite value to int is undefined, so this must come before the cast.
    if (!std::isfinite(room))
        return 1;
    return std::clamp(int(std::floor(room)), 1, maxDropdownRows);
}

Rect resizedFrame(const Rect &current, double height, const Rect &visible)
{
    // If the visible frame is narrower than the panel, the left edge wins and the panel overhangs
    // on the right.
    const double x = std::min(std::max(current.x(), visible.minX()),
                              std::max(visible.minX(), visible.maxX() - panelWidth));
    return Rect(x, current.maxY() - height, panelWidth, height);
}

Point clampedOrigin(Point anchor, Size size, const Rect &visible)
{
    const double x = std::min(std::max(visible.minX(), anchor.x),
                              std::max(visible.minX(), visible.maxX() - size.width));
    // Raises the top until the bottom edge is inside. The limit to maxY is applied last, so a
    // panel taller than the frame keeps its top visible and overhangs below.
    const double top = std::max(anchor.y, visible.minY() + size.height);
    return {x, std::min(visible.maxY(), top) - size.height};
}

} // namespace JotBarPanelLayout
