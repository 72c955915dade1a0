/*
 * Lays out a row of stars for a font size and turns a pointer position back into a half-star
 * value. Both width() and starRects() clamp the star count and build on starSize(), so they must
 * change together. At 16 points a star is 17 wide and five stars take 6 + 85 + 12 = 103.
 */
#include "editor/inline/RatingGeometry.h"

#include "editor/inline/HalfOpenRect.h"
#include "model/inline/InlineRating.h"

#include <algorithm>
#include <cmath>

namespace RatingGeometry {

double symbolSize(double points)
{
    return std::max(points * 0.92, 10.0);
}

double starSize(double points)
{
    return std::ceil(symbolSize(points) * 1.1);
}

double width(qint64 stars, double points)
{
    const auto n = double(std::clamp(stars, InlineRating::fewestStars, InlineRating::mostStars));
    return std::ceil(6 + n * starSize(points) + 3 * (n - 1));
}

QList<QRectF> starRects(qint64 stars, double points, double height)
{
    const qint64 n = std::clamp(stars, InlineRating::fewestStars, InlineRating::mostStars);
    const double side = starSize(points);
    QList<QRectF> rects;
    rects.reserve(n);
    // At 16 points the rectangles run from 4.5 to 24.5, 24.5 to 44.5 and so on; the last ends 1.5
    // beyond width().
    for (qint64 i = 0; i < n; ++i)
        rects.append(QRectF(6 + double(i) * (side + 3) - 1.5, 0, side + 3, height));
    return rects;
}

std::optional<double> starValueAt(const QList<QRectF> &rects, const QPointF &local)
{
    for (qsizetype i = 0; i < rects.size(); ++i) {
        if (halfOpenContains(rects.at(i), local))
            return double(i) + (rects.at(i).center().x() > local.x() ? 0.5 : 1.0);
    }
    return std::nullopt;
}

} // namespace RatingGeometry
