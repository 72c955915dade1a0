#include "model/objects/cards/ContactAvatarImage.h"

#include "platform/files/RegularFileRead.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <algorithm>
#include <cmath>

namespace ContactAvatarImage {

namespace {

// Room for the largest image the safety check lets through, decoded at four bytes a pixel.
constexpr int allocationLimitMegabytes =
    int((largestPixelCount * 4 + (1 << 20) - 1) / (1 << 20)) + 1;

bool passesSafetyCheck(QImageReader &reader, qint64 byteCount)
{
    if (byteCount < 1 || byteCount > largestCheckedBytes || !reader.canRead())
        return false;
    // A vector image renders at any size, so the pixel limits say nothing about it.
    if (reader.format().startsWith("svg"))
        return false;
    const QSize size = reader.size();
    const qint64 width = size.width();
    const qint64 height = size.height();
    return width >= 1 && height >= 1 && width <= largestSide && height <= largestSide &&
           width * height <= largestPixelCount;
}

// The size whose longer side is at most `edge`, never below one pixel.
QSize fitted(QSize size, int edge)
{
    const int longer = std::max(size.width(), size.height());
    if (longer <= edge)
        return size;
    const double scale = double(edge) / longer;
    return {std::max(1, int(std::round(size.width() * scale))),
            std::max(1, int(std::round(size.height() * scale)))};
}

} // namespace

std::expected<QByteArray, Failure> normalizedData(const QByteArray &bytes)
{
    if (bytes.size() > largestInputBytes)
        return std::unexpected(Failure::tooLarge);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!passesSafetyCheck(reader, bytes.size()))
        return std::unexpected(Failure::invalidImage);
    reader.setAllocationLimit(allocationLimitMegabytes);
    reader.setAutoTransform(true);
    // Scaling applies to the stored image, before its orientation; a JPEG decodes straight to
    // the small size and never holds the full bitmap.
    reader.setScaledSize(fitted(reader.size(), thumbnailEdge));
    const QImage thumbnail = reader.read();
    if (thumbnail.isNull())
        return std::unexpected(Failure::invalidImage);
    const int side = std::min(thumbnail.width(), thumbnail.height());
    const QImage square =
        thumbnail.copy((thumbnail.width() - side) / 2, (thumbnail.height() - side) / 2, side, side)
            .convertToFormat(QImage::Format_RGB32);
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    if (square.isNull() || !square.save(&out, "JPEG", jpegQuality) || jpeg.isEmpty())
        return std::unexpected(Failure::invalidImage);
    return jpeg;
}

std::expected<QByteArray, Failure> readFile(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return std::unexpected(Failure::invalidImage);
    // A pipe or device named like an image cannot hold the note.
    auto bytes = RegularFileRead::readRegularFile(canonical, largestInputBytes);
    if (!bytes)
        return std::unexpected(bytes.error() == RegularFileRead::Failure::tooLarge
                                   ? Failure::tooLarge
                                   : Failure::invalidImage);
    return std::move(*bytes);
}

} // namespace ContactAvatarImage
