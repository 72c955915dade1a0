#pragma once

#include "model/stacks/SpringDockLayout.h"

#include <QtCore/QList>
#include <optional>

struct ScreenInfo;

// What already stands on the bubble grid, as the stack controller sees it at one moment, and
// the slot searches over it: where a note or stack collapsing to a bubble goes, whether a
// place is free, and each screen's slot layout. Screen points, y upwards; an origin is a
// bubble's bottom-left corner. Origins that are not finite count as none.
struct BubbleSlotScene
{
    // Every note bubble, shown or not: its remembered origin, else its panel's frame origin.
    QList<Point> noteBubbles;
    // A formed Spring's anchor panel.
    std::optional<BubblePanelSnapshot> springAnchor;
    std::optional<BubblePanelSnapshot> fanBubble;
    // The bubbles of collapsed stacks whose panels show.
    QList<Point> stackBubbles;
    // Where expanded notes' bubbles stood; those places stay theirs.
    QList<Point> expandedSlots;
    // While a formed Spring is collapsed, its column's entries (fan bubble and docked members).
    int collapsedSpringEntries = 0;
    // The Spring stands at the top edge of its screen: its slots form one row.
    bool springAtTopEdge = false;
    FanBubbleCorner corner = FanBubbleCorner::BottomLeft;

    // The grid of `screen`: from the Spring's anchor (else the fan bubble) or the corner when
    // `anchored`, else one step above `origin`; a non-finite `origin` gives the corner.
    SpringDockLayout layout(const ScreenInfo &screen, Point origin, bool anchored) const;
    SpringDockLayout anchoredLayout(const ScreenInfo &screen) const;
    // The origins whose bubble centre lies in the screen's full frame: note bubbles, the
    // Spring's anchor, the shown fan bubble, shown stack bubbles, then expanded notes' places.
    QList<Point> occupiedOrigins(const ScreenInfo &screen) const;
    QList<Point> reservedSpringSlots(const SpringDockLayout &layout) const;
    bool overlapsFanBubble(Point origin, double side) const;
    Point firstFreeSlot(const ScreenInfo &screen) const;
    Point nextSlotInAnchorColumn(const ScreenInfo &screen) const;
    bool isSlotFree(const ScreenInfo &screen, Point origin) const;
};
