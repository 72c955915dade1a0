#pragma once

#include <QtCore/QRectF>
#include <functional>

class QPainter;

// A small drawing repainted over the same pixels, kept as the pixels it made. Drawn again with the
// same key at the same sub-pixel place over the very pixels it found before (compared whole), it
// copies what it made then instead of drawing. Antialiased thin strokes need it: Qt blends them
// segment by segment, so an image of the stroke alone would blend to different pixels. It keeps
// only over a painter that is moved (not turned or scaled), on an image, at full opacity, in
// source-over, unclipped or clipped to whole pixels that hold the whole area; elsewhere it draws.
namespace PixelMemo {

// Draws `drawing`, which touches nothing outside `area` and sets every painter state it uses
// but the render hints; `key` tells apart everything else the drawing depends on.
void draw(QPainter &painter, const QRectF &area, size_t key,
          const std::function<void(QPainter &)> &drawing);

} // namespace PixelMemo
