#pragma once

#include "model/values/Rgb.h"

class QPainterPath;
class QRectF;

// The sheet of paper a document mini draws: its outline with the top-trailing corner folded
// over, the fold itself, and the ink that stands out on a sheet of a given colour.
namespace DocumentGlyphGeometry {

// The sheet in `rect`: rounded corners of `cornerRadius` except the top-trailing one, which the
// fold's diagonal cuts off `fold` along each edge.
QPainterPath sheet(const QRectF &rect, double cornerRadius, double fold);
// The folded-over corner: the triangle under the diagonal.
QPainterPath fold(const QRectF &rect, double fold);

// Black at 0.82 on a light colour (luma above 0.55), else white at 0.96. A colour with channels
// that are not numbers counts as mid grey.
Rgb ink(const Rgb &sheetColor);

} // namespace DocumentGlyphGeometry
