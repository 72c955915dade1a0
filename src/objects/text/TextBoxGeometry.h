#pragma once

#include "model/values/Corner.h"
#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

struct FloatingTextBox;
namespace FloatingObjectsShared {
struct ContentBand;
}

// Where a text box lies and how big it is. The record holds the body; the view's frame is the
// body grown by 3 pt on every side, widened at the right by the badge strip and lengthened at
// the bottom by the caption band. Text-view coordinates, y down.
namespace TextBoxGeometry {

inline constexpr double inset = 3;
inline constexpr double minimumBodyWidth = 80;
inline constexpr double minimumBodyHeight = 40;
inline constexpr double newBodyWidth = 200;
inline constexpr double newBodyHeight = 100;
// A body may stick out this far beyond the layout width.
inline constexpr double widthOverhang = 18;
inline constexpr double badgeSize = 20;
inline constexpr double badgeAdvance = 25;
// The editor lies this far inside the body, and a title pushes it down by titleShift.
inline constexpr double editorMargin = 12;
inline constexpr double titleShift = 30;
inline constexpr double titleHeight = 26;
// A press becomes a move once the pointer left it by more than 4 pt.
inline constexpr double moveThresholdSquared = 16;

// The width the badges need at the right of the body: 0, 32 or 57.
double badgeStripWidth(int badges);

// How a caption measures: the limit of two lines, and the height of a caption wrapped at a
// width. The system font of 11 pt in the program; tests lend their own.
struct CaptionMetrics
{
    double twoLineHeight = 0;
    std::function<double(const QString &caption, double width)> textHeight;
};
const CaptionMetrics &systemCaptionMetrics();
// The band under the body that holds the caption: 0 without a caption or room for it.
double captionBand(const std::optional<QString> &caption, double width,
                   const CaptionMetrics &metrics = systemCaptionMetrics());

// The body in the view's own coordinates, from the frame's size.
Rect body(Size frameSize, double badgeStrip, double captionBand);
// The body of a frame in the text view's coordinates; the caption band stays inside it.
Rect bodyOfFrame(const Rect &frame, double badgeStrip);
// The editor area in the view's own coordinates.
Rect editorArea(const Rect &body, bool hasTitle);

// The width a body is shown at in a layout width: at least 80 (or the layout width when it is
// narrower), at most 18 wider than the layout width. The record keeps its own width.
double laidOutWidth(double width, double layoutWidth);
// The view frame of a record within the band.
Rect viewFrame(const FloatingTextBox &box, double layoutWidth, double badgeStrip,
               const FloatingObjectsShared::ContentBand &band,
               const CaptionMetrics &metrics = systemCaptionMetrics());
// A frame proposed by a live resize, kept within the band and above the minimum body.
Rect constrainedFrame(const Rect &proposed, double badgeStrip,
                      const FloatingObjectsShared::ContentBand &band);
// The frame a corner drag by `delta` proposes from the frame at the press: the opposite
// edges stay, the body keeps at least 80 × 40.
Rect resizedFrame(const Rect &startFrame, double badgeStrip, Corner corner, Point delta);
// The 12 × 12 square centred on a corner of a rectangle.
Rect cornerSquare(const Rect &rect, Corner corner);
// The corner whose square, grown by 4 pt, holds the point; the first in `allCorners` order wins.
std::optional<Corner> cornerAt(const Rect &body, Point point);

// A drag delta with Shift held: only its larger part (the horizontal one on a tie).
Point axisLocked(Point delta);
bool passesMoveThreshold(Point delta);
// Half-open containment: a point on the minimum edges is inside, one on the maximum edges is not.
bool holds(const Rect &rect, Point point);
// The height a body stores: its height without the caption band, at least 40.
double storedHeight(double bodyHeight, double captionBand);

} // namespace TextBoxGeometry
