#pragma once

#include "model/objects/media/FloatingImage.h"
#include "model/values/Corner.h"
#include "model/values/Geometry.h"
#include "objects/media/images/ImageViewGeometry.h"

#include <optional>

class QString;
namespace FloatingObjectsShared {
struct ContentBand;
}

// Where a floating image lies and how its gestures reshape it, in text-view coordinates (points,
// y down). A record's x and y are the top-left of its body before rotation; the view's frame is
// the body turned about its centre, boxed, and grown by the handle margin.
namespace FloatingImageGeometry {

inline constexpr double margin = ImageViewGeometry::margin;
inline constexpr double minimumWidth = 60;
// An image may overhang the text column by this much in all.
inline constexpr double widthOverhang = 18;
inline constexpr double captionGap = ImageViewGeometry::captionGap;
// The least height of the image part while it is resized.
inline constexpr double minimumResizeHeight = 40;

// The width an image is drawn at for layout width L: its requested width (widthPoints, else
// widthFraction × L) held between min(L, 60) and L + 18.
double bodyWidth(const FloatingImage &image, double layoutWidth);
// The pixel size of the shown part of the source: the natural size, cropped; each at least 1.
Size displaySize(const FloatingImage &image);
// The height of a caption laid out at `width`; 0 for none or an empty one.
double captionTextHeight(const std::optional<QString> &caption, double width);
// The caption area below the image: the text and the gap above it, or 0.
double captionAreaHeight(const std::optional<QString> &caption, double width);
// The image part's height for a body width.
double imageHeight(Size display, double width);
// The body's box turned by `rotation` about its centre.
Size rotatedBox(Size body, double rotation);

// The view frame of an image: its rotated box centred on the unrotated body, with the margin,
// moved into the band objects may lie in.
Rect frame(const FloatingImage &image, double layoutWidth,
           const FloatingObjectsShared::ContentBand &band);
// A proposed frame origin held so that the rotated box inside stays in the band.
Point clampedFrameOrigin(Point proposed, Size frameSize,
                         const FloatingObjectsShared::ContentBand &band);

// One step of a corner resize. The corner opposite the dragged one, on the image part, keeps
// its place on screen under the rotation.
struct ResizeRequest
{
    Corner corner = Corner::se;
    double proposedWidth = 0;
    Rect startFrame;
    double startWidth = 0;
    // Display height per display width.
    double aspect = 1;
    double rotation = 0;
    std::optional<QString> caption;
    double layoutWidth = 0;
};
struct ResizeResult
{
    double width = 0;
    // Before clamping.
    Rect frame;
};
ResizeResult resized(const ResizeRequest &request);

// The frame of a view turned about the centre of `startFrame`, before clamping.
Rect rotatedFrame(const Rect &startFrame, double width, double aspect, double rotation);

// The record cropped to `crop` (or uncropped with none) with its visible pixels left where they
// were: position and width follow a new crop, removing the crop keeps both.
FloatingImage cropped(const FloatingImage &image, const std::optional<Rect> &crop,
                      double layoutWidth);

// Whether an image leaves the note as a rendering rather than its source bytes.
bool isTransformed(const FloatingImage &image);
// A rendering of a JPEG-like source turned by quarter turns only is kept a JPEG.
bool rendersAsJPEG(const FloatingImage &image);

} // namespace FloatingImageGeometry
