#include "objects/code/search/CodeBlockSearchPlacement.h"

#include <algorithm>

namespace CodeBlockSearchPlacement {

namespace {

Point placed(const Rect &noteFrame, Size panelSize, const Rect &visibleFrame)
{
    constexpr double besideNote = titleRailReach + gapBesideNote;
    double x = noteFrame.maxX() + besideNote;
    if (x + panelSize.width > visibleFrame.maxX())
        x = noteFrame.minX() - panelSize.width - besideNote;
    if (x < visibleFrame.minX())
        return {visibleFrame.midX() - panelSize.width / 2,
                visibleFrame.midY() - panelSize.height / 2};
    // Level with the note's top, kept off the screen's edges. A panel taller than the screen
    // keeps its title bar on the screen, so it can still be moved.
    double y = noteFrame.maxY() - panelSize.height;
    y = std::max(y, visibleFrame.minY() + screenMargin);
    y = std::min(y, visibleFrame.maxY() - panelSize.height - screenMargin);
    return {x, y};
}

} // namespace

std::optional<Point> originBeside(const Rect &noteFrame, Size panelSize, const Rect &visibleFrame)
{
    const Point origin = placed(noteFrame, panelSize, visibleFrame);
    if (!isFinite(origin))
        return std::nullopt;
    return origin;
}

} // namespace CodeBlockSearchPlacement
