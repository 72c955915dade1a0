/*
 * Builds a small alpha copy of a picture once, then answers hit tests from it by mapping a unit
 * position to one pixel.
 */
#include "objects/media/images/ImageAlphaMask.h"

#include <algorithm>
#include <cmath>

ImageAlphaMask ImageAlphaMask::of(const QImage &picture)
{
    ImageAlphaMask mask;
    if (picture.isNull())
        return mask;
    // Pictures are never enlarged: 4000 by 3000 becomes 1024 by 768, and 300 by 200 stays as it
    // is.
    const double scale =
        std::min(double(largestSide) / std::max(picture.width(), picture.height()), 1.0);
    const QSize size(std::max(1, int(std::floor(picture.width() * scale))),
                     std::max(1, int(std::floor(picture.height() * scale))));
    const QImage scaled = size == picture.size() ? picture
                                                 : picture.scaled(size, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
    mask.m_alpha = scaled.convertToFormat(QImage::Format_Alpha8);
    return mask;
}

bool ImageAlphaMask::isVisibleAt(Point unit) const
{
    if (isEmpty())
        return true;
    if (!std::isfinite(unit.x) || !std::isfinite(unit.y))
        return false;
    // The range check comes before the cast to int, so huge values cannot overflow. At a width of
    // 1024, 0.5 gives column 512, and 1.0 gives 1024, which is outside.
    const double x = std::floor(unit.x * m_alpha.width());
    const double y = std::floor(unit.y * m_alpha.height());
    if (x < 0 || y < 0 || x >= m_alpha.width() || y >= m_alpha.height())
        return false;
    return m_alpha.constScanLine(int(y))[int(x)] > visibleAlpha;
}
