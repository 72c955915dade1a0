#include "windows/visibility/SnapshotImage.h"

#include <QtGui/QImage>
#include <algorithm>
#include <cmath>

namespace {

// A lower limit would leave a picture too coarse to recognise the note by.
constexpr double smallestSnapshotLimit = 120;

} // namespace

QImage makeSnapshotImage(const QImage &bitmap, double limit)
{
    if (bitmap.isNull())
        return {};
    const int width = bitmap.width();
    const int height = bitmap.height();
    const double longest = std::max(width, height);
    const double scale = std::min(1.0, std::max(limit, smallestSnapshotLimit) / longest);
    const QSize target(std::max(1, int(std::floor(width * scale))),
                       std::max(1, int(std::floor(height * scale))));
    QImage scaled = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                        .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return {};
    // One pixel per point: the cover stretches it to its own size.
    scaled.setDevicePixelRatio(1);
    return scaled;
}
