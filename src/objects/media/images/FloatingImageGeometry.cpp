/*
 * Computes where a floating image's view lies from its stored record, and how a corner resize, a
 * rotation or a crop changes that place. No state is kept between calls: records and requests go
 * in, new values come out. The width is settled first, since the image height follows from it by
 * the aspect and the caption height by wrapping; the body made of both is then turned, boxed and
 * grown by the margin. frame also clamps its result to the content band, while resized and
 * rotatedFrame leave that step to the caller.
 */
#include "objects/media/images/FloatingImageGeometry.h"

#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/media/images/ImageViewGeometry.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace FloatingImageGeometry {

namespace {

// Keeps the divisions in cropped finite when the old crop has no width or height.
constexpr double divisionGuard = 0.0001;

// Turns p about the origin, given the cosine and sine of the angle. With y pointing down a
// positive angle turns clockwise on screen: at a quarter turn (1, 0) becomes (0, 1).
Point rotated(Point p, double c, double s)
{
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

} // namespace

double bodyWidth(const FloatingImage &image, double layoutWidth)
{
    // At a layout width of 400 a fraction of 0.5 gives 200, while a request of 500 points is held
    // to 418. At a layout width of 40 the floor drops to 40, so a narrow column does not force a
    // width of 60.
    const double requested = image.widthPoints.value_or(image.widthFraction * layoutWidth);
    return std::max(std::min(layoutWidth, minimumWidth),
                    std::min(requested, layoutWidth + widthOverhang));
}

Size displaySize(const FloatingImage &image)
{
    // The floor of 1 belongs to the cropped path; for an uncropped size imageHeight guards its own
    // divisor.
    if (!image.cropRect)
        return {image.naturalWidth, image.naturalHeight};
    return {std::max(1.0, image.naturalWidth * image.cropRect->width()),
            std::max(1.0, image.naturalHeight * image.cropRect->height())};
}

double captionTextHeight(const std::optional<QString> &caption, double width)
{
    return ImageViewGeometry::captionTextHeight(caption, width, ImageViewGeometry::measureCaption);
}

double captionAreaHeight(const std::optional<QString> &caption, double width)
{
    const double text = captionTextHeight(caption, width);
    // Without text there is no gap either, so an image with no caption has a body exactly as high
    // as its picture.
    return text > 0 ? text + captionGap : 0;
}

double imageHeight(Size display, double width)
{
    // A 1200 by 800 picture drawn 300 wide is 800 / 1200 * 300 = 200 high.
    return display.height / std::max(1.0, display.width) * width;
}

Size rotatedBox(Size body, double rotation)
{
    return ImageViewGeometry::rotatedExtent(body.width, body.height, rotation);
}

Rect frame(const FloatingImage &image, double layoutWidth,
           const FloatingObjectsShared::ContentBand &band)
{
    const double w = bodyWidth(image, layoutWidth);
    const double h = imageHeight(displaySize(image), w) + captionAreaHeight(image.caption, w);
    const Size box = rotatedBox({w, h}, image.rotation);
    const Size size{box.width + 2 * margin, box.height + 2 * margin};
    // Body and box share a centre, so the box's top-left is that centre less half the box. A 200
    // by 100 body given a quarter turn has a 100 by 200 box, which starts 50 right of and 50 above
    // the record's position, before the margin is taken off.
    const Point proposed{image.x + w / 2 - box.width / 2 - margin,
                         image.y + h / 2 - box.height / 2 - margin};
    return {clampedFrameOrigin(proposed, size, band), size};
}

Point clampedFrameOrigin(Point proposed, Size frameSize,
                         const FloatingObjectsShared::ContentBand &band)
{
    // The box inside the frame, relative to the frame's own origin. It is this box that is held in
    // the band, not the handle margin around it; a frame smaller than two margins yields an empty
    // box instead of a negative one.
    const Rect body{margin, margin, std::max(0.0, frameSize.width - 2 * margin),
                    std::max(0.0, frameSize.height - 2 * margin)};
    return FloatingObjectsShared::clampedOrigin(proposed, body, band);
}

ResizeResult resized(const ResizeRequest &r)
{
    const double a = r.aspect;
    // The width at which the image part is 40 high, but not under 60 nor over the layout width. An
    // aspect of 0.5 gives 40 / 0.5 = 80; an aspect of 2 gives 20, raised to 60. An aspect of zero
    // or less skips the division.
    const double least = std::min(
        std::max(a > 0 ? minimumResizeHeight / a : minimumWidth, minimumWidth), r.layoutWidth);
    const double newWidth =
        std::max(least, std::min(r.proposedWidth, r.layoutWidth + widthOverhang));
    const double oldWidth = r.startWidth;
    const double oldImage = a * oldWidth;
    const double newImage = a * newWidth;
    const double oldBody = oldImage + captionAreaHeight(r.caption, oldWidth);
    const double newBody = newImage + captionAreaHeight(r.caption, newWidth);

    // The fixed corner, in body coordinates, before and after.
    const bool west = isWestCorner(r.corner);
    const bool north = isNorthCorner(r.corner);
    // Measured from the body's top-left. Dragging a west corner fixes the east edge, dragging a
    // north corner fixes the bottom of the image part, so a caption that wraps differently at the
    // new width does not shift the anchor.
    const Point oldFixed{west ? oldWidth : 0, north ? oldImage : 0};
    const Point newFixed{west ? newWidth : 0, north ? newImage : 0};
    const double c = std::cos(r.rotation);
    const double s = std::sin(r.rotation);
    const Point oldOffset = rotated({oldFixed.x - oldWidth / 2, oldFixed.y - oldBody / 2}, c, s);
    const Point newOffset = rotated({newFixed.x - newWidth / 2, newFixed.y - newBody / 2}, c, s);
    // The start frame's centre is the body's centre; adding the old offset gives the fixed corner
    // on screen, and taking off the new offset gives the centre that keeps it there. Unrotated,
    // without caption, at aspect 0.5, dragging se from 200 to 300 wide moves the centre by (50,
    // 25).
    const Point centre{r.startFrame.midX() + oldOffset.x - newOffset.x,
                       r.startFrame.midY() + oldOffset.y - newOffset.y};
    const Size box = rotatedBox({newWidth, newBody}, r.rotation);
    return {newWidth,
            {{centre.x - box.width / 2 - margin, centre.y - box.height / 2 - margin},
             {box.width + 2 * margin, box.height + 2 * margin}}};
}

Rect rotatedFrame(const Rect &startFrame, double width, double aspect, double rotation)
{
    // The body is the image part alone here; no caption height is added.
    const Size box = rotatedBox({width, aspect * width}, rotation);
    return {
        {startFrame.midX() - box.width / 2 - margin, startFrame.midY() - box.height / 2 - margin},
        {box.width + 2 * margin, box.height + 2 * margin}};
}

FloatingImage cropped(const FloatingImage &image, const std::optional<Rect> &crop,
                      double layoutWidth)
{
    FloatingImage result = image;
    result.cropRect = crop;
    if (!crop)
        return result;
    const double w = bodyWidth(image, layoutWidth);
    // Crops are fractions of the natural size, so a record without one counts as the whole, 0 to 1
    // both ways.
    const Rect old = image.cropRect.value_or(Rect{0, 0, 1, 1});
    const double a =
        (image.naturalHeight * old.height()) / std::max(1.0, image.naturalWidth * old.width());
    // Offsets are taken relative to the old crop and scaled to its drawn size. With a whole image
    // drawn 200 wide, a crop starting at 0.25 and 0.5 wide moves x by 50 and makes the width 100
    // points.
    result.x += (crop->minX() - old.minX()) / std::max(divisionGuard, old.width()) * w;
    result.y += (crop->minY() - old.minY()) / std::max(divisionGuard, old.height()) * a * w;
    const double points = crop->width() / std::max(divisionGuard, old.width()) * w;
    result.widthPoints = points;
    // Kept in step with the points, for bodyWidth falls back on it when widthPoints is unset. At a
    // layout width of 1 or less the points are stored undivided.
    result.widthFraction = layoutWidth > 1 ? points / layoutWidth : points;
    return result;
}

bool isTransformed(const FloatingImage &image)
{
    return image.cropRect || image.rotation != 0 || image.isFlippedHorizontally ||
           image.isFlippedVertically;
}

bool rendersAsJPEG(const FloatingImage &image)
{
    static const QStringList jpegLike{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("heic"), QStringLiteral("heif")};
    // The remainder is the signed distance to the nearest quarter turn, so angles a rounding error
    // below or above one both pass. The extension is matched without regard to case, and without a
    // leading dot.
    return jpegLike.contains(image.fileExtension.toLower()) &&
           std::abs(std::remainder(image.rotation, std::numbers::pi / 2)) < 0.000001;
}

} // namespace FloatingImageGeometry
