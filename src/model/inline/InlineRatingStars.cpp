/*
 * Builds a string of exactly as many symbols as the clamped maximum, where a remainder of at least
 * one half takes the place of one white star: 2.7 of 4 gives two black stars, the half sign and
 * one white star.
 */
#include "model/inline/InlineRatingStars.h"

#include <algorithm>
#include <cmath>

namespace InlineRatingStars {

QString text(qint64 maximum, double count)
{
    const qint64 stars = std::clamp<qint64>(maximum, 1, 10);
    const double clamped = std::isfinite(count) ? std::clamp(count, 0.0, double(stars)) : 0.0;
    const auto whole = qint64(std::floor(clamped));
    const bool half = clamped - double(whole) >= 0.5;
    QString result;
    result.fill(QChar(0x2605), whole);
    if (half)
        result += QChar(0x00BD);
    result += QString(stars - whole - (half ? 1 : 0), QChar(0x2606));
    return result;
}

} // namespace InlineRatingStars
