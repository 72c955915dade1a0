#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// Where "Arrange Visible Notes" puts the notes of one screen so that none overlaps another:
// a shelf of rows that keeps every note's size, else a grid of one common cell size whose
// proportion comes closest to the notes' own, else nothing (the caller stacks them). Pure
// geometry in screen points, y upward; sizes and frames run in member order.
namespace ArrangeShelfGrid {

inline constexpr double margin = 28;
inline constexpr double gap = 20;
// Overlaps and overhangs up to this much still count as apart and inside.
inline constexpr double tolerance = 0.5;
inline constexpr Size smallestCell{220, 170};
inline constexpr double defaultAspectRatio = 0.7;
// A mean proportion at or below this is taken for the default.
inline constexpr double smallestAspectRatio = 0.05;

// Rows from the top-left corner inside the margin, left to right; a note that does not fit
// in the row starts the next one 20 below the row's tallest note. A note hangs from its row's
// top but never below the bottom margin; the first note of a row stays in it however wide.
QList<Point> shelfOrigins(const QList<Size> &sizes, const Rect &visible);
// No two frames overlap by more than the tolerance both ways, and each lies inside `visible`
// inset by `inset`, give or take the tolerance.
bool framesFitApart(const QList<Rect> &frames, const Rect &visible, double inset);
// Mean width over height of the sizes taller than 0; the default without any.
double meanAspectRatio(const QList<Size> &sizes);

struct Grid
{
    int columns = 0;
    int rows = 0;
    Size cell;

    bool operator==(const Grid &) const = default;
};
// The column count, from 1 to `count`, whose cells of at least the smallest size come closest
// to `aspectRatio` (the first of equals); none when no grid has cells that large.
std::optional<Grid> chooseGrid(int count, const Rect &visible, double aspectRatio);
// Cells row by row from the top left; a short last row is centred.
QList<Rect> gridFrames(const Grid &grid, int count, const Rect &visible);

// The shelf when it fits, else the grid, else none.
std::optional<QList<Rect>> arrangedFrames(const QList<Size> &sizes, const Rect &visible);

} // namespace ArrangeShelfGrid
