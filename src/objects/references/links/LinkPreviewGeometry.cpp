#include "objects/references/links/LinkPreviewGeometry.h"

#include "model/objects/cards/FloatingLinkPreview.h"

#include <algorithm>
#include <cmath>

namespace LinkPreviewGeometry {

namespace {

double linkFiniteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

double captionStrip(const FloatingLinkPreview &card)
{
    return card.caption && !card.caption->isEmpty() ? captionStripHeight : 0;
}

Size bodySize(const FloatingLinkPreview &card, double layoutWidth)
{
    using Card = FloatingLinkPreview;
    const double width = std::clamp(linkFiniteOr(card.widthPoints, Card::minimumWidth),
                                    Card::minimumWidth, Card::maximumWidth);
    const double height = std::clamp(linkFiniteOr(card.heightPoints, Card::minimumHeight),
                                     Card::minimumHeight, Card::maximumHeight);
    return {std::min(width, std::max(0.0, layoutWidth) + widthBeyondLayout), height};
}

Size resizedFrameSize(Size proposed, double stripWidth, double caption, double layoutWidth)
{
    using Card = FloatingLinkPreview;
    const double widest =
        stripWidth + margin +
        std::min(std::max(0.0, layoutWidth) + widthBeyondLayout, Card::maximumWidth);
    const double narrowest = stripWidth + margin + Card::minimumWidth;
    const double width = std::clamp(proposed.width, std::min(narrowest, widest), widest);
    const double height = std::clamp(proposed.height, Card::minimumHeight + 2 * margin + caption,
                                     Card::maximumHeight + 2 * margin + caption);
    return {width, height};
}

Rect bodyInFrame(Size frameSize, double stripWidth, double caption)
{
    return {margin, margin, std::max(0.0, frameSize.width - margin - stripWidth),
            std::max(0.0, frameSize.height - 2 * margin - caption)};
}

} // namespace LinkPreviewGeometry
