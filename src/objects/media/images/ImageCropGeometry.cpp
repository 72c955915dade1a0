/*
 * Does the arithmetic of cropping without holding any state. Crops are unit rectangles of the
 * whole image, with the origin at the top left; fullImageRect and displayedCropRect turn them into
 * view coordinates, where the handles and buttons are placed. draggedCrop and pannedCrop work in
 * unit coordinates and give the changed crop, and appliedCrop decides whether the result still
 * counts as a crop.
 */
#include "objects/media/images/ImageCropGeometry.h"

#include <algorithm>

namespace ImageCropGeometry {

namespace {

constexpr double edgeHandleLength = 28;
constexpr double edgeHandleThickness = 6;
constexpr double cornerHandleSize = 10;
constexpr double buttonGapWithCaption = 14;
constexpr double buttonGapWithoutCaption = 45;
constexpr double buttonSpacing = 5;
constexpr double minimumUnitSide = 0.01;
constexpr double maximumUnitSide = 0.5;
// The tolerances absorb rounding, so a crop dragged back to the edges counts as the whole image.
constexpr double wholeImageOriginTolerance = 0.0001;
constexpr double wholeImageSizeTolerance = 0.9999;

// Turns a minimum length on screen into a share of the image. The upper bound keeps a small image
// croppable: the minimum never exceeds half a side.
double minimumCropSide(double fullSide)
{
    return std::clamp(minimumDisplayedSide / fullSide, minimumUnitSide, maximumUnitSide);
}

} // namespace

// Fits the source's aspect ratio centred into the given rectangle. A 400 by 200 source in a 100 by
// 100 rectangle at the origin gives 100 by 50 at y 25. An empty source or rectangle returns the
// rectangle unchanged, which avoids a division by zero.
Rect fullImageRect(Size source, const Rect &imageRect)
{
    if (!(source.width > 0) || !(source.height > 0) || imageRect.isEmpty())
        return imageRect;
    const double aspect = source.width / source.height;
    if (aspect > imageRect.width() / imageRect.height()) {
        const double height = imageRect.width() / aspect;
        return {imageRect.minX(), imageRect.minY() + (imageRect.height() - height) / 2,
                imageRect.width(), height};
    }
    const double width = imageRect.height() * aspect;
    return {imageRect.minX() + (imageRect.width() - width) / 2, imageRect.minY(), width,
            imageRect.height()};
}

// With the full image at (0, 25) sized 100 by 50, the unit crop (0.5, 0, 0.5, 1) lands at (50, 25)
// sized 50 by 50.
Rect displayedCropRect(const Rect &full, const Rect &crop)
{
    return {full.minX() + full.width() * crop.minX(), full.minY() + full.height() * crop.minY(),
            full.width() * crop.width(), full.height() * crop.height()};
}

bool isCorner(Handle handle)
{
    return handle == Handle::topLeft || handle == Handle::topRight ||
           handle == Handle::bottomLeft || handle == Handle::bottomRight;
}

// Each handle is centred on its edge or corner, so half of it lies outside the crop. For a crop of
// 100 by 80 at the origin, the top handle is (36, -3, 28, 6) and the top left one (-5, -5, 10,
// 10).
Rect handleRect(Handle handle, const Rect &d)
{
    constexpr double half = edgeHandleLength / 2;
    constexpr double thin = edgeHandleThickness / 2;
    constexpr double corner = cornerHandleSize / 2;
    switch (handle) {
    case Handle::top:
        return {d.midX() - half, d.minY() - thin, edgeHandleLength, edgeHandleThickness};
    case Handle::bottom:
        return {d.midX() - half, d.maxY() - thin, edgeHandleLength, edgeHandleThickness};
    case Handle::left:
        return {d.minX() - thin, d.midY() - half, edgeHandleThickness, edgeHandleLength};
    case Handle::right:
        return {d.maxX() - thin, d.midY() - half, edgeHandleThickness, edgeHandleLength};
    case Handle::topLeft:
        return {d.minX() - corner, d.minY() - corner, cornerHandleSize, cornerHandleSize};
    case Handle::topRight:
        return {d.maxX() - corner, d.minY() - corner, cornerHandleSize, cornerHandleSize};
    case Handle::bottomLeft:
        return {d.minX() - corner, d.maxY() - corner, cornerHandleSize, cornerHandleSize};
    case Handle::bottomRight:
        return {d.maxX() - corner, d.maxY() - corner, cornerHandleSize, cornerHandleSize};
    }
    return {};
}

Buttons buttonRects(Point c, double imageHeight, double captionArea, bool hasCaption,
                    double boundsHeight)
{
    const double gap = hasCaption ? buttonGapWithCaption : buttonGapWithoutCaption;
    // Half the height of image and caption below the centre, plus the gap: a centre at 150, an
    // image of 200 and a caption of 20 give 150 + 110 + 14 = 274. The bound keeps the buttons from
    // running past the bottom.
    const double y =
        std::min(boundsHeight - buttonSize, c.y + (captionArea + imageHeight) / 2 + gap);
    return {{c.x - buttonSpacing - buttonSize, y, buttonSize, buttonSize},
            {c.x + buttonSpacing, y, buttonSize, buttonSize}};
}

// Moves only the sides the handle names, two for a corner, and leaves the opposite sides fixed.
// The pointer is in unit coordinates, while the full size is the displayed one, needed for the
// minimum.
Rect draggedCrop(Handle handle, const Rect &s, Point p, Size full)
{
    const double mw = minimumCropSide(full.width);
    const double mh = minimumCropSide(full.height);
    double minX = s.minX(), maxX = s.maxX(), minY = s.minY(), maxY = s.maxY();
    const bool top =
        handle == Handle::top || handle == Handle::topLeft || handle == Handle::topRight;
    const bool bottom =
        handle == Handle::bottom || handle == Handle::bottomLeft || handle == Handle::bottomRight;
    const bool left =
        handle == Handle::left || handle == Handle::topLeft || handle == Handle::bottomLeft;
    const bool right =
        handle == Handle::right || handle == Handle::topRight || handle == Handle::bottomRight;
    // With the bottom at 0.6 and a minimum of 0.1, a pointer at 0.9 stops the top at 0.5, and one
    // at -0.3 stops it at 0.
    if (top)
        minY = std::max(0.0, std::min(p.y, s.maxY() - mh));
    if (bottom)
        maxY = std::max(s.minY() + mh, std::min(p.y, 1.0));
    if (left)
        minX = std::max(0.0, std::min(p.x, s.maxX() - mw));
    if (right)
        maxX = std::max(s.minX() + mw, std::min(p.x, 1.0));
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect pannedCrop(const Rect &s, Point offset)
{
    // A crop 0.4 wide at 0.5, moved by 0.3, stops at 0.6 with its width kept. The inner maximum
    // keeps the clamp's bounds in order when rounding makes the width slightly more than 1.
    const double x = std::clamp(s.minX() + offset.x, 0.0, std::max(1 - s.width(), 0.0));
    const double y = std::clamp(s.minY() + offset.y, 0.0, std::max(1 - s.height(), 0.0));
    return {x, y, s.width(), s.height()};
}

std::optional<Rect> appliedCrop(const Rect &live)
{
    // Both origin and size must match: (0, 0, 0.99995, 1) gives none, while (0, 0, 0.99, 1) stays
    // a crop.
    const bool whole =
        live.minX() <= wholeImageOriginTolerance && live.minY() <= wholeImageOriginTolerance &&
        live.width() >= wholeImageSizeTolerance && live.height() >= wholeImageSizeTolerance;
    if (whole)
        return std::nullopt;
    return live;
}

} // namespace ImageCropGeometry
