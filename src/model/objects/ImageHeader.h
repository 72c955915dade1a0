#pragma once

#include <QtCore/QByteArray>
#include <optional>

// What the header of an image file says, read without decoding any pixels. Only the formats
// a stored image may take are recognised: PNG (with APNG frames), JPEG, GIF, WebP and BMP.
struct ImageHeader
{
    enum class Format { png, jpeg, gif, webp, bmp };

    Format format = Format::png;
    qint64 pixelWidth = 0;
    qint64 pixelHeight = 0;
    // The number of images in the file: above 1 for an animation.
    qint64 frameCount = 1;
};

// None when the bytes are not one of the recognised formats or their header is damaged.
std::optional<ImageHeader> readImageHeader(const QByteArray &bytes);
