/*
 * Turns picture bytes into the small square JPEG used as a contact's photo, and reads a file from
 * disk under the same size cap. readFile returns raw bytes without testing that they are an image;
 * normalizedData makes that test, then decodes, crops and encodes. Failures come back in the
 * returned value, and no state is kept between calls.
 */
#include "editor/intake/ContactAvatarImage.h"

#include "store/attachments/ImageShrinker.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <algorithm>

namespace ContactAvatarImage {

namespace {

constexpr int avatarJPEGQuality = 85;

} // namespace

std::expected<QByteArray, Failure> normalizedData(const QByteArray &bytes)
{
    if (bytes.size() > largestInputBytes)
        return std::unexpected(Failure::tooLarge);
    if (!ImageShrinker::isAcceptableImageData(bytes))
        return std::unexpected(Failure::invalidImage);
    const auto thumbnail = ImageShrinker::renderBitmap(QImage(), bytes, thumbnailEdge);
    if (!thumbnail || thumbnail->isNull())
        return std::unexpected(Failure::invalidImage);
    const int side = std::min(thumbnail->width(), thumbnail->height());
    // Equal strips come off both ends of the longer side: a 256 by 170 thumbnail gives side 170
    // and a crop starting at x 43, y 0. RGB32 drops the alpha channel, which JPEG cannot store.
    const QImage square =
        thumbnail
            ->copy((thumbnail->width() - side) / 2, (thumbnail->height() - side) / 2, side, side)
            .convertToFormat(QImage::Format_RGB32);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (square.isNull() || !square.save(&buffer, "JPEG", avatarJPEGQuality) || jpeg.isEmpty())
        return std::unexpected(Failure::invalidImage);
    return jpeg;
}

std::expected<QByteArray, Failure> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(Failure::invalidImage);
    // The extra byte tells a file of exactly 5,000,000 bytes, which passes, from a larger one
    // without loading the rest.
    QByteArray bytes = file.read(largestInputBytes + 1);
    if (bytes.size() > largestInputBytes)
        return std::unexpected(Failure::tooLarge);
    return bytes;
}

} // namespace ContactAvatarImage
