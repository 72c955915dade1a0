/*
 * Picks the theme for a new block from stored user defaults and writes a new choice back. Code
 * blocks and text blocks have separate keys, and only code blocks can fall back on the note's
 * colour. Null defaults, a missing key and an unknown id all end in a usable preset.
 */
#include "objects/code/CodeThemeDefaults.h"

#include "model/appearance/StickyColor.h"
#include "platform/defaults/UserDefaults.h"

namespace {

std::optional<CodeThemePreset> storedCodeThemePreset(const UserDefaults *defaults, const char *key)
{
    const auto id = defaults ? defaults->value<QString>(key) : std::nullopt;
    return id ? Enums::fromRaw<CodeThemePreset>(*id) : std::nullopt;
}

} // namespace

namespace CodeThemeDefaults {

CodeThemePreset forNewCodeBlocks(const UserDefaults *defaults, std::optional<StickyColor> noteColor,
                                 bool darkAppearance)
{
    // The key's presence decides, not its value: an unknown id gives mirvoDefault and doesn't fall
    // through to the note colour.
    if (defaults && defaults->contains(codeThemeKey))
        return storedCodeThemePreset(defaults, codeThemeKey)
            .value_or(CodeThemePreset::mirvoDefault);
    // Yellow stands in for no note colour; it has no case here and so reaches the default.
    switch (noteColor.value_or(StickyColor::Yellow)) {
    case StickyColor::Nord:
        return CodeThemePreset::nord;
    case StickyColor::Dracula:
        return CodeThemePreset::dracula;
    case StickyColor::TokyoNight:
        return CodeThemePreset::tokyoNight;
    case StickyColor::RosePine:
        return CodeThemePreset::rosePine;
    case StickyColor::Solarized:
        return darkAppearance ? CodeThemePreset::solarizedDark : CodeThemePreset::solarizedLight;
    default:
        return CodeThemePreset::mirvoDefault;
    }
}

CodeThemePreset forNewTextBlocks(const UserDefaults *defaults)
{
    return storedDefault(defaults, true);
}

CodeThemePreset storedDefault(const UserDefaults *defaults, bool textBlock)
{
    return storedCodeThemePreset(defaults, textBlock ? textBlockThemeKey : codeThemeKey)
        .value_or(CodeThemePreset::mirvoDefault);
}

// Storing a code theme creates its key, so from then on forNewCodeBlocks() no longer follows the
// note colour.
void setDefault(UserDefaults *defaults, bool textBlock, CodeThemePreset preset)
{
    if (defaults)
        defaults->setValue(textBlock ? textBlockThemeKey : codeThemeKey, Enums::rawValue(preset));
}

} // namespace CodeThemeDefaults
