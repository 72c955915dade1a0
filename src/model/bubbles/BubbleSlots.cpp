#include "model/bubbles/BubbleSlots.h"

#include "model/values/ScreenLayout.h"

SpringDockLayout BubbleSlotScene::layout(const ScreenInfo &screen, Point origin,
                                         bool anchored) const
{
    SpringDockRequest request;
    request.screenFrame = screen.frame;
    request.visibleFrame = screen.visibleFrame;
    request.corner = corner;
    request.springAtTopEdge = springAtTopEdge && springAnchor;
    if (springAnchor)
        request.springAnchorOrigin = springAnchor->frame.origin;
    request.origin = origin;
    // Without a usable origin the grid starts at the corner, whatever would anchor it.
    request.anchored = anchored || !isFinite(origin);
    if (anchored)
        request.anchorPanel = springAnchor ? springAnchor : fanBubble;
    return springDockLayout(request);
}

SpringDockLayout BubbleSlotScene::anchoredLayout(const ScreenInfo &screen) const
{
    return layout(screen, {}, true);
}

QList<Point> BubbleSlotScene::occupiedOrigins(const ScreenInfo &screen) const
{
    QList<Point> all = noteBubbles;
    if (springAnchor)
        all.append(springAnchor->frame.origin);
    if (fanBubble && fanBubble->isVisible)
        all.append(fanBubble->frame.origin);
    all.append(stackBubbles);
    all.append(expandedSlots);
    return BubbleSlots::originsOnScreen(all, screen.frame);
}

QList<Point> BubbleSlotScene::reservedSpringSlots(const SpringDockLayout &layout) const
{
    return springAnchor ? BubbleSlots::reservedSpringSlots(layout, collapsedSpringEntries)
                        : QList<Point>();
}

bool BubbleSlotScene::overlapsFanBubble(Point origin, double side) const
{
    return BubbleSlots::overlapsFanBubble(origin, side, fanBubble);
}

Point BubbleSlotScene::firstFreeSlot(const ScreenInfo &screen) const
{
    const SpringDockLayout grid = anchoredLayout(screen);
    return BubbleSlots::firstFree(grid, occupiedOrigins(screen), reservedSpringSlots(grid),
                                  fanBubble);
}

Point BubbleSlotScene::nextSlotInAnchorColumn(const ScreenInfo &screen) const
{
    const SpringDockLayout grid = anchoredLayout(screen);
    return BubbleSlots::nextInAnchorColumn(grid, screen.visibleFrame, occupiedOrigins(screen),
                                           reservedSpringSlots(grid), fanBubble);
}

bool BubbleSlotScene::isSlotFree(const ScreenInfo &screen, Point origin) const
{
    return BubbleSlots::isSlotFree(origin, occupiedOrigins(screen),
                                   reservedSpringSlots(anchoredLayout(screen)), fanBubble);
}
