/*
 * Chooses where an opened note's window goes by scoring candidate frames by how much of other
 * windows they cover. clearSpot walks a grid over the visible frame and stops at the first free
 * place, remembering the least covered one on the way. frameOnOverviewScreen separately gives a
 * centred frame to a note that lies off the display.
 */
#include "model/fan/FullPictureSpawnPlacement.h"

#include <algorithm>
#include <cmath>

namespace FullPictureSpawnPlacement {

namespace {

// Windows closer than this to the note still count as covered, so it does not open flush
// against them.
constexpr double spawnClearance = 6;
// Candidates keep this far from the visible frame's edges.
constexpr double spawnEdgeMargin = 24;
constexpr double spawnMinimumStep = 70;
constexpr double spawnMaximumScreenShare = 0.9;

double spawnStep(double side)
{
    // Steps are a third of the side: 300 gives 100, while 150 gives the minimum of 70. The minimum
    // keeps the scan of small notes short and guarantees that it advances.
    return std::max(side / 3, spawnMinimumStep);
}

} // namespace

double coveredArea(const QList<Rect> &obstacles, const Rect &rect, double outset)
{
    if (!isFinite(rect) || !std::isfinite(outset))
        return 0;
    // A negative inset grows the rectangle.
    const Rect grown = rect.insetBy(-outset, -outset);
    double area = 0;
    for (const Rect &obstacle : obstacles) {
        if (!isFinite(obstacle))
            continue;
        const std::optional<Rect> overlap = grown.intersection(obstacle);
        // Obstacles that overlap each other are counted separately, so a stacked area weighs more
        // than once.
        if (overlap && !overlap->isEmpty())
            area += overlap->width() * overlap->height();
    }
    return area;
}

Rect clearSpot(const Rect &start, const QList<Rect> &obstacles, const Rect &visibleFrame)
{
    const auto score = [&obstacles](const Rect &rect) {
        return coveredArea(obstacles, rect, spawnClearance);
    };
    const double w = start.width();
    const double h = start.height();
    if (!isFinite(start) || !isFinite(visibleFrame) || w <= 0 || h <= 0)
        return start;
    Rect best = start;
    double bestScore = score(start);
    if (bestScore == 0)
        return start;

    const double stepX = spawnStep(w);
    const double stepY = spawnStep(h);
    // The y axis points up and a frame's origin is its lower edge, so the top row starts at maxY
    // less the height, and later rows subtract.
    const double top = visibleFrame.maxY() - h - spawnEdgeMargin;
    const double left = visibleFrame.minX() + spawnEdgeMargin;
    const double lowestY = visibleFrame.minY() + spawnEdgeMargin;
    const double rightmostMaxX = visibleFrame.maxX() - spawnEdgeMargin;
    // Positions come from the row and column index, so a long scan does not drift.
    for (qsizetype row = 0;; ++row) {
        const double y = top - double(row) * stepY;
        // A note too tall for the frame fails here on the first row, leaving no candidates and
        // returning start.
        if (y < lowestY)
            break;
        for (qsizetype column = 0;; ++column) {
            const double x = left + double(column) * stepX;
            if (x + w > rightmostMaxX)
                break;
            const Rect candidate(x, y, w, h);
            const double candidateScore = score(candidate);
            if (candidateScore == 0)
                return candidate;
            // Strictly less, so the earlier candidate wins a tie.
            if (candidateScore < bestScore) {
                best = candidate;
                bestScore = candidateScore;
            }
        }
    }
    return best;
}

std::optional<Rect> frameOnOverviewScreen(const Rect &frame, const Rect &visibleFrame)
{
    if (!isFinite(frame) || !isFinite(visibleFrame) || visibleFrame.intersects(frame))
        return std::nullopt;
    // On a visible frame of 1000 by 800, a note of 1200 by 300 becomes 900 by 300; each side is
    // limited separately, so proportions may change.
    const Size size{std::min(spawnMaximumScreenShare * visibleFrame.width(), frame.width()),
                    std::min(spawnMaximumScreenShare * visibleFrame.height(), frame.height())};
    return Rect({visibleFrame.midX() - size.width / 2, visibleFrame.midY() - size.height / 2},
                size);
}

} // namespace FullPictureSpawnPlacement
