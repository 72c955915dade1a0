/*
 * Provides one shared source that holds no pictures: a lookup comes back empty, and a load returns
 * without ever calling its callback.
 */
#include "library/cardbody/MiniThumbnails.h"

namespace {

class NoMiniThumbnails final : public MiniThumbnails
{
public:
    std::optional<QImage> cachedImage(const FullPictureThumbnailSource &) override { return {}; }
    void load(const FullPictureThumbnailSource &, QObject *,
              std::function<void(const QImage &)>) override
    {}
};

} // namespace

MiniThumbnails &MiniThumbnails::none()
{
    static NoMiniThumbnails thumbnails;
    return thumbnails;
}
