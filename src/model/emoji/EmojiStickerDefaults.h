#pragma once

#include <QtCore/QLatin1StringView>

class UserDefaults;

// The two switches of the sticker picker, read when a new emoji sticker is made.
namespace EmojiStickerDefaults {

inline constexpr QLatin1StringView borderEnabledKey{"emojiStickerBorderEnabledByDefault"};
inline constexpr QLatin1StringView removesTextWrappingKey{"emojiStickerRemovesTextWrappingByDefault"};

// Whether a new sticker gets the white border; true unless a Boolean false is stored.
bool borderEnabled(const UserDefaults &defaults);
// Whether a new sticker goes behind the text; false unless a Boolean true is stored.
bool removesTextWrapping(const UserDefaults &defaults);

void setBorderEnabled(UserDefaults &defaults, bool enabled);
void setRemovesTextWrapping(UserDefaults &defaults, bool removes);

} // namespace EmojiStickerDefaults
