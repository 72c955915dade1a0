#pragma once

#include "model/previews/FullPictureThumbnailSource.h"

#include <QtCore/QUrl>
#include <optional>

struct FloatingImage;

namespace ObjectPreviews {

// Where a card decodes a floating image from: its stored file when one was found, else the
// bytes held in the record; none without either.
std::optional<FullPictureThumbnailSource> imageThumbnailSource(const FloatingImage &image,
                                                               const std::optional<QUrl> &fileURL);

} // namespace ObjectPreviews
