#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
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

// How an animated GIF plays, read from its blocks without decoding: each image's delay in
// seconds as stored (0 without a graphic control block), and the loop count of its
// "NETSCAPE2.0" block (0 means for ever; none without the block).
struct GifTiming
{
    QList<double> delays;
    std::optional<int> loopCount;
};

// None when the bytes are no GIF or hold no image.
std::optional<GifTiming> readGifTiming(const QByteArray &bytes);
