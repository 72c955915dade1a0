/*
 * Computes the frames of one screen's notes in two attempts. arrangedFrames lays the sizes out
 * with shelfOrigins, which does not promise a fit, and has framesFitApart judge the result. When
 * that fails, the mean proportion of the notes steers chooseGrid, and gridFrames turns the chosen
 * grid into frames. Nothing is kept between calls. Since y grows upward, rows are placed by
 * subtracting from the top edge.
 */
#include "model/arrange/ArrangeShelfGrid.h"

#include <algorithm>
#include <cmath>

namespace ArrangeShelfGrid {

QList<Point> shelfOrigins(const QList<Size> &sizes, const Rect &visible)
{
    const double left = visible.minX() + margin;
    const double right = visible.maxX() - margin;
    const double bottom = visible.minY() + margin;
    double rowTop = visible.maxY() - margin;
    double rowHeight = 0;
    double x = left;
    QList<Point> origins;
    origins.reserve(sizes.size());
    for (const Size &size : sizes) {
        // The first test keeps a note at the left edge from wrapping, which would only leave an
        // empty row. In a frame from 0 to 1000 the row runs from 28 to 972: notes 300 wide start
        // at 28, 348 and 668, and a fourth at 988 wraps.
        if (x > left && x + size.width > right) {
            rowTop -= rowHeight + gap;
            x = left;
            rowHeight = 0;
        }
        // Raising a note to the bottom margin can push it into the row above or past the top;
        // framesFitApart then rejects the shelf.
        origins.append({x, std::max(bottom, rowTop - size.height)});
        x += size.width + gap;
        rowHeight = std::max(rowHeight, size.height);
    }
    return origins;
}

bool framesFitApart(const QList<Rect> &frames, const Rect &visible, double inset)
{
    const Rect area = visible.insetBy(inset, inset);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const Rect &frame = frames[i];
        // Written so that a frame holding a NaN never passes.
        if (!(frame.minX() >= area.minX() - tolerance && frame.maxX() <= area.maxX() + tolerance &&
              frame.minY() >= area.minY() - tolerance && frame.maxY() <= area.maxY() + tolerance))
            return false;
        for (qsizetype j = 0; j < i; ++j) {
            const double overlapWidth =
                std::min(frame.maxX(), frames[j].maxX()) - std::max(frame.minX(), frames[j].minX());
            const double overlapHeight =
                std::min(frame.maxY(), frames[j].maxY()) - std::max(frame.minY(), frames[j].minY());
            // Frames collide only when they overlap both ways. Neighbours in a row share height
            // but have an overlap width of -20, the gap, so they pass.
            if (overlapWidth > tolerance && overlapHeight > tolerance)
                return false;
        }
    }
    return true;
}

double meanAspectRatio(const QList<Size> &sizes)
{
    double sum = 0;
    int counted = 0;
    for (const Size &size : sizes) {
        if (size.height > 0) {
            sum += size.width / size.height;
            ++counted;
        }
    }
    return counted > 0 ? sum / counted : defaultAspectRatio;
}

std::optional<Grid> chooseGrid(int count, const Rect &visible, double aspectRatio)
{
    const double width = visible.width() - 2 * margin;
    const double height = visible.height() - 2 * margin;
    // The comparisons are negated so that a NaN width or height is refused too.
    if (count < 1 || !(width > smallestCell.width) || !(height > smallestCell.height))
        return std::nullopt;
    std::optional<Grid> best;
    double bestScore = 0;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounds up, so a partly filled row counts: 7 notes in 3 columns give 9 / 3 = 3 rows.
        const int rows = (count + columns - 1) / columns;
        const Size cell{(width - (columns - 1) * gap) / columns,
                        (height - (rows - 1) * gap) / rows};
        if (cell.width < smallestCell.width || cell.height < smallestCell.height)
            continue;
        // The logarithm weighs both directions alike: a cell twice as wide as wanted and one half
        // as wide both score about 0.69. It needs a positive `aspectRatio`.
        const double score = std::abs(std::log(cell.width / cell.height / aspectRatio));
        // Strictly less, so on a tie the grid with fewer columns stays.
        if (!best || score < bestScore) {
            best = Grid{columns, rows, cell};
            bestScore = score;
        }
    }
    return best;
}

QList<Rect> gridFrames(const Grid &grid, int count, const Rect &visible)
{
    QList<Rect> frames;
    if (grid.columns < 1 || count < 1)
        return frames;
    const int lastRow = (count - 1) / grid.columns;
    const int lastRowCount = count - grid.columns * lastRow;
    const auto rowWidth = [&grid](int cells) {
        return (cells - 1) * gap + cells * grid.cell.width;
    };
    // With 7 notes in 3 columns the last row holds 1, and the offset is half of the two missing
    // cells and two gaps: one cell width plus 20.
    const double lastRowOffset =
        lastRowCount < grid.columns ? (rowWidth(grid.columns) - rowWidth(lastRowCount)) / 2 : 0;
    frames.reserve(count);
    for (int j = 0; j < count; ++j) {
        const int row = j / grid.columns;
        const int column = j % grid.columns;
        const double offset = row == lastRow ? lastRowOffset : 0;
        frames.append({visible.minX() + margin + offset + column * (grid.cell.width + gap),
                       visible.maxY() - margin - row * (grid.cell.height + gap) - grid.cell.height,
                       grid.cell.width, grid.cell.height});
    }
    return frames;
}

std::optional<QList<Rect>> arrangedFrames(const QList<Size> &sizes, const Rect &visible)
{
    const QList<Point> origins = shelfOrigins(sizes, visible);
    QList<Rect> shelf;
    shelf.reserve(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i)
        shelf.append({origins[i], sizes[i]});
    // An empty list passes this check and returns an empty shelf, not none.
    if (framesFitApart(shelf, visible, margin))
        return shelf;
    const double mean = meanAspectRatio(sizes);
    // A NaN mean fails the comparison as well and takes the default, so chooseGrid gets a positive
    // proportion.
    const double aspect = mean > smallestAspectRatio ? mean : defaultAspectRatio;
    const std::optional<Grid> grid = chooseGrid(int(sizes.size()), visible, aspect);
    if (!grid)
        return std::nullopt;
    return gridFrames(*grid, int(sizes.size()), visible);
}

} // namespace ArrangeShelfGrid
