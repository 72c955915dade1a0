/*
 * Makes the choices that come before a decode from an image's header, byte count or shown size
 * alone, without touching its pixels.
 */
#include "objects/media/images/ImageViewDecoding.h"

#include "model/objects/media/ImageHeader.h"
#include "objects/media/images/GIFAnimator.h"

#include <algorithm>
#include <cmath>

namespace ImageViewDecoding {

bool isAnimatedGIF(const QByteArray &bytes)
{
    const auto header = readImageHeader(bytes);
    return header && header->format == ImageHeader::Format::gif &&
           header->frameCount >= GIFAnimator::minimumFrameCount &&
           header->frameCount <= GIFAnimator::maximumFrameCount;
}

int displayCap(double width, double height, double scale)
{
    // Written as a negated comparison so that NaN ends here too.
    if (!(width > 0) || !(height > 0))
        return largestCap;
    // Rounding noise must not cost a pixel: 400 points at scale 2 are 880 pixels.
    const double wanted = std::ceil(scale * std::max(width, height) * capHeadroom - 1e-9);
    // Clamped while still a double, so a huge value cannot overflow the int. 100 points at scale 1
    // want 110 and get 320; 600 points at scale 2 want 1320 and get 1024.
    return int(std::clamp(wanted, double(smallestCap), double(largestCap)));
}

bool isRestorable(const QByteArray &bytes)
{
    // The byte count settles large files without parsing a header. Below it, 2000 × 1000 pixels
    // just qualify, and an unreadable header means no.
    if (bytes.size() >= restorableBytes)
        return true;
    const auto header = readImageHeader(bytes);
    return header && header->pixelWidth * header->pixelHeight >= restorablePixels;
}

} // namespace ImageViewDecoding
