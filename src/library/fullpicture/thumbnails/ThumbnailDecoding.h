#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <QtGui/QImage>
#include <optional>

struct FullPictureThumbnailSource;
class QUrl;

// The steps of a card thumbnail's decode: the file it may read, the picture capped at 384
// pixels with its orientation applied, its crop, and what it costs to keep. The decoding
// functions run on any thread.
namespace ThumbnailDecoding {

// The largest width and height of every decoded picture and video frame.
inline constexpr int pixelSize = 384;

// The canonical path of a local file that lies inside `folder` and is a regular file of at most
// the media ceiling; none for anything else (a link leading out, a pipe, a folder).
std::optional<QString> attachmentFilePath(const QUrl &url, const QString &folder);

// The picture of an image source (its bytes, or its file read under `attachmentFilePath`'s
// conditions), at most `pixelSize` on its longer side, then cropped. Null for bytes no decoder
// accepts, a decode refused, a file that may not be read, and a video.
QImage decodedImage(const FullPictureThumbnailSource &source, const QString &folder);

// The part of the picture a unit crop (origin top-left) names, clipped to the picture. No crop,
// the whole square, or one that leaves less than a pixel each way: the picture unchanged.
QImage applyCrop(const QImage &image, std::optional<Rect> crop);

// Four bytes for each pixel, each side at least 1.
qint64 imageCost(const QImage &image);

} // namespace ThumbnailDecoding
