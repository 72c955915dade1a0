/*
 * Works out a picture's shape, its edge line and the part of it that fills a frame, each from its
 * arguments alone.
 */
#include "model/previews/minis/ImageMiniRules.h"

#include "model/previews/StructuredCardPreview.h"

#include <algorithm>

namespace ImageMiniRules {

double aspect(const StructuredCardPreview &preview)
{
    constexpr double defaultAspect = 4.0 / 3.0;
    constexpr double narrowestAspect = 0.2;
    const double aspect = preview.mediaAspect.value_or(defaultAspect);
    // Written so that an aspect that is not a number also ends at the narrowest one.
    return aspect >= narrowestAspect ? aspect : narrowestAspect;
}

MediaOutline outline(const StructuredCardPreview &preview, const Rgb &accent)
{
    if (preview.mediaIsOutlined)
        return {accent, 1.5};
    return {accent.withAlpha(0.14), 0.75};
}

QRectF fillCrop(const QSizeF &picture, const QSizeF &frame)
{
    // Stops a zero side from reaching the divisions below.
    if (picture.isEmpty() || frame.isEmpty())
        return {};
    // The larger ratio covers the frame on both sides. A 400 x 300 picture in a 100 x 100 frame
    // scales by 1/3, which shows 300 x 300 of it from x = 50.
    const double scale =
        std::max(frame.width() / picture.width(), frame.height() / picture.height());
    const QSizeF shown(frame.width() / scale, frame.height() / scale);
    return {QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2),
            shown};
}

} // namespace ImageMiniRules
