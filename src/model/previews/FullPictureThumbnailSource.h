#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <optional>
#include <variant>

struct FloatingImage;

// What a card thumbnail is decoded from and the key its decoded picture is cached under. The
// cache compares nothing but the key, so every key holds what changes the picture: the object,
// its file or byte count, and its crop.
struct FullPictureThumbnailSource
{
    struct ImageData
    {
        QByteArray bytes;
        bool operator==(const ImageData &) const = default;
    };
    struct ImageFile
    {
        QUrl url;
        bool operator==(const ImageFile &) const = default;
    };
    // The frame near 0.1 seconds into the video; never cropped.
    struct VideoFrame
    {
        QUrl url;
        bool operator==(const VideoFrame &) const = default;
    };
    using Kind = std::variant<ImageData, ImageFile, VideoFrame>;

    QString key;
    Kind kind;
    // Width over height as shown; only views that place thumbnails read it.
    std::optional<double> aspectRatio;
    // Unit coordinates of the whole picture, origin top-left, applied after scaling.
    std::optional<Rect> cropRect;

    bool operator==(const FullPictureThumbnailSource &) const = default;

    // A floating image: "image-file-<id>-<path>" or "image-data-<id>-<byte count>", each with
    // the crop suffix, and the cropped natural aspect.
    static FullPictureThumbnailSource floatingImageFile(const FloatingImage &image,
                                                        const QString &path);
    static FullPictureThumbnailSource floatingImageData(const FloatingImage &image,
                                                        const QByteArray &bytes);
    // The video's natural aspect, when it is known, shapes the frame's slot before it decodes.
    static FullPictureThumbnailSource floatingVideo(const QUuid &videoID, const QString &path,
                                                    std::optional<double> aspectRatio = {});
    // Attached files whose file is an image or a video; no crop and no aspect.
    static FullPictureThumbnailSource fileImage(const QUuid &attachmentID, const QString &path);
    static FullPictureThumbnailSource fileVideo(const QUuid &attachmentID, const QString &path);

    // A stored crop as the key and the decoder take it: none when a component is not finite,
    // each component clamped to ±1,000,000 so the key's integers cannot overflow.
    static std::optional<Rect> usableCrop(std::optional<Rect> crop);
    // "" without a crop; else "-crop-" and x, y, width, height times 10000, rounded, joined by
    // "x".
    static QString cropSuffix(std::optional<Rect> crop);
    // Natural width times crop width over natural height times crop height, each product at
    // least 1; natural width over height without a crop. None when that is not a finite,
    // positive number (an image of no height).
    static std::optional<double> imageAspectRatio(double naturalWidth, double naturalHeight,
                                                  std::optional<Rect> crop);

private:
    static FullPictureThumbnailSource croppedImage(const QString &keyStem, Kind kind,
                                                   const FloatingImage &image);
};
