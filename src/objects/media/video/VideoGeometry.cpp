/*
 * Works out the size and place of a video or audio object's view. frame() takes the body width
 * first, derives the height from it, adds the margins and an audio object's badge strip, and then
 * has the origin clamped into the band.
 */
#include "objects/media/video/VideoGeometry.h"

#include "model/objects/media/FloatingVideo.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <cmath>

namespace VideoGeometry {

double clampedBodyWidth(double width, double containerWidth)
{
    const double lower = std::min(containerWidth, smallestBodyWidth);
    const double upper = containerWidth + 18;
    if (!std::isfinite(width))
        return lower;
    // In a container of 600, a width of 1000 becomes 618 and 50 becomes 180; in one of 120, the
    // limits are 120 and 138.
    return std::max(lower, std::min(std::max(width, lower), upper));
}

double bodyWidth(const FloatingVideo &video, double containerWidth)
{
    const double chosen =
        video.widthPoints.value_or(video.isAudioOnly ? defaultAudioWidth : defaultVideoWidth);
    return clampedBodyWidth(chosen, containerWidth);
}

double bodyHeight(const FloatingVideo &video, double width, bool captioned)
{
    if (video.isAudioOnly)
        return captioned ? captionedAudioHeight : audioHeight;
    // Natural sizes below 1 count as 1, which avoids a division by zero. A 1920 by 1080 video at
    // width 360 is 202.5 high, or 228.5 with a caption.
    const double picture =
        width * std::max(1.0, video.naturalHeight) / std::max(1.0, video.naturalWidth);
    return std::max(picture + (captioned ? captionBand : 0), minimumVideoHeight);
}

double badgeStripWidth(int badges)
{
    // One badge takes 32, two take 60.
    return badges <= 0 ? 0 : 22.0 * badges + 6 + 6.0 * (badges - 1) + 4;
}

Rect frame(const FloatingVideo &video, const Context &context)
{
    const double width = bodyWidth(video, context.containerWidth);
    const bool captioned = video.caption.has_value() || context.editingCaption;
    const double height = bodyHeight(video, width, captioned);
    const int badges =
        video.isAudioOnly ? int(video.footnoteID.has_value()) + int(context.hasReminder) : 0;
    const Size size{width + 2 * margin + badgeStripWidth(badges), height + 2 * margin};
    const Point origin = FloatingObjectsShared::clampedOrigin(
        {video.x - margin, video.y - margin}, {margin, margin, width, height}, context.band);
    return {origin, size};
}

} // namespace VideoGeometry
