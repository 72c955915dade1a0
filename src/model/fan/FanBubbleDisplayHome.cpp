/*
 * Remembers a panel's place as an origin plus the name and frame of its display, and carries that
 * origin along when the display turns up elsewhere. Until a display name is stored, the two
 * questions answer false and none.
 */
#include "model/fan/FanBubbleDisplayHome.h"

void FanBubbleDisplayHome::record(const Rect &panelFrame, const QList<ScreenInfo> &screens)
{
    origin = panelFrame.origin;
    // Cleared first, so a panel whose centre lies on no screen keeps no display from an earlier
    // call.
    screenNumber.reset();
    screenFrame.reset();
    const Point centre{panelFrame.midX(), panelFrame.midY()};
    for (const ScreenInfo &screen : screens) {
        if (!screen.frame.contains(centre))
            continue;
        if (!screen.name.isEmpty())
            screenNumber = screen.name;
        screenFrame = screen.frame;
        return;
    }
}

bool FanBubbleDisplayHome::screenIsMissing(const QList<ScreenInfo> &screens) const
{
    if (!screenNumber)
        return false;
    for (const ScreenInfo &screen : screens) {
        if (screen.name == *screenNumber)
            return false;
    }
    return true;
}

std::optional<Point>
FanBubbleDisplayHome::translatedOrigin(const QHash<QString, Rect> &framesByNumber)
{
    if (!screenNumber || !screenFrame || !origin)
        return std::nullopt;
    const auto current = framesByNumber.constFind(*screenNumber);
    if (current == framesByNumber.constEnd() || current->origin == screenFrame->origin)
        return std::nullopt;
    // A display moved from x 0 to 1440 takes an origin at x 100 to 1540.
    const Point moved{current->minX() + (origin->x - screenFrame->minX()),
                      current->minY() + (origin->y - screenFrame->minY())};
    origin = moved;
    // With the new frame stored, asking again with the same frames returns none.
    screenFrame = *current;
    return moved;
}
