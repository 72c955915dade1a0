#pragma once

#include "model/values/Geometry.h"
#include "model/values/Corner.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

class QSizeF;

// The geometry of one image view. View coordinates have their origin at the top-left of the
// view's frame, y down; body space has its origin at the top-left of the unrotated body (the
// picture with its caption area below it). The body turns by `rotation` (radians, clockwise on
// screen) about its centre, and the frame is the turned body's bounding box grown by the
// margin on every side. Pure: the caption's height comes from an injected measurer.
namespace ImageViewGeometry {

inline constexpr double margin = 30;
inline constexpr double captionGap = 6;
inline constexpr double captionFontPoints = 11;
inline constexpr double captionEditorMinimumHeight = 22;
inline constexpr double captionEditorPadding = 4;
// Room under the body for the crop buttons while cropping.
inline constexpr double cropStripHeight = 22;
inline constexpr double handleSize = 12;
inline constexpr double rotationHandleDistance = 18;
inline constexpr double badgeSize = 16;
// A frame that moves by no more than this is left as it is.
inline constexpr double frameTolerance = 0.5;
// An angle within this of 0 counts as upright.
inline constexpr double uprightTolerance = 0.001;

bool isUpright(double rotation);

// The height a caption text takes at a width.
using CaptionMeasurer = std::function<double(const QString &text, double width)>;
// The caption's own rule: the text in the 11-pt system font wrapped at the width, rounded up,
// at most two lines.
double measureCaption(const QString &text, double width);

struct CaptionState
{
    std::optional<QString> caption;
    bool editing = false;
    QString editorText;
    // The edit began without a caption and nothing has been typed yet.
    bool editorShowsPlaceholder = false;
};
// 0 for no text, an empty one or a width that is not positive.
double captionTextHeight(const std::optional<QString> &text, double width,
                         const CaptionMeasurer &measure);
// The editor's text (the caption while it is empty) plus padding, at least 22.
double captionEditorHeight(const CaptionState &state, double width, const CaptionMeasurer &measure);
// The caption with the gap above it, or 0: the editor's height while it edits a typed text.
double captionAreaHeight(const CaptionState &state, double width, const CaptionMeasurer &measure);

// The bounding box of a width × height box turned by `rotation`.
Size rotatedExtent(double width, double height, double rotation);

struct Layout
{
    // The displayed width of the picture (W).
    double width = 0;
    // The size of the visible part of the source.
    Size natural{1, 1};
    // The caption area (C) and, while a caption is edited, the editor's height (E).
    double captionArea = 0;
    double editorHeight = 0;
    bool editingCaption = false;
    double rotation = 0;
    // The view's frame size.
    Size bounds;
    // While a caption is edited: the body's origin in view coordinates when editing began, so
    // the picture stays put while the caption area grows.
    std::optional<Point> editingBodyOrigin;
    bool cropping = false;

    // H: the width scaled by the natural aspect; square without a natural width.
    double imageHeight() const;
    Size bodySize() const;
    Rect imageRect() const;
    // Body space; empty without a caption area.
    Rect captionRect() const;
    // The body's centre in view coordinates; it rises by half the crop strip while cropping.
    Point bodyCenter() const;
    Point bodyToView(Point body) const;
    Point viewToBody(Point view) const;
    // The axis-aligned box of a turned body rectangle.
    Rect bodyRectToView(const Rect &body) const;

    // The frame (in the parent's coordinates) that puts the body's top-left at `bodyOrigin`:
    // the turned body boxed and grown by the margin. While a caption is edited the body counts
    // the editor's height.
    Rect frameForBodyOrigin(Point bodyOrigin) const;
    // The inverse, for a frame at `frameOrigin`.
    Point bodyOrigin(Point frameOrigin) const;
    // The upright editor under the picture, view coordinates.
    Rect captionEditorRect() const;

    // View coordinates; squares centred on the image's corners and above its top edge.
    Rect resizeHandleRect(Corner corner) const;
    Rect rotationHandleRect() const;
    // Body space, against the picture's bottom-right corner.
    Rect footnoteBadgeRect() const;
    Rect reminderBadgeRect(bool hasFootnote) const;
};

// One rotation step of the handle: the raw angle snaps to a quarter turn within π/30 and is
// held there within π/14; Shift gives steps of π/12 and keeps the snapped state.
struct RotationSnap
{
    double angle = 0;
    bool snapped = false;
    // The step entered a quarter turn: one haptic tick.
    bool didSnap = false;
};
RotationSnap snapRotation(double raw, bool shift, bool wasSnapped);
// The handle's angle for the pointer at `pointer`, turned from `start` about `centre`.
double rotationAngle(Point centre, Point start, Point pointer, double startRotation);

// A move's offset; Shift keeps the larger axis only, the horizontal one on a tie.
Point lockedOffset(Point offset, bool shift);
// The proposed width of a corner drag: the pointer's travel along the picture's turned
// horizontal axis, growing to the left for the west corners.
double resizedWidth(double startWidth, Corner corner, Point offset, double rotation);

// The part of a decoded picture of `pixels` a crop shows (unit rectangle, origin top-left),
// in its pixels; the whole picture without a crop.
QRectF cropSourceRect(const std::optional<Rect> &crop, const QSizeF &pixels);

} // namespace ImageViewGeometry
