/*
 * Makes thumbnail sources, pairing what is to be decoded with a cache key built from a prefix, the
 * object's id and its path or byte count. Floating images go through `croppedImage`, which adds
 * the crop to both key and aspect ratio; videos and attached files carry no crop. The prefixes
 * differ between the five kinds of source, so the same id and path used in two of them still give
 * two keys.
 */
#include "model/previews/FullPictureThumbnailSource.h"

#include "model/objects/media/FloatingImage.h"

#include <cmath>

namespace {

// Times the 10000 of `scaledComponent` this is 10^10, well inside the 64-bit result of `llround`.
constexpr double cropLimit = 1'000'000;

QString keyOf(QStringView prefix, const QUuid &id, QStringView detail)
{
    return prefix + id.toString(QUuid::WithoutBraces).toUpper() + u'-' + detail;
}

// Four decimals survive: 0.25 becomes "2500". Crops that differ by less than the rounding step can
// share a key.
QString scaledComponent(double value)
{
    return QString::number(std::llround(value * 10000));
}

} // namespace

std::optional<Rect> FullPictureThumbnailSource::usableCrop(std::optional<Rect> crop)
{
    if (!crop)
        return std::nullopt;
    // Checked before clamping, because `clamp` would turn an infinity into the limit and let NaN
    // through unchanged.
    const double parts[] = {crop->x(), crop->y(), crop->width(), crop->height()};
    for (double part : parts) {
        if (!std::isfinite(part))
            return std::nullopt;
    }
    const auto clamp = [](double v) {
        return std::clamp(v, -cropLimit, cropLimit);
    };
    return Rect(clamp(crop->x()), clamp(crop->y()), clamp(crop->width()), clamp(crop->height()));
}

// A crop at 0.25, 0 of size 0.5 by 1 gives "-crop-2500x0x5000x10000".
QString FullPictureThumbnailSource::cropSuffix(std::optional<Rect> crop)
{
    const std::optional<Rect> usable = usableCrop(crop);
    if (!usable)
        return {};
    return u"-crop-" + scaledComponent(usable->x()) + u'x' + scaledComponent(usable->y()) + u'x' +
           scaledComponent(usable->width()) + u'x' + scaledComponent(usable->height());
}

std::optional<double> FullPictureThumbnailSource::imageAspectRatio(double naturalWidth,
                                                                   double naturalHeight,
                                                                   std::optional<Rect> crop)
{
    const std::optional<Rect> usable = usableCrop(crop);
    // A 400 by 200 picture cropped to half its width and full height gives 200 / 200 = 1. The
    // floor of 1 keeps an empty or negative crop from yielding a zero, negative or infinite ratio.
    const double ratio = usable ? std::max(1.0, naturalWidth * usable->width()) /
                                      std::max(1.0, naturalHeight * usable->height())
                                : naturalWidth / naturalHeight;
    // Without a crop nothing guards the division, so a height of 0 arrives here as infinity or
    // NaN.
    if (!std::isfinite(ratio) || ratio <= 0)
        return std::nullopt;
    return ratio;
}

FullPictureThumbnailSource FullPictureThumbnailSource::croppedImage(const QString &keyStem,
                                                                    Kind kind,
                                                                    const FloatingImage &image)
{
    // Key, aspect ratio and stored crop all come from this one cleaned value, so they cannot
    // disagree. The helpers clean it again, which changes nothing: a clamped crop clamps to
    // itself.
    const std::optional<Rect> usable = usableCrop(image.cropRect);
    return {keyStem + cropSuffix(usable), std::move(kind),
            imageAspectRatio(image.naturalWidth, image.naturalHeight, usable), usable};
}

FullPictureThumbnailSource FullPictureThumbnailSource::floatingImageFile(const FloatingImage &image,
                                                                         const QString &path)
{
    return croppedImage(keyOf(u"image-file-", image.id, path), ImageFile{QUrl::fromLocalFile(path)},
                        image);
}

FullPictureThumbnailSource FullPictureThumbnailSource::floatingImageData(const FloatingImage &image,
                                                                         const QByteArray &bytes)
{
    // Only the length of the bytes enters the key, whereas comparing two sources compares the
    // bytes themselves.
    return croppedImage(keyOf(u"image-data-", image.id, QString::number(bytes.size())),
                        ImageData{bytes}, image);
}

FullPictureThumbnailSource
FullPictureThumbnailSource::floatingVideo(const QUuid &videoID, const QString &path,
                                          std::optional<double> aspectRatio)
{
    // The aspect ratio stays out of the key, so learning it later leaves the key as it was.
    return {keyOf(u"video-frame-", videoID, path), VideoFrame{QUrl::fromLocalFile(path)},
            aspectRatio, std::nullopt};
}

FullPictureThumbnailSource FullPictureThumbnailSource::fileImage(const QUuid &attachmentID,
                                                                 const QString &path)
{
    return {keyOf(u"file-image-", attachmentID, path), ImageFile{QUrl::fromLocalFile(path)},
            std::nullopt, std::nullopt};
}

FullPictureThumbnailSource FullPictureThumbnailSource::fileVideo(const QUuid &attachmentID,
                                                                 const QString &path)
{
    return {keyOf(u"file-video-", attachmentID, path), VideoFrame{QUrl::fromLocalFile(path)},
            std::nullopt, std::nullopt};
}
