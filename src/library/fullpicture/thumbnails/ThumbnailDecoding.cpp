#include "library/fullpicture/thumbnails/ThumbnailDecoding.h"

#include "model/objects/media/AttachmentLimits.h"
#include "model/objects/media/ImageDecoding.h"
#include "model/previews/FullPictureThumbnailSource.h"
#include "platform/files/RegularFileRead.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRect>
#include <QtCore/QUrl>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ThumbnailDecoding {

std::optional<QString> attachmentFilePath(const QUrl &url, const QString &folder)
{
    if (!url.isLocalFile() || folder.isEmpty())
        return std::nullopt;
    // Resolved once: the name that passes the folder test is the name that is read, so links
    // and ".." in the given name cannot lead out. A folder along it replaced by a link after
    // the test is not guarded against.
    const QString canonical = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (canonical.isEmpty() || !PrivateTemporaryRoot::isInside(canonical, folder))
        return std::nullopt;
    if (!RegularFileRead::openRegularFile(canonical, AttachmentLimits::mediaCeilingBytes))
        return std::nullopt;
    return canonical;
}

QImage decodedImage(const FullPictureThumbnailSource &source, const QString &folder)
{
    QByteArray bytes;
    if (const auto *data = std::get_if<FullPictureThumbnailSource::ImageData>(&source.kind)) {
        bytes = data->bytes;
    } else if (const auto *file =
                   std::get_if<FullPictureThumbnailSource::ImageFile>(&source.kind)) {
        const std::optional<QString> path = attachmentFilePath(file->url, folder);
        if (!path)
            return {};
        auto read = RegularFileRead::readRegularFile(*path, AttachmentLimits::mediaCeilingBytes);
        if (!read)
            return {};
        bytes = std::move(*read);
    }
    if (bytes.isEmpty())
        return {};
    return applyCrop(ImageDecoding::decodeCapped(bytes, pixelSize), source.cropRect);
}

QImage applyCrop(const QImage &image, std::optional<Rect> crop)
{
    // A component that is not finite counts as no crop; a huge one is held to ±1,000,000.
    const std::optional<Rect> usable = FullPictureThumbnailSource::usableCrop(crop);
    if (image.isNull() || !usable || *usable == Rect(0, 0, 1, 1))
        return image;
    // Clipped in doubles, so a crop far outside the picture cannot overflow.
    const auto clippedSpan = [](double start, double length, double whole) {
        const double first = std::floor(start * whole);
        const double last = first + std::round(length * whole);
        return std::pair(std::clamp(first, 0.0, whole), std::clamp(last, 0.0, whole));
    };
    const auto [left, right] = clippedSpan(usable->x(), usable->width(), image.width());
    const auto [top, bottom] = clippedSpan(usable->y(), usable->height(), image.height());
    if (right - left < 1 || bottom - top < 1)
        return image;
    const QRect cut(int(left), int(top), int(right - left), int(bottom - top));
    return image.copy(cut);
}

qint64 imageCost(const QImage &image)
{
    return qint64(std::max(1, image.width())) * std::max(1, image.height()) * 4;
}

} // namespace ThumbnailDecoding
