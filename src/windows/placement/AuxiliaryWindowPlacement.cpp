/*
 * Chooses a screen for a window and a frame on it, working only on the values passed in.
 */
#include "windows/placement/AuxiliaryWindowPlacement.h"

#include "windows/placement/CurrentScreens.h"

#include <algorithm>

namespace AuxiliaryWindowPlacement {

std::optional<Rect> frameOnScreen(const Rect &window, const ScreenInfo &screen)
{
    if (screen.frame.contains(Point{window.midX(), window.midY()}))
        return std::nullopt;
    const Rect &visible = screen.visibleFrame;
    // A window of 1200 by 700 on a visible area of 1000 by 800 becomes 1000 by 700, centred.
    const double width = std::min(window.width(), visible.width());
    const double height = std::min(window.height(), visible.height());
    return Rect(visible.midX() - width / 2, visible.midY() - height / 2, width, height);
}

std::optional<qsizetype> nearestScreenIndex(const QList<ScreenInfo> &screens, Point point)
{
    std::optional<qsizetype> nearest;
    double nearestDistance = 0;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const Rect &visible = screens.at(i).visibleFrame;
        // Clamping gives the area's closest point, so the offset is 0 within its span. Offsets of
        // 30 and 40 give 2500; the square root isn't needed for comparing.
        const double dx = std::clamp(point.x, visible.minX(), visible.maxX()) - point.x;
        const double dy = std::clamp(point.y, visible.minY(), visible.maxY()) - point.y;
        const double distance = dx * dx + dy * dy;
        // The strict comparison keeps the earlier screen on a tie.
        if (!nearest || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace AuxiliaryWindowPlacement
