#pragma once

#include <QtCore/QString>
#include <optional>

// Whether text shows as an emoji, by the Unicode properties Emoji and Emoji_Presentation.
// Pickers, stickers and insertions all decide with these, so they agree on what an emoji is.
namespace EmojiText {

// A scalar of the text has Emoji_Presentation.
bool hasEmojiPresentationScalar(QStringView text);
// The text holds U+20E3 (combining enclosing keycap) or U+FE0F (variation selector 16).
bool hasKeycapOrVariationSelector16(QStringView text);
// A scalar of the text has the Emoji property and lies above U+1EFFF.
bool hasPictographicEmojiScalar(QStringView text);
// One of the three above; usually asked of one character.
bool isEmojiCharacter(QStringView character);

// How many characters `firstEmoji` looks at.
inline constexpr qsizetype examinedCharacters = 64;
// The first emoji character (a whole grapheme cluster) among the text's first 64 characters.
std::optional<QString> firstEmoji(const QString &text);

} // namespace EmojiText
