#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <expected>

// A contact card's photo: never the image the user gave, but a small square JPEG made from it.
namespace ContactAvatarImage {

inline constexpr qint64 largestInputBytes = 5'000'000;
inline constexpr int thumbnailEdge = 256;

enum class Failure { tooLarge, invalidImage };

// The centred square of the image scaled to at most 256 pixels on its longer side, orientation
// applied, as JPEG.
std::expected<QByteArray, Failure> normalizedData(const QByteArray &bytes);

// The file's bytes, read no further than one byte past the largest input.
std::expected<QByteArray, Failure> readFile(const QString &path);

} // namespace ContactAvatarImage
