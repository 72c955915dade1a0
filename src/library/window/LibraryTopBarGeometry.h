#pragma once

#include "library/toolbar/LibraryToolbarLayout.h"
#include "model/values/Geometry.h"

#include <optional>
#include <span>

// Where the parts of the library's top bar go, worked out on every top-bar pass: the title label
// between the sidebar and the toolbar controls, the height of the bar's band (which the content
// keeps clear of) and the sidebar's drag band. Everything is in the top bar's own coordinates:
// points, origin at its top-left corner, y downward; it spans the window's width.
namespace LibraryTopBarGeometry {

inline constexpr double titleLabelX = 308; // left edge of the title label
inline constexpr double titleLabelTop = 7; // from the top of the bar
inline constexpr double titleLabelHeight = 42;
inline constexpr double sidebarDragWidth = 280; // also: controls left of this are not counted

// The left edge of the leftmost toolbar control, from the rects of the controls that are shown
// (see LibraryToolbarItemRects). A control counts when it is wider than 8 and narrower than 360,
// taller than 8, overlaps the bar of `barSize` and starts right of x 280. The largest finite
// number when none counts.
double leadingToolbarItemX(std::span<const Rect> shownControlRects, Size barSize);

struct TitleLabelInputs
{
    double barWidth = 0;
    bool isLiveResizing = false;
    // leadingToolbarItemX of the controls; none when there is no toolbar to measure.
    std::optional<double> leadingToolbarItemX;
    // The bar's width minus the leftmost control's x, as last measured.
    std::optional<double> rememberedTrailingInset;
    LibraryToolbarDensity density = LibraryToolbarDensity::compact;
};

struct TitleLabelPlacement
{
    Rect frame; // x 308, 7 below the top, 42 high; 0 wide while hidden
    bool isHidden = true;
    std::optional<double> rememberedTrailingInset; // to keep for the next pass
};

// The title reaches up to 18 points before the leftmost control, measured unless the window is
// in a live resize or there is no toolbar. Otherwise it reaches up to 18 points before where the
// control was last seen (from the right edge), or to a fallback for the density (608, 488, 418),
// never past the bar. A title narrower than 44 points, or on a bar of no finite width, is hidden.
TitleLabelPlacement titleLabelPlacement(const TitleLabelInputs &inputs);

// The inset to remember when a live resize starts: the bar's width minus the leftmost control's
// x (not below 0) when there is a toolbar that gives a finite x; else `remembered` unchanged.
std::optional<double> trailingInsetAtResizeStart(double barWidth,
                                                 std::optional<double> leadingToolbarItemX,
                                                 std::optional<double> remembered);

struct ToolbarBandInputs
{
    bool toolbarShown = false; // the toolbar exists and is not hidden
    Size toolbarSize;
    int shownControlCount = 0;
    double bandHeight = 0; // the height of the bar the content keeps clear of
};

// The band's height when it can be trusted: a shown toolbar larger than 1 by 1 point with at
// least one shown control, and a finite band of at least 36 points. None otherwise: the window
// then waits to be revealed and the drag band keeps its place.
std::optional<double> measuredToolbarBand(const ToolbarBandInputs &inputs);

// The band height to keep: `band` when it differs from `current` by more than half a point.
double keptTopChromeInset(double current, double band);

// The sidebar's drag band at the bar's top-left corner, 280 wide, 18 points shorter than the
// band but at least 40 high.
Rect sidebarDragArea(double topChromeInset);

} // namespace LibraryTopBarGeometry
