#pragma once

#include <QtCore/QByteArray>

// How an image view sizes its decodes: the pixel cap of a static picture from its shown size,
// which pictures play as animations, and which may be dropped while hidden. The decoding itself
// is model/objects/media/ImageDecoding.
namespace ImageViewDecoding {

// The pixel cap of a static picture, from its displayed size.
inline constexpr int smallestCap = 320;
inline constexpr int largestCap = 1024;
inline constexpr double capHeadroom = 1.1;
// The scale used when no screen tells its own.
inline constexpr double fallbackScale = 2;
// A static picture this large may be dropped while its window is hidden and decoded again.
inline constexpr qint64 restorableBytes = 1'000'000;
inline constexpr qint64 restorablePixels = 2'000'000;

// A GIF whose header counts 2 to 3000 frames; anything else shows as a still picture.
bool isAnimatedGIF(const QByteArray &bytes);
// The cap for a picture shown `width` × `height` points at `scale`: 1.1 times its longer side
// in pixels, held between 320 and 1024; 1024 while either side is not positive.
int displayCap(double width, double height, double scale);
// Whether a static picture may be dropped and decoded again: by its bytes, or by the pixels
// its header counts.
bool isRestorable(const QByteArray &bytes);

} // namespace ImageViewDecoding
