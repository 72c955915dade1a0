#pragma once

#include "model/previews/StructuredCardPreview.h"
#include "model/values/Geometry.h"

#include <optional>

// Where a mini sits in a card's text column, as fractions of the column's width. The column is
// the note's width less 21 points of text inset on each side, never below 1 point.
namespace StructuredCardPlacement {

inline constexpr double textInset = 21;

double columnWidth(double noteWidth);
// value / width clamped to 0 to 1; 0 for a value that is not a number. A width below 1 counts
// as 1.
double fraction(double value, double width);

struct ColumnPlacement
{
    double sourceHeight = 0;
    double sourceLeftFraction = 0;
    double sourceWidthFraction = 0;

    bool operator==(const ColumnPlacement &) const = default;
};

// The object's rectangle in the column: its width fraction clamped, its left fraction kept
// between 0 and 1 less the width fraction. All 0 without a rectangle.
ColumnPlacement columnPlacement(const std::optional<Rect> &rect, double columnWidth);
// The horizontal centre of a placed mini: left plus half the width, clamped.
double centreFraction(const ColumnPlacement &placement);
// Text runs along the mini's leading side when the mini starts right of the column's left edge,
// else along its trailing side; none for a mini not narrower than the column.
std::optional<StructuredCardPreview::SideTextEdge> sideTextEdge(const Rect &rect,
                                                                double columnWidth);

} // namespace StructuredCardPlacement
