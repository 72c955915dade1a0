#pragma once

#include "model/values/Geometry.h"
#include "model/values/Corner.h"

#include <array>
#include <optional>

struct FloatingShape;

// The pure geometry of a shape view. A shape keeps its unrotated body; its view's frame is the
// body's rotated bounding box, centred on the body's centre and grown by a margin that holds
// the handles. Rotation is clockwise on screen (y grows downward). Body space has (0, 0) at the
// body's top-left corner.
namespace ShapeGeometry {

constexpr double margin = 30;
constexpr double minimumSide = 30;
// Points of the rotated box that always stay within the text view horizontally.
constexpr double keptInside = 26;
// The rotation handle sits this far above the middle of the body's top edge.
constexpr double rotationHandleOffset = 18;
constexpr double rotationHandleDiameter = 12;
constexpr double rotationHandleHitGrowth = 10;

// The order in which handles are looked up under a point.
constexpr std::array<Corner, 4> handleLookupOrder{Corner::se, Corner::sw, Corner::ne, Corner::nw};

// The rectangle a frame is kept in: its left and right edges and the top limit (the embedded
// title's height, else the text view's top). There is no bottom limit.
struct Bounds
{
    double minX = 0;
    double maxX = 0;
    double top = 0;
};

// The size of the body's bounding box at a rotation.
Size rotatedBox(Size body, double rotation);
// The view's body size: the one it was given when both sides are positive, else the frame less
// its margins, each at least 1.
Size bodySize(Size given, Size frameSize);
// The size a record is shown at within an available width W (at least 30): each side at least
// 30, scaled down so that neither the body nor its rotated box is wider than W. The stored size
// is never changed by this.
Size displayedBodySize(const FloatingShape &record, double availableWidth);
// The widest body a sticker of that proportion may take so its rotated box fits the width.
double widestStickerBody(double boundsWidth, Size body, double rotation);
// The frame for a body centre, size and rotation: the rotated box plus the margin, kept with at
// least 26 points of the box inside the bounds horizontally and its top not above the limit.
Rect frameFor(Point centre, Size body, double rotation, const Bounds &bounds);
// The frame for a record shown at a body size.
Rect recordFrame(const FloatingShape &record, Size body, const Bounds &bounds);

// Conversions between body space and the view's own coordinates, where `viewCentre` is the
// centre of the view's bounds.
Point bodyToView(Point bodyPoint, Size body, double rotation, Point viewCentre);
Point viewToBody(Point viewPoint, Size body, double rotation, Point viewCentre);
// Within the body, edges included.
bool bodyContains(Point bodyPoint, Size body);

// A corner's point in body space.
Point cornerPoint(Corner corner, Size body);
// The square around a corner (view coordinates) in which a press resizes.
Rect resizeHandleRect(Corner corner, Size body, double rotation, Point viewCentre);
// The first corner whose handle holds the point, in the lookup order.
std::optional<Corner> resizeHandleAt(Point viewPoint, Size body, double rotation, Point viewCentre);
// The rotation handle: its centre in body space and its hit square in view coordinates.
Point rotationHandleCentre(Size body);
Rect rotationHandleHitRect(Size body, double rotation, Point viewCentre);

// An outline width as it is stored: finite positive widths clamped to 0.5 ... 12, else 2.
double normalizedLineWidth(double width);

} // namespace ShapeGeometry
