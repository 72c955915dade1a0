/*
 * Turns untrusted icon bytes into a size, a stored PNG or an image to draw. Each path asks the
 * reader for the format found in the content and goes on only if it is accepted. The two decoding
 * paths share one helper, which checks the size first, then decodes and shrinks.
 */
#include "platform/network/LinkPreviewIcon.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>

namespace {

bool isAcceptedIconFormat(const QByteArray &format)
{
    for (const char *accepted : {"png", "jpeg", "jpg", "gif", "ico", "webp"})
        if (format == accepted)
            return true;
    return false;
}

// A reader over the bytes once their format is one we decode.
struct IconReader
{
    // The buffer borrows the caller's bytes, which must outlive this reader. QBuffer wants a
    // non-const pointer, but the device is opened read-only, so they are not written.
    explicit IconReader(const QByteArray &bytes) : buffer(const_cast<QByteArray *>(&bytes))
    {
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(true);
    }

    bool accepted() { return isAcceptedIconFormat(reader.format()); }

    // The image's size from its header; an icon file without one is small by its format.
    QSize size()
    {
        const QSize stated = reader.size();
        if (stated.isValid() || reader.format() != "ico")
            return stated;
        const QImage decoded = reader.read();
        return decoded.size();
    }

    // Declared before the reader, so that it is destroyed after the reader that uses it.
    QBuffer buffer;
    QImageReader reader;
};

std::optional<QImage> iconDecodedWithin(const QByteArray &bytes, int side)
{
    IconReader read(bytes);
    if (!read.accepted())
        return std::nullopt;
    const QSize size = read.size();
    // The stated size may come before the upright turn, but a quarter turn only swaps the sides,
    // so the longer one stays the same.
    if (size.width() < 1 || size.height() < 1 ||
        std::max(size.width(), size.height()) > LinkPreviewIcon::largestSide)
        return std::nullopt;
    // Read afresh: measuring may have consumed the device.
    IconReader decode(bytes);
    QImage image = decode.reader.read();
    if (image.isNull())
        return std::nullopt;
    // A 512 by 256 image becomes 256 by 128 for a side of 256; a 100 by 40 one is left alone.
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

namespace LinkPreviewIcon {

std::optional<int> pixelDimension(const QByteArray &bytes)
{
    IconReader read(bytes);
    if (!read.accepted())
        return std::nullopt;
    const QSize size = read.size();
    // An unknown size is -1 by -1, which becomes 0 here and answers none; 48 by 32 answers 48. The
    // limit `largestSide` is not applied here.
    const int dimension = std::max(std::max(size.width(), 0), std::max(size.height(), 0));
    if (dimension < 1)
        return std::nullopt;
    return dimension;
}

std::optional<QByteArray> pngThumbnail(const QByteArray &bytes)
{
    const std::optional<QImage> image = iconDecodedWithin(bytes, storedSide);
    if (!image)
        return std::nullopt;
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!QImageWriter(&out, "png").write(*image))
        return std::nullopt;
    return png;
}

QImage image(const QByteArray &bytes)
{
    if (bytes.size() > largestDrawnBytes)
        return {};
    return iconDecodedWithin(bytes, storedSide).value_or(QImage());
}

} // namespace LinkPreviewIcon
