#pragma once

#include "model/values/Geometry.h"

#include <optional>

// The crop editor's geometry. A crop is a unit rectangle of the source (origin top-left, y
// down); the editor shows the whole source fitted into the picture's rectangle and the crop
// over it, in body space (see ImageViewGeometry). Pure.
namespace ImageCropGeometry {

enum class Handle { top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight };

// Corners first: they win where they overlap an edge.
inline constexpr Handle handlesInHitOrder[] = {
    Handle::topLeft, Handle::topRight, Handle::bottomLeft, Handle::bottomRight,
    Handle::top,     Handle::bottom,   Handle::left,       Handle::right,
};

inline constexpr Rect wholeImage{0, 0, 1, 1};
// How far around a handle a press still takes it.
inline constexpr double handleHitSlop = 8;
// How far around a button a press still takes it.
inline constexpr double buttonHitSlop = 6;
inline constexpr double buttonSize = 26;
// The crop never gets narrower on screen than this.
inline constexpr double minimumDisplayedSide = 20;

// The whole source aspect-fitted and centred in the picture's rectangle; that rectangle when
// either is empty.
Rect fullImageRect(Size source, const Rect &imageRect);
// The crop over the fitted source.
Rect displayedCropRect(const Rect &fullImage, const Rect &crop);
Rect handleRect(Handle handle, const Rect &displayedCrop);
bool isCorner(Handle handle);

// The two round buttons under the picture, in view coordinates (they stay upright): apply to
// the left of the body's centre, cancel to the right.
struct Buttons
{
    Rect apply;
    Rect cancel;
};
Buttons buttonRects(Point bodyCenter, double imageHeight, double captionArea, bool hasCaption,
                    double boundsHeight);

// A handle dragged to `unitPoint` (unit coordinates of the fitted source): the dragged edges
// follow within the image, the opposite edges stay, and the crop keeps at least 20 displayed
// points (1 % to half of the image) on each side.
Rect draggedCrop(Handle handle, const Rect &start, Point unitPoint, Size fullImageSize);
// The whole crop moved by a unit offset, kept inside the image at its size.
Rect pannedCrop(const Rect &start, Point unitOffset);
// What applying stores: none for a crop that covers the whole image.
std::optional<Rect> appliedCrop(const Rect &live);

} // namespace ImageCropGeometry
