/*
 * Supplies a mini's picture through the state kept for its object, so that a decode outlives the
 * build that asked for it. A cached image goes straight into the state; otherwise a changed key
 * starts a load, whose result is stored there and followed by a repaint. The returned function
 * looks the state up again at each call, so the context has to outlive it.
 */
#include "library/minis/MiniThumbnailPicture.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/MiniThumbnails.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/values/AssignIfChanged.h"

std::function<QImage()> MiniThumbnailPicture::of(const StructuredCardMiniView &mini,
                                                 CardBodyContext &context)
{
    const std::optional<FullPictureThumbnailSource> &source = mini.preview.thumbnailSource;
    if (!source)
        return {};
    const QUuid objectID = mini.preview.objectID;
    MiniViewState &state = context.miniState(objectID);
    if (const std::optional<QImage> cached = context.thumbnails().cachedImage(*source)) {
        state.thumbnailKey = source->key;
        state.thumbnail = *cached;
    } else if (assignIfChanged(state.thumbnailKey, source->key)) {
        // The key is already the new one here, so the old picture has to go before the load, or it
        // would show under the wrong source. With the key unchanged this branch is skipped, and a
        // rebuild during a decode or after a failed one starts no second load.
        state.thumbnail = QImage();
        context.thumbnails().load(*source, context.owner(),
                                  [&context, objectID, key = source->key](const QImage &image) {
                                      MiniViewState &current = context.miniState(objectID);
                                      // A decode for a source the mini no longer shows.
                                      if (current.thumbnailKey != key)
                                          return;
                                      current.thumbnail = image;
                                      context.requestRepaint();
                                  });
    }
    return [&context, objectID, key = source->key] {
        const MiniViewState &current = context.miniState(objectID);
        // A function left from an earlier build gives a null picture once the state has moved on
        // to another key, never the other source's image.
        return current.thumbnailKey == key ? current.thumbnail : QImage();
    };
}
