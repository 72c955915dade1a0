/*
 * Holds the geometry of auto-scroll, free of any sidebar state: which way a pointer scrolls the
 * list, and which row comes next.
 */
#include "library/sidebar/drag/SidebarAutoScrollRules.h"

namespace {

// How far beside the list a pointer still scrolls it.
constexpr double sidebarAutoScrollSideSlack = 40;
// How far a row may reach past the list and still count as fully visible.
constexpr double sidebarAutoScrollVisibleSlack = 1;

} // namespace

namespace SidebarAutoScrollRules {

// With a list from y 100 to 500 and an edge of 30, y up to 130 gives -1 and y from 470 gives 1.
// Points above or below the list count as well. Where the two zones overlap in a short list, the
// top wins.
int autoScrollDirection(Point point, const Rect &list, double edge)
{
    if (list.isEmpty())
        return 0;
    if (point.x < list.minX() - sidebarAutoScrollSideSlack ||
        point.x > list.maxX() + sidebarAutoScrollSideSlack)
        return 0;
    if (point.y <= list.minY() + edge)
        return -1;
    if (point.y >= list.maxY() - edge)
        return 1;
    return 0;
}

std::optional<int> autoScrollTargetIndex(int direction, const QList<std::optional<Rect>> &frames,
                                         const Rect &list)
{
    if (direction == 0 || list.height() <= 0)
        return std::nullopt;
    std::optional<int> firstVisible;
    std::optional<int> lastVisible;
    for (int i = 0; i < frames.size(); ++i) {
        const std::optional<Rect> &frame = frames[i];
        if (!frame || frame->minY() < list.minY() - sidebarAutoScrollVisibleSlack ||
            frame->maxY() > list.maxY() + sidebarAutoScrollVisibleSlack)
            continue;
        if (!firstVisible)
            firstVisible = i;
        lastVisible = i;
    }
    if (!firstVisible)
        return std::nullopt;
    // With rows 1 to 3 of six fully visible, up gives 0 and down gives 4. At either end of the
    // list there is no candidate.
    const int candidate = direction < 0 ? *firstVisible - 1 : *lastVisible + 1;
    if (candidate < 0 || candidate >= frames.size())
        return std::nullopt;
    return candidate;
}

} // namespace SidebarAutoScrollRules
