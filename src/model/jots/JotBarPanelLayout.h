#pragma once

#include "model/jots/JotBarSurface.h"
#include "model/values/Geometry.h"

// The jot bar panel's geometry, in the design's screen space (y upward): a fixed width, a
// height that follows the text's lines, the open surface and the confirmation, a top edge that
// stays put while the bar grows downward, and a frame kept inside the visible screen.
namespace JotBarPanelLayout {

inline constexpr double panelWidth = 642.6;
inline constexpr double destinationRowHeight = 44.625;
inline constexpr int maxDropdownRows = 6;

struct Content
{
    bool confirmed = false;
    int lines = 1;
    JotBarSurface surface = JotBarSurface::none;
    int destinationRows = 1;
    int dropdownMaxRows = maxDropdownRows;
    int reminderOptions = 5;
    bool detectedRecurrence = false;
};

// The bar's content without the panel's margins.
double contentHeight(const Content &content);
// The content plus the room the shadow takes above and below.
double panelHeight(const Content &content);
// How many destination rows fit between the bar's top edge and the visible frame's bottom:
// 1 to 6.
int dropdownRowsThatFit(double topEdge, double visibleMinY, int lines);
// The panel frame for a new height: the top edge kept, x pulled inside the visible frame.
Rect resizedFrame(const Rect &current, double height, const Rect &visible);
// The origin for a panel whose top-left corner should be at `anchor`, inside `visible`.
Point clampedOrigin(Point anchor, Size size, const Rect &visible);

} // namespace JotBarPanelLayout
