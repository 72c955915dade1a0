/*
 * Checks, decodes, re-encodes and redraws images held in memory. The guards judge an image by its
 * header, while decodeImage has no limits of its own and relies on them having run. shrink keeps
 * fitting source bytes or works through ever smaller bitmaps from renderBitmap until an encoding
 * fits; redrawBitmap separately bakes crop, flips and rotation into new pixels. The only shared
 * state is constant tables, so calls do not affect each other.
 */
#include "store/attachments/ImageShrinker.h"

#include "platform/files/RegularFileRead.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUuid>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace ImageShrinker {

namespace {

struct ImageShrinkerKeptFormat
{
    QLatin1StringView extension;
    QLatin1StringView type;
};

// The order matters: shrink takes entry 0 for its JPEG output and entry 1 for PNG, so reordering
// would label the bytes with the wrong type.
constexpr std::array<ImageShrinkerKeptFormat, 3> imageShrinkerKeptFormats{{
    {QLatin1StringView("jpg"), QLatin1StringView("image/jpeg")},
    {QLatin1StringView("png"), QLatin1StringView("image/png")},
    {QLatin1StringView("gif"), QLatin1StringView("image/gif")},
}};

// A reader over bytes in memory; the reader keeps a pointer to the buffer, so they live together.
struct InMemoryImageReader
{
    explicit InMemoryImageReader(const QByteArray &bytes)
    {
        // QBuffer ignores setData once it is open, so the bytes go in first.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    }
    // Declared before the reader so that it is destroyed after it; the reader points at it.
    QBuffer buffer;
    QImageReader reader;
};

constexpr std::array<double, 5> imageShrinkerJPEGFactors{0.9, 0.75, 0.6, 0.45, 0.3};
// Has to equal an entry of the table above exactly: shrink compares the two with !=, and without a
// match the last row would try no JPEG at all.
constexpr double imageShrinkerLastRowFactor = 0.3;

// A vector image renders at any size, so the pixel guards say nothing about it.
bool isVectorFormat(const QByteArray &format)
{
    return format.startsWith("svg");
}

// Reads the header only: the format and the pixel size.
bool hasAcceptableHeader(QImageReader &reader)
{
    // Makes the content decide the format, so a misleading file extension cannot steer the choice
    // of decoder.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || isVectorFormat(reader.format()))
        return false;
    // A format that cannot tell its size gives an invalid QSize of -1 × -1, which the lower bounds
    // refuse. Both the edges and the area count: 10,000 × 5,000 is exactly 50,000,000 and passes,
    // 10,000 × 5,001 does not.
    const QSize size = reader.size();
    const qint64 width = size.width();
    const qint64 height = size.height();
    return width >= 1 && height >= 1 && width <= maximumPixelsPerEdge &&
           height <= maximumPixelsPerEdge && width * height <= maximumPixelsPerImage;
}

std::optional<ImageShrinkerKeptFormat> keptFormat(const std::optional<QString> &type)
{
    if (!type)
        return std::nullopt;
    // The lookup resolves aliases and inherits() accepts subtypes, so these qualify too; names the
    // database does not know are compared as plain text.
    const QMimeType mime = QMimeDatabase().mimeTypeForName(*type);
    for (const ImageShrinkerKeptFormat &format : imageShrinkerKeptFormats) {
        if (mime.isValid() ? mime.inherits(format.type) : *type == format.type)
            return format;
    }
    return std::nullopt;
}

// A presumption from the type, which may hold for a fully opaque image. It only makes shrink try
// PNG first; hasTransparentPixels settles the question if that PNG is too large.
bool mayHaveAlpha(const QImage &image, const std::optional<QString> &type)
{
    if (type == u"image/png" || type == u"image/tiff")
        return true;
    return image.hasAlphaChannel();
}

std::optional<QByteArray> encodedBitmap(const QImage &bitmap, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(bitmap))
        return std::nullopt;
    return bytes;
}

Output makeOutput(QByteArray data, ImageShrinkerKeptFormat format)
{
    // The first eight characters of a UUID are hex digits before its first dash; with braces kept,
    // one of them would be the brace.
    const QString stem = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toLower();
    return {std::move(data), format.extension, format.type,
            u"image-" + stem + u'.' + format.extension};
}

// Both edges scaled so the longer one is `maxEdge`; never below one pixel.
QSize fittedSize(QSize size, int maxEdge)
{
    const int longer = std::max(size.width(), size.height());
    // Small images are never enlarged.
    if (longer <= maxEdge)
        return size;
    const double scale = double(maxEdge) / longer;
    // 4000 × 3000 with an edge of 2000 has scale 0.5 and gives 2000 × 1500. For 10,000 × 2 with an
    // edge of 1500 the height rounds from 0.3 to 0, and max lifts it to 1.
    return {std::max(1, int(std::round(size.width() * scale))),
            std::max(1, int(std::round(size.height() * scale)))};
}

// Decodes straight to the row's size, which for JPEG skips the full-size bitmap.
std::optional<QImage> thumbnailOf(const QByteArray &bytes, int maxEdge)
{
    InMemoryImageReader source(bytes);
    QImageReader &reader = source.reader;
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    // The size is that of the stored pixels, before the orientation is applied. A quarter turn
    // only swaps the edges, so the longer one stays within maxEdge either way.
    reader.setScaledSize(fittedSize(size, maxEdge));
    const QImage thumbnail = reader.read();
    if (thumbnail.isNull())
        return std::nullopt;
    return thumbnail.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

std::optional<QImage> decodeImage(const QByteArray &bytes)
{
    InMemoryImageReader source(bytes);
    source.reader.setAutoTransform(true);
    QImage image = source.reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

bool isAcceptableImageData(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > maximumSourceBytes)
        return false;
    InMemoryImageReader source(bytes);
    return hasAcceptableHeader(source.reader);
}

bool isAcceptableImageFile(const QString &path)
{
    if (QFileInfo(path).isSymLink())
        return false;
    // Checked and read through one non-blocking descriptor: a pipe put in under the name
    // never blocks the check, and only the header is read.
    const auto file = RegularFileRead::openRegularFile(path, maximumSourceBytes);
    if (!file || (*file)->size() < 1)
        return false;
    // Reads from the file opened above instead of opening the path again, so the check covers the
    // same file. `file` owns it and must outlive the reader.
    QImageReader reader(file->get());
    return hasAcceptableHeader(reader);
}

bool isAnimatedGIF(const QByteArray &bytes)
{
    InMemoryImageReader source(bytes);
    // A GIF with a single frame does not count, so it gets the caller's budget in shrink.
    return source.reader.format() == "gif" && source.reader.imageCount() > 1;
}

std::optional<QImage> renderBitmap(const QImage &image, const std::optional<QByteArray> &bytes,
                                   std::optional<int> maxEdge)
{
    // With both given, the bytes are decoded and `image` is not used; it is drawn only when that
    // decoding fails.
    if (bytes && maxEdge) {
        if (auto thumbnail = thumbnailOf(*bytes, *maxEdge))
            return thumbnail;
    }
    if (image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    const QSize size = maxEdge ? fittedSize(image.size(), *maxEdge) : image.size();
    QImage bitmap(size, QImage::Format_ARGB32);
    if (bitmap.isNull())
        return std::nullopt;
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    // Source mode copies colour and alpha as they are instead of blending them with the cleared
    // bitmap.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    // The return value is built before the painter would be destroyed, so painting is ended by
    // hand first.
    painter.end();
    return bitmap;
}

bool hasTransparentPixels(const QImage &bitmap)
{
    if (!bitmap.hasAlphaChannel())
        return false;
    const QImage pixels = bitmap.format() == QImage::Format_ARGB32
                              ? bitmap
                              : bitmap.convertToFormat(QImage::Format_ARGB32);
    // Presume transparency when the pixels cannot be read.
    if (pixels.isNull())
        return true;
    for (int row = 0; row < pixels.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(row));
        for (int column = 0; column < pixels.width(); ++column) {
            // One pixel with alpha 254 is enough and ends the scan; only an opaque image is read
            // to the end.
            if (qAlpha(line[column]) != 255)
                return true;
        }
    }
    return false;
}

std::optional<Output> shrink(const QImage &image, const std::optional<QByteArray> &sourceBytes,
                             const std::optional<QString> &type, qint64 budgetBytes)
{
    if (sourceBytes) {
        // An animated GIF of 4,000,000 bytes passes unchanged even under a budget of 1,000,000.
        // One above its own limit goes on to the rows below and comes out as a still PNG or JPEG.
        const qint64 limit = isAnimatedGIF(*sourceBytes) ? animatedGIFBudget : budgetBytes;
        if (sourceBytes->size() <= limit) {
            if (const auto format = keptFormat(type))
                return makeOutput(*sourceBytes, *format);
        }
    }

    const bool alphaPresumed = mayHaveAlpha(image, type);
    // No edge in the first row means full size, where renderBitmap draws `image`; the later rows
    // decode the source bytes again when there are any.
    const std::array<std::optional<int>, 3> maxEdges{std::nullopt, 2000, 1500};
    for (std::size_t row = 0; row < maxEdges.size(); ++row) {
        const bool last = row + 1 == maxEdges.size();
        const qint64 limit = last ? std::numeric_limits<qint64>::max() : budgetBytes;
        const auto bitmap = renderBitmap(image, sourceBytes, maxEdges[row]);
        // A row whose bitmap cannot be made is skipped, since a smaller one may still succeed.
        if (!bitmap)
            continue;
        if (alphaPresumed) {
            const auto png = encodedBitmap(*bitmap, "png", -1);
            if (png && png->size() <= limit)
                return makeOutput(*png, imageShrinkerKeptFormats[1]);
            // Real transparency would turn black in a JPEG: try a smaller PNG first.
            if (!last && hasTransparentPixels(*bitmap))
                continue;
        }
        // Reached by images without presumed alpha, by opaque ones whose PNG was too large, and in
        // the last row when PNG encoding failed. Qualities run 90, 75, 60, 45, 30 and the first
        // fit wins; the last row tries 30 alone.
        for (const double factor : imageShrinkerJPEGFactors) {
            if (last && factor != imageShrinkerLastRowFactor)
                continue;
            const auto jpeg = encodedBitmap(*bitmap, "jpeg", int(std::lround(factor * 100)));
            if (jpeg && jpeg->size() <= limit)
                return makeOutput(*jpeg, imageShrinkerKeptFormats[0]);
        }
    }
    return std::nullopt;
}

namespace {

// A pixel count from a fractional one: halves away from zero, never below one, and within
// what a bitmap may hold.
int redrawPixelCount(double value)
{
    // Converting NaN to int is undefined, and clamp would let it through.
    if (!std::isfinite(value))
        return 1;
    return int(std::clamp(std::round(value), 1.0, double(maximumPixelsPerEdge)));
}

} // namespace

QSize rotatedBoundingSize(double angle, int width, int height)
{
    if (angle == 0)
        return {width, height};
    const double c = std::abs(std::cos(angle));
    const double s = std::abs(std::sin(angle));
    // At a right angle the cosine comes out near 6e-17 rather than 0: for 4000 × 300 the new width
    // is a hair over 300, and ceil would make it 301. The allowance is far below a pixel, so real
    // fractions still round up: 100 × 100 at 45 degrees needs 141.42 and gets 142.
    constexpr double roundingNoise = 0.000001;
    return {redrawPixelCount(std::max(1.0, std::ceil(width * c + height * s - roundingNoise))),
            redrawPixelCount(std::max(1.0, std::ceil(width * s + height * c - roundingNoise)))};
}

std::optional<QImage> redrawBitmap(const QImage &image, const std::optional<Rect> &cropRect,
                                   bool flipHorizontal, bool flipVertical, double rotation)
{
    if (image.isNull())
        return std::nullopt;
    const Rect crop = cropRect.value_or(Rect{0, 0, 1, 1});
    const double pixelWidth = image.width();
    const double pixelHeight = image.height();
    // Half of a 1001 pixel wide image is 500.5 and becomes 501 whole pixels; the source rectangle
    // keeps the fraction and is stretched to fit.
    const int width = redrawPixelCount(crop.width() * pixelWidth);
    const int height = redrawPixelCount(crop.height() * pixelHeight);
    // Our images are top-left based, so the unit crop maps straight onto pixels.
    const QRectF source(crop.minX() * pixelWidth, crop.minY() * pixelHeight,
                        crop.width() * pixelWidth, crop.height() * pixelHeight);
    const double turn = std::isfinite(rotation) ? rotation : 0;
    const QSize box = rotatedBoundingSize(turn, width, height);
    // Turning enlarges the box, so an image within the limit can still fail here: 7000 × 7000 at
    // 45 degrees needs 9900 × 9900, or 98,010,000 pixels.
    if (qint64(box.width()) * box.height() > maximumPixelsPerImage)
        return std::nullopt;
    QImage bitmap(box, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return std::nullopt;
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    if (!painter.isActive())
        return std::nullopt;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (turn != 0 || flipHorizontal || flipVertical) {
        // Positive angles turn clockwise on screen, as the view shows them.
        painter.translate(box.width() / 2.0, box.height() / 2.0);
        painter.rotate(turn * 180 / std::numbers::pi);
        // Painter transforms act on the drawing in reverse order: the picture is centred on the
        // origin, mirrored, turned, then moved to the middle of the box. Mirroring after the turn
        // would make a singly flipped image lean the other way.
        painter.scale(flipHorizontal ? -1 : 1, flipVertical ? -1 : 1);
        painter.translate(-width / 2.0, -height / 2.0);
    }
    painter.drawImage(QRectF(0, 0, width, height), image, source);
    painter.end();
    return bitmap;
}

} // namespace ImageShrinker
