#pragma once

#include "model/values/Geometry.h"
#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <optional>

struct FloatingDivider;
namespace FloatingObjectsShared {
struct ContentBand;
}

// The pure rules of a divider: where its view sits, where its rule and handles lie, how a
// drag step moves or resizes it, and the colours of its two hairlines. View coordinates have
// y growing downward.
namespace DividerGeometry {

constexpr double viewHeight = 44;
constexpr double minimumWidth = 40;
constexpr double minimumHandleDragWidth = 80;
// How far the view reaches beyond the text on either side.
constexpr double overhang = 9;
// The line's inset from either end of the view, where the handles sit.
constexpr double lineInset = 16;
// Points off the line that still belong to the divider.
constexpr double lineHitDistance = 8;
constexpr double handleHitRadius = 12;
constexpr double handleDiameter = 9;
constexpr double snapDistance = 8;
constexpr double unsnapDistance = 14;
// Changes smaller than this are not applied during a drag.
constexpr double stepTolerance = 0.01;
// Changes no larger than this do not count as a move or resize at mouse up.
constexpr double gestureTolerance = 0.5;

// The text span a divider lives in: 9 points beyond the text column on either side, below the
// objects' top limit (text view coordinates).
using Span = FloatingObjectsShared::ContentBand;
// The middle of the text column.
double centerX(const Span &span);

// The view frame of a record.
Rect frame(const FloatingDivider &record, const Span &span);
// The part of a divider's view that text wraps around: the rule, not the view.
Rect wrapRect(const Rect &frame);

enum class ResizeEnd { left, right };

// Points on the line: inside the view's bounds, at most 8 off its middle.
bool isOnLine(const Size &bounds, const Point &point);
// The handle under a point of a selected fixed-width divider's view.
std::optional<ResizeEnd> resizeEndAt(const Size &bounds, const Point &point);

// What a move step leads to; `snapped` is the centre snap of a fixed-width move.
struct MoveStep
{
    Point origin;
    bool snapped = false;
};
struct MoveStart
{
    Point origin;     // the frame origin at mouse down
    double width = 0; // the frame width
    bool autoResize = false;
    bool snapped = false; // the snap state before this step
};
MoveStep moveStep(const MoveStart &start, const Point &delta, const Span &span);

// A handle drag from the frame at mouse down; none when the step is to be ignored.
struct Span1D
{
    double x = 0;
    double width = 0;
};
std::optional<Span1D> resizeStep(ResizeEnd end, const Span1D &start, double dx,
                                 const Span1D &current, const Span &span);

// The two hairlines of the rule, upper first.
struct Hairlines
{
    Rgb upper;
    double upperAlpha = 0;
    Rgb lower;
    double lowerAlpha = 0;

    bool operator==(const Hairlines &) const = default;
};
// The note's text colour as hex: every "#" removed, six hex digits, else mid grey; none
// without a text colour.
std::optional<Rgb> baseColor(const std::optional<QString> &foregroundHex);
Hairlines hairlines(const std::optional<QString> &foregroundHex, const std::optional<Rgb> &paper);

} // namespace DividerGeometry
