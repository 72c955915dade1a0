#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <QtGui/QImage>

// Turns a sticker's emoji into an image that looks like a printed sticker: the colour glyph
// drawn large, upscaled to a pixel bucket (512, 1024 or 2048) with a slightly darker, less
// saturated grade, and optionally a white die-cut border that follows the glyph's outline.
// Glyphs and finished stickers are kept in two bounded caches. Main thread only.
namespace EmojiStickerRenderer {

constexpr int glyphCanvas = 256;
constexpr double glyphPointSize = 160;

// The bucket a sticker drawn at a pixel size comes from, with 8 % head room.
int bucketFor(double pixelSize);
// The border's width for an image of that size.
int borderWidth(int width, int height);
// "😀|1|1024": the emoji, the border flag and the bucket.
QString cacheKey(const QString &emoji, bool border, int bucket);

// The sticker for a text (its first emoji, else U+1F642) drawn at a pixel size; null when the
// font draws nothing for it. Each image pixel is one point.
QImage stickerImage(const QString &text, bool border, double pixelSize);
// The size a sticker takes when its longer side is `side`: the 512-bucket image's proportions,
// each side at least 30; (side, side) without an image.
Size fittedSize(const QString &text, bool border, double side);

// The stages, each uncached.
// The glyph on a 256-pixel canvas cropped to its visible pixels with one pixel to spare.
QImage renderGlyph(const QString &emoji);
// Upscaled and graded to fill the bucket; the glyph itself when it needs no enlarging.
QImage upscaled(const QImage &glyph, int bucket);
// With the white border around the outside: 2 × (border + 3) pixels larger.
QImage bordered(const QImage &image);

void clearCaches();

} // namespace EmojiStickerRenderer
