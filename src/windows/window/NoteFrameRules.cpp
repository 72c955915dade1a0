/*
 * Turns proposed note frames into ones a window can take, and works out the size limits for
 * windows and for corner resizing. sanitizeFrame falls back to the current frame, or to a fixed
 * one, when a proposal is unusable, and otherwise clamps it. The two limit functions return
 * minimum and maximum pairs that limitedSize can apply. Nothing here keeps state, so results
 * depend on the arguments alone.
 */
#include "windows/window/NoteFrameRules.h"

#include <algorithm>
#include <cmath>

namespace NoteFrameRules {

bool isUsableRect(const Rect &rect)
{
    // The size needs the finite test too, since an infinite width would pass the check against
    // zero.
    return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) &&
           std::isfinite(rect.size.width) && std::isfinite(rect.size.height) &&
           rect.size.width > 0 && rect.size.height > 0;
}

bool isSaneNoteFrame(const Rect &rect)
{
    return isUsableRect(rect) && std::abs(rect.origin.x) <= largestOrigin &&
           std::abs(rect.origin.y) <= largestOrigin && rect.size.width <= largestSide &&
           rect.size.height <= largestSide;
}

namespace {

double minimumHeight(const FrameContext &context)
{
    const double height = context.bandOnly
                              ? context.titleBandHeight.value_or(collapsedBandHeight)
                              : std::max(context.titleBandHeight.value_or(0), minimumExpandedHeight);
    // A NaN, non-positive or over-800 band height gives 52, even when only the band shows.
    if (!std::isfinite(height) || height <= 0 || height > largestBandHeight)
        return minimumExpandedHeight;
    return height;
}

Rect fallback(const FrameContext &context)
{
    return isSaneNoteFrame(context.current) ? context.current : fallbackFrame;
}

} // namespace

Rect sanitizeFrame(const Rect &proposed, const FrameContext &context)
{
    const double minimum = minimumHeight(context);
    // A frame substituted here still passes through the clamps below.
    const Rect start = isUsableRect(proposed) ? proposed : fallback(context);
    // An absurd size is rejected whole: clamping it would keep a frame nobody chose.
    if (start.size.width > largestSide || start.size.height > largestSide)
        return fallback(context);
    const double width = std::clamp(start.size.width, minimumWidth, largestSide);
    const double height = std::min(std::max(start.size.height, minimum), largestSide);
    double y = start.origin.y;
    const double top = start.origin.y + start.size.height;
    // The top edge is y plus height, so y moves to hold it: y 100 and height 30 put it at 130, and
    // a minimum of 52 gives y 78. A top beyond the origin limit is not held.
    if (height != start.size.height && std::isfinite(top) && std::abs(top) <= largestOrigin)
        y = top - height;
    const Rect result{std::clamp(start.origin.x, -largestOrigin, largestOrigin),
                      std::clamp(y, -largestOrigin, largestOrigin), width, height};
    return isSaneNoteFrame(result) ? result : fallback(context);
}

bool isHardCapped(double side)
{
    return std::abs(side - largestSide) <= 0.5;
}

SizeLimits noteWindowSizeLimits(bool collapsed, bool laidOutInStack, const Rect &visibleFrame)
{
    const double height = collapsed        ? collapsedBandHeight
                          : laidOutInStack ? minimumStackedHeight
                                           : minimumExpandedHeight;
    const Size minimum{minimumWidth, height};
    if (laidOutInStack)
        return {minimum, {largestSide, largestSide}};
    // The floors keep the maximum from dropping below the minimum on a small screen: a visible
    // width of 300 gives 210, raised to 220.
    return {minimum,
            {std::max(0.7 * visibleFrame.size.width, minimumWidth),
             std::max(visibleFrame.size.height - 24, minimumExpandedHeight)}};
}

SizeLimits cornerResizeLimits(const CornerResizeContext &context)
{
    const double baseHeight = context.stackMember ? minimumStackedHeight : minimumExpandedHeight;
    const Size minimum{minimumWidth, std::max(context.titleBandHeight, baseHeight)};
    if (context.peekedOut)
        return {minimum, {largestSide, largestSide}};
    return {minimum,
            {std::round(0.7 * context.visibleFrame.size.width),
             std::round(context.visibleFrame.size.height - 24)}};
}

Size limitedSize(Size proposed, const SizeLimits &limits)
{
    // std::clamp requires ordered bounds, which corner limits may lack: a visible width of 300
    // gives minimum 220 and maximum 210, so 250 becomes 210.
    return {std::min(std::max(proposed.width, limits.minimum.width), limits.maximum.width),
            std::min(std::max(proposed.height, limits.minimum.height), limits.maximum.height)};
}

} // namespace NoteFrameRules
