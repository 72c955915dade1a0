#pragma once

#include "model/values/Corner.h"
#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <optional>

struct FloatingCodeBlock;
namespace FloatingObjectsShared {
struct ContentBand;
}

// Where code and text blocks lie and how big they are. A block's view is its body with a
// 30 pt margin on every side; the record holds the body. Text-view coordinates, y down.
namespace CodeBlockGeometry {

inline constexpr double margin = 30;
inline constexpr double minimumHeight = 90;
inline constexpr double newBlockWidth = 320;
inline constexpr double newBlockHeight = 150;
inline constexpr double captionHeight = 20;

// The width a block is laid out at in a layout width: at most the layout width + 18, at least
// the smaller of 220 and the layout width. The record keeps its own width.
double laidOutWidth(double width, double layoutWidth);
// The view frame of a block within the band.
Rect frame(const FloatingCodeBlock &block, double layoutWidth,
           const FloatingObjectsShared::ContentBand &band);
// A proposed view origin for a view of that size, its body kept within the band.
Point clampedViewOrigin(Point proposed, Size viewSize,
                        const FloatingObjectsShared::ContentBand &band);
// The body a corner resize proposes, held to the width rule and the minimum height: the
// corner opposite the dragged one stays, or the centre with `aboutCentre`.
Rect resizedBody(const Rect &proposed, Corner corner, bool aboutCentre, double layoutWidth);
// The lines of a block's text: 1 when empty, one more after a final line break.
int lineCount(QStringView code);
// The height that shows the whole text within 0.8 of the view's height (never below 90).
double fittedHeight(const FloatingCodeBlock &block, double textViewHeight);
// Whether a block shows a caption: one that is present and not empty.
bool hasCaption(const std::optional<QString> &caption);
// The height after a caption was added (+20) or removed (−20), never below 90.
double heightForCaption(double height, bool hadCaption, bool hasCaption);

} // namespace CodeBlockGeometry
