#pragma once

#include "model/previews/FullPictureThumbnailSource.h"

#include <QtCore/QUrl>
#include <optional>

struct FloatingImage;

// Image thumbnails and stored image files are not looked up yet: no image has either.
inline std::optional<FullPictureThumbnailSource> imageThumbnailSource(const FloatingImage &,
                                                                      const std::optional<QUrl> &)
{
    return std::nullopt;
}

inline std::optional<QUrl> imageSidecarURL(const FloatingImage &)
{
    return std::nullopt;
}
