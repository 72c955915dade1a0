/*
 * Draws a white border around a sticker image and returns the enlarged picture, or a null image
 * when the input is empty or a step fails. The sticker is copied onto a transparent margin, its
 * alpha yields both a flood-filled exterior mask and a blurred silhouette, and the exterior pixels
 * are then replaced by the thresholded silhouette. Rows are handled in parallel bands, which works
 * because each band writes only its own rows and their indices.
 */
#include "widgets/stickers/EmojiStickerRenderer.h"

#include "widgets/ParallelRows.h"
#include "widgets/stickers/StickerFloodFill.h"
#include "widgets/stickers/StickerPixelPipeline.h"

#include <algorithm>

namespace EmojiStickerRenderer {

QImage bordered(const QImage &image)
{
    using StickerPixelPipeline::Plane;
    const int border = borderWidth(image.width(), image.height());
    // The three extra pixels leave room for the border's soft edge: with a border of 8, an image
    // 100 wide becomes 122 wide.
    const int pad = border + 3;
    const int width = image.width() + 2 * pad;
    const int height = image.height() + 2 * pad;
    if (image.width() < 1 || image.height() < 1)
        return {};
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage padded(width, height, QImage::Format_ARGB32_Premultiplied);
    if (padded.isNull() || source.isNull())
        return {};

    // One pass lays the sticker on its transparent margin and reads the alpha it leaves.
    std::vector<std::uint8_t> alpha(std::size_t(width) * height);
    Plane silhouette{width, height, StickerPixelPipeline::Floats(alpha.size())};
    const ParallelRows::WritableRows<QRgb> rows(padded);
    ParallelRows::forEachBand(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            QRgb *row = rows[y];
            // A new QImage starts with undefined pixels, so the margin has to be cleared before
            // the sticker is laid in.
            std::fill(row, row + width, 0);
            if (const int sourceY = y - pad; sourceY >= 0 && sourceY < source.height()) {
                const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(sourceY));
                std::copy(from, from + source.width(), row + pad);
            }
            for (int x = 0; x < width; ++x) {
                const std::size_t i = std::size_t(y) * width + x;
                alpha[i] = std::uint8_t(qAlpha(row[x]));
                // Steepens the edge: alpha up to 26 becomes 0, 128 becomes about 0.54, and 216 or
                // more becomes 1, so faint fringes do not make the border grow.
                silhouette.values[i] = std::clamp(1.35f * (alpha[i] / 255.0f) - 0.14f, 0.0f, 1.0f);
            }
        }
    });
    const std::vector<std::uint8_t> exterior = StickerFloodFill::exterior(alpha, width, height);
    if (exterior.size() != alpha.size())
        return {};

    // The silhouette grows: blurred, then everything above about 1.2 % alpha turns solid.
    StickerPixelPipeline::gaussianBlur(silhouette, border / 2.25);
    // A wider blur has a gentler slope, so the gain rises with the border. For a border of 9 it is
    // 126, and the ramp runs from 0.0122 to about 0.0201.
    const float gain = 14.0f * float(border);
    // The border is drawn in place: the glyph's pixels are kept where the fill did not reach.
    ParallelRows::forEachBand(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            QRgb *row = rows[y];
            for (int x = 0; x < width; ++x) {
                const std::size_t i = std::size_t(y) * width + x;
                if (!exterior[i])
                    continue;
                const float grown = std::clamp(gain * (silhouette.values[i] - 0.0122f), 0.0f, 1.0f);
                const int level = int(std::lround(grown * 255));
                // Premultiplied white has all four channels equal: a level of 128 is white at
                // about half opacity.
                row[x] = qRgba(level, level, level, level);
            }
        }
    });
    return padded;
}

} // namespace EmojiStickerRenderer
