#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QImage>
#include <optional>

// The site icon of a link preview: measured before anything is decoded, taken only as PNG,
// JPEG, GIF, ICO or WebP (never SVG), stored as a PNG of at most 256 pixels a side. Pure; any
// thread.
namespace LinkPreviewIcon {

inline constexpr int largestSide = 4096;
inline constexpr int storedSide = 256;
inline constexpr qsizetype largestDrawnBytes = 1'000'000;

// The longer side in pixels of an accepted image; none for other data or a side below 1.
std::optional<int> pixelDimension(const QByteArray &bytes);

// The stored form: a PNG no larger than 256 pixels on its longer side (smaller images keep
// their size), turned upright; none when the data is refused or cannot be decoded.
std::optional<QByteArray> pngThumbnail(const QByteArray &bytes);

// Stored icon data as the card draws it: null for data over 1,000,000 bytes, with a side
// missing or over 4096, or that does not decode.
QImage image(const QByteArray &bytes);

} // namespace LinkPreviewIcon
