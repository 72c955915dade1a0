/*
 * Picks the source of an image's thumbnail, preferring a stored file to bytes in the record. A
 * given URL settles the choice, and empty bytes count as no picture.
 */
#include "model/previews/kinds/ImageThumbnailSource.h"

#include "model/objects/media/FloatingImage.h"

namespace ObjectPreviews {

std::optional<FullPictureThumbnailSource> imageThumbnailSource(const FloatingImage &image,
                                                               const std::optional<QUrl> &fileURL)
{
    if (fileURL)
        return FullPictureThumbnailSource::floatingImageFile(image, fileURL->toLocalFile());
    if (image.data && !image.data->isEmpty())
        return FullPictureThumbnailSource::floatingImageData(image, *image.data);
    return std::nullopt;
}

} // namespace ObjectPreviews
