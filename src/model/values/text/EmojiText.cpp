/*
 * Decides whether a character counts as an emoji and finds the first one near the start of a text.
 * A character passes when one of its scalars meets one of three tests; firstEmoji works by
 * grapheme, so an emoji of several scalars comes back whole.
 */
#include "model/values/text/EmojiText.h"

#include "model/values/text/TextCharacters.h"

#include <unicode/uchar.h>

namespace EmojiText {

namespace {

template<class Predicate> bool anyScalar(QStringView text, Predicate predicate)
{
    // Decoding to UCS-4 lets a surrogate pair be tested as one scalar.
    for (const char32_t c : text.toUcs4())
        if (predicate(c))
            return true;
    return false;
}

bool hasProperty(char32_t c, UProperty property)
{
    return u_hasBinaryProperty(UChar32(c), property);
}

} // namespace

bool hasEmojiPresentationScalar(QStringView text)
{
    return anyScalar(text, [](char32_t c) { return hasProperty(c, UCHAR_EMOJI_PRESENTATION); });
}

bool hasKeycapOrVariationSelector16(QStringView text)
{
    // Catches a keycap such as "1" with U+20E3, whose digit fails the other two tests.
    return anyScalar(text, [](char32_t c) { return c == 0x20E3 || c == 0xFE0F; });
}

bool hasPictographicEmojiScalar(QStringView text)
{
    // Digits, "#" and "*" have the Emoji property too; the lower bound keeps them out.
    return anyScalar(text, [](char32_t c) { return c > 0x1EFFF && hasProperty(c, UCHAR_EMOJI); });
}

bool isEmojiCharacter(QStringView character)
{
    return hasEmojiPresentationScalar(character) || hasKeycapOrVariationSelector16(character) ||
        hasPictographicEmojiScalar(character);
}

std::optional<QString> firstEmoji(const QString &text)
{
    const QString examined = TextCharacters::leadingGraphemes(text, examinedCharacters);
    for (const QStringView character : TextCharacters::graphemes(examined))
        if (isEmojiCharacter(character))
            return character.toString();
    return std::nullopt;
}

} // namespace EmojiText
