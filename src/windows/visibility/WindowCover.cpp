/*
 * Measures what share of a frame is hidden. Covers are clipped to the frame, the area of their
 * union is summed strip by strip, and the sum is divided by the frame's own area.
 */
#include "windows/visibility/WindowCover.h"

#include <algorithm>
#include <utility>

namespace {

// The length of the union of intervals, sorted by their start; touching ones merge.
double mergedLength(QList<std::pair<double, double>> intervals)
{
    std::ranges::stable_sort(intervals, {}, &std::pair<double, double>::first);
    double total = 0;
    // The list must not be empty; unionArea skips strips that no rectangle spans.
    auto [start, end] = intervals.first();
    for (qsizetype i = 1; i < intervals.size(); ++i) {
        const auto [nextStart, nextEnd] = intervals[i];
        // Intervals 0 to 4, 2 to 6 and 8 to 9 merge into 0 to 6 and 8 to 9, a length of 7. The
        // maximum matters when the next interval ends inside the current one.
        if (end >= nextStart) {
            end = std::max(end, nextEnd);
            continue;
        }
        total += end - start;
        start = nextStart;
        end = nextEnd;
    }
    return total + (end - start);
}

} // namespace

double unionArea(const QList<Rect> &rects)
{
    // Vertical strips between neighbouring edges: within one strip every rectangle either
    // spans it or misses it.
    QList<double> edges;
    for (const Rect &rect : rects)
        edges << rect.minX() << rect.maxX();
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    double area = 0;
    // Two 2 by 2 squares starting at x 0 and 1, level with each other, give three strips of width
    // 1 and height 2: 6, not 8.
    for (qsizetype i = 0; i + 1 < edges.size(); ++i) {
        const double x0 = edges[i];
        const double x1 = edges[i + 1];
        if (x1 - x0 <= 0)
            continue;
        QList<std::pair<double, double>> intervals;
        for (const Rect &rect : rects)
            if (rect.minX() < x1 && rect.maxX() > x0)
                intervals.append({rect.minY(), rect.maxY()});
        if (!intervals.isEmpty())
            area += (x1 - x0) * mergedLength(std::move(intervals));
    }
    return area;
}

bool isFrameCovered(const Rect &frame, const QList<Rect> &covers, double fraction)
{
    const Rect tested = frame.standardized();
    const double area = tested.width() * tested.height();
    // Written as a negation so that a NaN area is refused too.
    if (!(area > 1))
        return false;
    QList<Rect> overlaps;
    for (const Rect &cover : covers) {
        const Rect c = cover.standardized();
        const double minX = std::max(c.minX(), tested.minX());
        const double maxX = std::min(c.maxX(), tested.maxX());
        const double minY = std::max(c.minY(), tested.minY());
        const double maxY = std::min(c.maxY(), tested.maxY());
        if (maxX - minX > 0 && maxY - minY > 0)
            overlaps.append({minX, minY, maxX - minX, maxY - minY});
    }
    if (overlaps.isEmpty())
        return false;
    return unionArea(overlaps) / area >= fraction;
}
