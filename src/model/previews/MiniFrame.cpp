/*
 * Computes sizes for the minis in a card body. Placed widgets get a width and a left inset scaled
 * from the note, while media gets a fixed frame or none. That optional frame feeds the media
 * sizing, which uses it as it stands or else fits the aspect into the offered space.
 */
#include "model/previews/MiniFrame.h"

#include <algorithm>
#include <cmath>

namespace MiniFrame {

bool isPlacedWidgetKind(StructuredCardPreview::Kind kind)
{
    using Kind = StructuredCardPreview::Kind;
    switch (kind) {
    case Kind::link:
    case Kind::contact:
    case Kind::clicker:
    case Kind::progress:
    case Kind::focusTimer:
    case Kind::countdown:
    case Kind::shortcut:
        return true;
    default:
        return false;
    }
}

std::optional<PlacedFrame> placedMiniFrame(const StructuredCardPreview &preview,
                                           double referenceWidth, double availableWidth)
{
    if (!isPlacedWidgetKind(preview.kind))
        return std::nullopt;
    const double widthFraction = preview.sourceWidthFraction;
    // Rejecting these values here keeps NaN and infinity out of the width and inset below.
    if (!std::isfinite(availableWidth) || availableWidth <= 0 || !std::isfinite(widthFraction) ||
        widthFraction <= 0 || !std::isfinite(preview.sourceLeftFraction))
        return std::nullopt;
    // A progress bar needs room for its amounts beside the track.
    const double minimum = preview.kind == StructuredCardPreview::Kind::progress ? 180 : 120;
    const double wanted = referenceWidth * std::min(widthFraction, 1.0);
    // The available width wins over the minimum: in 100 points even a progress bar is 100 wide.
    const double width = std::min(availableWidth, std::max(minimum, wanted));
    // The inset is cut so the widget ends inside the card. With 300 available, a width of 150 and
    // a left fraction of 0.6, the wanted 180 becomes 150.
    const double inset = std::min(availableWidth - width,
                                  std::max(0.0, preview.sourceLeftFraction * availableWidth));
    return PlacedFrame{width, inset};
}

std::optional<Size> mediaFrameSize(const StructuredCardPreview &preview, double referenceWidth,
                                   double aspect)
{
    constexpr double minimumWidth = 56;
    constexpr double maximumHeight = 130;
    constexpr double thinnestWidth = 24;
    const std::optional<double> fraction = preview.mediaWidthFraction;
    if (!fraction || !std::isfinite(*fraction) || *fraction >= 0.92)
        return std::nullopt;
    const double width = std::max(*fraction * referenceWidth, minimumWidth);
    if (!std::isfinite(width))
        return std::nullopt;
    const double ratio = std::isfinite(aspect) ? aspect : 1.0;
    // Also catches zero and negative ratios before the division below.
    if (ratio <= 0.05)
        return Size{thinnestWidth, maximumHeight};
    const double height = width / ratio;
    // Too tall a frame is narrowed to keep its ratio, even below the 56 minimum: a ratio of 0.2
    // gives 26 by 130. Under 24 wide the ratio gives way instead.
    if (height > maximumHeight)
        return Size{std::max(ratio * maximumHeight, thinnestWidth), maximumHeight};
    return Size{width, height};
}

} // namespace MiniFrame

MediaSizing MediaSizing::forFrame(const std::optional<Size> &frame, double aspect, double cap)
{
    MediaSizing sizing;
    if (frame) {
        sizing.width = frame->width;
        sizing.height = frame->height;
    }
    sizing.aspect = aspect;
    sizing.cap = cap;
    return sizing;
}

Size MediaSizing::displayedSize(Size offered) const
{
    // One known side alone is ignored, and the aspect decides both.
    if (width && height)
        return {*width, *height};
    // A ratio that is not a positive number would size the picture to nothing or to NaN: such a
    // picture is shown square.
    const double ratio = std::isfinite(aspect) && aspect > 0 ? aspect : 1.0;
    const double boxWidth = std::max(0.0, std::min(ratio * cap, offered.width));
    const double boxHeight = std::max(0.0, std::min(cap, offered.height));
    // The tighter side decides. Ratio 2 and cap 100 in a space 150 wide and unbounded in height
    // give a 150 by 100 box, so the picture is 150 by 75.
    const double shownWidth = std::min(boxWidth, boxHeight * ratio);
    return {shownWidth, shownWidth / ratio};
}
