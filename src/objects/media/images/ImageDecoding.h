#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QSize>
#include <QtGui/QImage>

struct ImageHeader;
class QImageReader;

// How an image view decodes its bytes. The source's size always comes from the file's own
// header, never from what the record claims, and a picture is decoded straight at the size it
// is needed, so a large photo costs a small bitmap. Runs anywhere.
namespace ImageDecoding {

// No decode may allocate more than this.
inline constexpr int allocationLimitMegabytes = 256;
// The pixel cap of a static picture, from its displayed size.
inline constexpr int smallestCap = 320;
inline constexpr int largestCap = 1024;
inline constexpr double capHeadroom = 1.1;
// The scale used when no screen tells its own.
inline constexpr double fallbackScale = 2;
// A static picture this large may be dropped while its window is hidden and decoded again.
inline constexpr qint64 restorableBytes = 1'000'000;
inline constexpr qint64 restorablePixels = 2'000'000;

// Orientation applied, the allocation limit set.
void configure(QImageReader &reader);
// `size` scaled down to fit `cap` on its longer side, never below one pixel; unchanged when it
// fits.
QSize fitted(QSize size, int cap);

// A GIF whose header counts 2 to 3000 frames; anything else shows as a still picture.
bool isAnimatedGIF(const QByteArray &bytes);
// The cap for a picture shown `width` × `height` points at `scale`: 1.1 times its longer side
// in pixels, held between 320 and 1024; 1024 while either side is not positive.
int displayCap(double width, double height, double scale);
// Whether a static picture may be dropped and decoded again: by its bytes, or by the pixels
// its header counts.
bool isRestorable(const QByteArray &bytes);

// The first image of the bytes, orientation applied, at most `cap` pixels on its longer side.
// Null when the header is unknown or damaged, or the decode is refused or fails.
QImage decodeCapped(const QByteArray &bytes, int cap);

} // namespace ImageDecoding
