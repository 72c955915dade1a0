#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <expected>

// A contact card's photo: never the image the user gave, but a small square JPEG made from it.
namespace ContactAvatarImage {

inline constexpr qint64 largestInputBytes = 5'000'000;
inline constexpr int thumbnailEdge = 256;
inline constexpr int jpegQuality = 85;

// The image safety check every decode passes first: the bytes, then the pixel size from the
// header alone.
inline constexpr qint64 largestCheckedBytes = 300'000'000;
inline constexpr qint64 largestSide = 32'768;
inline constexpr qint64 largestPixelCount = 50'000'000;

enum class Failure { tooLarge, invalidImage };

// The centred square of the image scaled to at most 256 pixels on its longer side, orientation
// applied, as JPEG.
std::expected<QByteArray, Failure> normalizedData(const QByteArray &bytes);

// The bytes of a regular file, read no further than one byte past the largest input. A path
// that names no regular file (a folder, a pipe, a device) or cannot be read counts as an
// invalid image; nothing here waits on a writer.
std::expected<QByteArray, Failure> readFile(const QString &path);

} // namespace ContactAvatarImage
