/*
 * Reads and writes the sticker picker's two switches in the UserDefaults passed in; the fallbacks
 * for unset keys, border on and wrapping removal off, live in the getters.
 */
#include "model/emoji/EmojiStickerDefaults.h"

#include "platform/defaults/UserDefaults.h"

namespace EmojiStickerDefaults {

bool borderEnabled(const UserDefaults &defaults)
{
    return defaults.value(borderEnabledKey, true);
}

bool removesTextWrapping(const UserDefaults &defaults)
{
    return defaults.value(removesTextWrappingKey, false);
}

void setBorderEnabled(UserDefaults &defaults, bool enabled)
{
    defaults.setValue(borderEnabledKey, enabled);
}

void setRemovesTextWrapping(UserDefaults &defaults, bool removes)
{
    defaults.setValue(removesTextWrappingKey, removes);
}

} // namespace EmojiStickerDefaults
