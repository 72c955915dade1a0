#include "widgets/stickers/EmojiStickerRenderer.h"

#include "widgets/stickers/StickerPixelPipeline.h"

#include <algorithm>
#include <cmath>

namespace EmojiStickerRenderer {

QImage upscaled(const QImage &glyph, int bucket)
{
    using namespace StickerPixelPipeline;
    const int longest = std::max(glyph.width(), glyph.height());
    if (longest < 1)
        return {};
    const double scale = double(bucket) / longest;
    if (scale <= 1)
        return glyph;

    const LanczosRows scaled(toLinear(glyph), scale);
    if (scaled.isNull())
        return {};
    Plane mask;
    Plane detail;
    alphaAndLuminance(scaled, mask, detail);
    // One scratch buffer serves both blurs.
    Floats scratch;
    // The mask comes from the scaled glyph before grading: smoothed, then cut so that only
    // alpha above 0.72 survives (solid above 0.92), which trims the resampling fringe.
    gaussianBlur(mask, std::max(scale * 0.45, 1.0), scratch);
    for (float &m : mask.values)
        m = std::clamp(5 * m - 3.6f, 0.0f, 1.0f);
    Plane blurred{detail.width, detail.height, detail.values};
    gaussianBlur(blurred, 1.69, scratch);

    return gradedToSrgb8(scaled, detail, blurred, mask,
                         {.sharpness = std::min(std::log2(scale) * 0.025 + 0.08, 0.18),
                          .exposureEV = -0.35,
                          .contrast = 0.97,
                          .saturation = 0.98,
                          .channelScale = 0.82},
                         0.82f);
}

} // namespace EmojiStickerRenderer
