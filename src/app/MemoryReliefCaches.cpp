/*
 * Registers one named clearing callback per cache with the shared memory relief; install() itself
 * empties nothing.
 */
#include "app/MemoryReliefCaches.h"

#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "model/codeblocks/CodeBlockLanguages.h"
#include "objects/cards/SoundPlayer.h"
#include "platform/network/SharedNetworkAccess.h"
#include "platform/process/MemoryRelief.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/stickers/EmojiStickerRenderer.h"

// The order of the calls is the order of emptying, so a new cache has to be placed with that in
// mind.
void MemoryReliefCaches::install()
{
    MemoryRelief &relief = MemoryRelief::shared();
    relief.addCache(QStringLiteral("code language detection"),
                    &CodeBlockLanguages::clearDetectionCache);
    relief.addCache(QStringLiteral("emoji stickers"), &EmojiStickerRenderer::clearCaches);
    // Stopped first: a sound still playing would hold its buffer.
    relief.addCache(QStringLiteral("sounds"), [] { SoundPlayer::shared().releaseCachedSounds(); });
    relief.addCache(QStringLiteral("web responses"), &SharedNetworkAccess::clearCache);
    relief.addCache(QStringLiteral("symbol images"), &SymbolRegistry::clearCaches);
    // The shared thumbnail cache is looked up when the callback runs, not while install() is
    // registering it.
    relief.addCache(QStringLiteral("card thumbnails"),
                    [] { FullPictureThumbnailCache::shared().removeAll(); });
}
