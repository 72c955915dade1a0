#pragma once

// The card grid's columns for the width the grid may use: how many fixed-width columns fit
// between the side insets, and how wide each card is. The one source of the column count:
// layout, keyboard moves by index and row reveals all read it.
struct LibraryCardGridMetrics
{
    int columns = 1;
    double cardWidth = 0;
    // The columns and their gutters together.
    double gridWidth = 0;

    bool operator==(const LibraryCardGridMetrics &) const = default;
};

// Fixed dimensions of the card grid, in points.
namespace LibraryCardGrid {
inline constexpr double sideInset = 28;
inline constexpr double columnGutter = 20;
inline constexpr double rowSpacing = 20;
inline constexpr double slotHeight = 224;
inline constexpr double rowPitch = slotHeight + rowSpacing;
inline constexpr double minCardWidth = 248;
inline constexpr double maxCardWidth = 480;
inline constexpr double bottomInset = 20;
// Added below the window chrome that covers the top of the grid.
inline constexpr double topPadding = 22;
} // namespace LibraryCardGrid

// A width that is not a finite number counts as no room: one column of the narrowest card,
// wider than the view.
LibraryCardGridMetrics gridMetrics(double availableWidth);
