#pragma once

#include "model/values/Geometry.h"

struct FloatingLinkPreview;

// Where a link card lies. Text-view coordinates, y down. The view frame is the body grown by
// the margin on the left, top and bottom, by the badge strip on the right and by the caption
// strip below.
namespace LinkPreviewGeometry {

inline constexpr double margin = 6;
inline constexpr Size newBody{250, 56};
// The room looked for when a card is inserted.
inline constexpr Size insertionArea{262, 68};
inline constexpr double captionStripHeight = 20;
// How far the body may reach past the text column's width.
inline constexpr double widthBeyondLayout = 18;

double captionStrip(const FloatingLinkPreview &card);

// The body a card is shown at in a column `layoutWidth` wide: its stored size within the
// record's limits, never wider than the column plus 18. The record keeps its own size.
Size bodySize(const FloatingLinkPreview &card, double layoutWidth);

// The frame's size during a corner resize from the proposed one. The body never gets
// narrower than a stored card reads back (180), so a reload does not widen it.
Size resizedFrameSize(Size proposed, double stripWidth, double caption, double layoutWidth);

// The body inside a frame of `frameSize`, in the frame's own coordinates.
Rect bodyInFrame(Size frameSize, double stripWidth, double caption);

} // namespace LinkPreviewGeometry
