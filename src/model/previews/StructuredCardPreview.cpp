/*
 * Finds a video mini's file through its thumbnail source, giving none unless that source is a
 * video frame.
 */
#include "model/previews/StructuredCardPreview.h"

std::optional<QUrl> StructuredCardPreview::videoURL() const
{
    if (kind != Kind::video || !thumbnailSource)
        return std::nullopt;
    const auto *frame = std::get_if<FullPictureThumbnailSource::VideoFrame>(&thumbnailSource->kind);
    if (!frame)
        return std::nullopt;
    return frame->url;
}
