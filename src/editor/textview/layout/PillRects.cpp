/*
 * Pads text line rectangles into pill shapes, then trims vertical neighbours that come closer than
 * one unit so a gap separates them.
 */
#include "editor/textview/layout/PillRects.h"

#include <algorithm>
#include <numeric>

namespace PillRects {

QList<QRectF> paddedLineRects(const QList<QRectF> &lineRects)
{
    QList<QRectF> padded;
    padded.reserve(lineRects.size());
    for (const QRectF &rect : lineRects)
        padded.append(rect.adjusted(-5, -1, 5, 1));
    return padded;
}

QList<QRectF> pillRects(const QList<QRectF> &lineRects)
{
    QList<QRectF> padded = paddedLineRects(lineRects);
    if (lineRects.size() < 2)
        return padded;
    // Sorting indices instead of rectangles keeps the result in the caller's order.
    QList<qsizetype> order(lineRects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&lineRects](qsizetype a, qsizetype b) {
        return lineRects[a].center().y() < lineRects[b].center().y();
    });
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QRectF &upper = padded[order[i]];
        QRectF &lower = padded[order[i + 1]];
        if (!(upper.bottom() + 1 > lower.top()))
            continue;
        const double middle =
            (lineRects[order[i]].center().y() + lineRects[order[i + 1]].center().y()) / 2;
        const double upperBottom = std::min(middle - 0.5, upper.bottom());
        // A cut that would leave no height is skipped.
        if (upperBottom > upper.top())
            upper.setBottom(upperBottom);
        const double lowerTop = std::max(middle + 0.5, lower.top());
        if (lowerTop < lower.bottom())
            lower.setTop(lowerTop);
    }
    return padded;
}

} // namespace PillRects
