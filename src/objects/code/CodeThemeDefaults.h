#pragma once

#include "model/codeblocks/CodeThemePreset.h"

#include <optional>

class UserDefaults;
enum class StickyColor : quint8;

// The themes new blocks take, and the two user-defaults keys that hold the user's choice.
namespace CodeThemeDefaults {

inline constexpr auto codeThemeKey = "mirvo.defaultCodeTheme";
inline constexpr auto textBlockThemeKey = "mirvo.defaultTextBlockTheme";

// A new code block: the stored default when the key exists (mirvoDefault when it names no
// preset); without the key, the theme of a note colour that has one (solarized by the
// appearance), else mirvoDefault. No defaults read as no key.
CodeThemePreset forNewCodeBlocks(const UserDefaults *defaults, std::optional<StickyColor> noteColor,
                                 bool darkAppearance);
// A new text block: the stored default when it names a preset, else mirvoDefault.
CodeThemePreset forNewTextBlocks(const UserDefaults *defaults);
// The default a kind's key names, as the theme menu checks it: mirvoDefault when the key is
// missing or names no preset.
CodeThemePreset storedDefault(const UserDefaults *defaults, bool textBlock);
// Makes a block's theme the default of its kind; nothing without defaults.
void setDefault(UserDefaults *defaults, bool textBlock, CodeThemePreset preset);

} // namespace CodeThemeDefaults
