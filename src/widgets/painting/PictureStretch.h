#pragma once

#include <QtCore/qglobal.h>

class QImage;
class QRect;
class QSize;

// Stretches a picture to another size by repeating its nearest pixels, as an unsmoothed scaled
// draw does, but writing each pixel once instead of blending it: a row that repeats the row
// above is copied whole.
namespace PictureStretch {

// The part `area` of `picture` (32-bit RGB or premultiplied ARGB) stretched to `size`, written
// as premultiplied ARGB to `pixels`, where the part's first pixel goes, in rows `bytesPerLine`
// apart. An opaque target (32-bit RGB) gets the picture over black. A picture of another format
// writes nothing.
void nearestInto(const QImage &picture, const QSize &size, const QRect &area, uchar *pixels,
                 qsizetype bytesPerLine, bool opaqueTarget);

} // namespace PictureStretch
