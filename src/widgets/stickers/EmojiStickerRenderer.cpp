/*
 * Turns a text into a finished sticker image and keeps the result for reuse. A request picks the
 * emoji and a pixel bucket, looks for a finished sticker, and on a miss takes the cached or newly
 * drawn glyph through upscaling and, if asked, the border. The two process-wide caches are the
 * shared state: one glyph entry serves every bucket and both border choices. A null glyph or a
 * failed upscale ends the request before a sticker is stored.
 */
#include "widgets/stickers/EmojiStickerRenderer.h"

#include "model/objects/FloatingShape.h"
#include "widgets/stickers/CostBoundedCache.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace EmojiStickerRenderer {

namespace {

constexpr auto emojiFamily = "Noto Color Emoji";
// Pixels fainter than this do not count as part of the glyph.
constexpr int visibleAlpha = 4;

// Counts four bytes a pixel, so a 512 × 512 sticker costs 1 MiB and a 2048 × 2048 one 16 MiB. The
// first factor is widened so that the product is computed in 64 bits.
qint64 costOf(const QImage &image)
{
    return qint64(image.width()) * image.height() * 4;
}

CostBoundedCache<QString, QImage> &glyphCache()
{
    static CostBoundedCache<QString, QImage> cache(128, 16 * 1024 * 1024);
    return cache;
}

CostBoundedCache<QString, QImage> &stickerCache()
{
    static CostBoundedCache<QString, QImage> cache(48, 64 * 1024 * 1024);
    return cache;
}

QFont glyphFont()
{
    const QString family = QString::fromLatin1(emojiFamily);
    // Qt silently substitutes another font for a family that is not installed, so the list is
    // checked first.
    if (!QFontDatabase::families().contains(family))
        return Fonts::system(glyphPointSize);
    return Fonts::sized(QFont(family), glyphPointSize);
}

QImage cachedGlyph(const QString &emoji)
{
    if (const QImage *hit = glyphCache().find(emoji))
        return *hit;
    QImage glyph = renderGlyph(emoji);
    // A null glyph is not kept, so the next request tries to draw it again.
    if (!glyph.isNull())
        glyphCache().insert(emoji, glyph, costOf(glyph));
    return glyph;
}

} // namespace

int bucketFor(double pixelSize)
{
    // Negative, infinite and NaN sizes count as 0 and land in the 512 bucket. A size of 474 wants
    // 512 and stays there, while 475 wants 513 and takes 1024.
    const double size = std::isfinite(pixelSize) ? std::max(pixelSize, 0.0) : 0.0;
    const double wanted = std::ceil(size * 1.08);
    if (wanted <= 512)
        return 512;
    if (wanted <= 1024)
        return 1024;
    return 2048;
}

int borderWidth(int width, int height)
{
    // A longer side of 512 gives 26.6, rounded to 27; at 163 or less the border is 8.
    const int border = int(std::round(0.052 * std::max(width, height)));
    return border < 9 ? 8 : border;
}

QString cacheKey(const QString &emoji, bool border, int bucket)
{
    return QStringLiteral("%1|%2|%3")
        .arg(emoji, border ? QStringLiteral("1") : QStringLiteral("0"))
        .arg(bucket);
}

QImage renderGlyph(const QString &emoji)
{
    QImage canvas(glyphCanvas, glyphCanvas, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return {};
    canvas.fill(Qt::transparent);
    const QFont font = glyphFont();
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        const QRectF measured = QFontMetricsF(font).boundingRect(
            QRectF(0, 0, glyphCanvas, glyphCanvas), Qt::AlignLeft | Qt::AlignTop, emoji);
        // Subtracting the measured origin centres the text even when its bounds do not start at 0.
        const double x = std::round((glyphCanvas - measured.width()) / 2 - measured.x());
        const double y = std::round((glyphCanvas - measured.height()) / 2 - measured.y());
        painter.drawText(QRectF(x, y, measured.width(), measured.height()),
                         Qt::AlignLeft | Qt::AlignTop, emoji);
    }

    int left = glyphCanvas;
    int top = glyphCanvas;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < glyphCanvas; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < glyphCanvas; ++x) {
            if (qAlpha(row[x]) < visibleAlpha)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // No column reached the threshold, so `right` still has its starting value and there is
    // nothing to crop.
    if (right < 0)
        return {};
    // Visible columns 40 to 215 become 39 to 216, a crop 178 wide; at the canvas edge the spare
    // pixel is dropped.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, glyphCanvas - 1);
    bottom = std::min(bottom + 1, glyphCanvas - 1);
    return canvas.copy(left, top, right - left + 1, bottom - top + 1);
}

QImage stickerImage(const QString &text, bool border, double pixelSize)
{
    const QString emoji = FloatingShape::stickerEmoji(text);
    const int bucket = bucketFor(pixelSize);
    const QString key = cacheKey(emoji, border, bucket);
    if (const QImage *hit = stickerCache().find(key))
        return *hit;
    const QImage glyph = cachedGlyph(emoji);
    if (glyph.isNull())
        return {};
    QImage sticker = upscaled(glyph, bucket);
    if (sticker.isNull())
        return {};
    if (border) {
        // A border that cannot be made leaves the sticker without one.
        if (QImage withBorder = bordered(sticker); !withBorder.isNull())
            sticker = std::move(withBorder);
    }
    stickerCache().insert(key, sticker, costOf(sticker));
    return sticker;
}

Size fittedSize(const QString &text, bool border, double side)
{
    // A pixel size of 0 selects the 512 bucket, and the image made for measuring stays in the
    // sticker cache.
    const QImage image = stickerImage(text, border, 0);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {side, side};
    const double f = side / std::max(image.width(), image.height());
    // With a side of 100, a 512 × 128 image scales to 100 × 25 and is returned as 100 × 30, so the
    // minimum can change the proportions.
    return {std::max(image.width() * f, 30.0), std::max(image.height() * f, 30.0)};
}

void clearCaches()
{
    glyphCache().clear();
    stickerCache().clear();
}

} // namespace EmojiStickerRenderer
