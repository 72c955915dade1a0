#pragma once

#include "model/codeblocks/CodeThemePreset.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

class QMenu;

// The "Language" and "Themes" submenus that floating blocks and blocks in the text share.
// Items carry what they choose in their data: "__mirvo.auto__", "__mirvo.plain__", a language
// name, or a preset's raw identifier.
namespace CodeBlockMenus {

inline constexpr auto autoDetectToken = "__mirvo.auto__";
inline constexpr auto plainToken = "__mirvo.plain__";

// "Auto Detect" is checked when the stored language is no explicit one, "Plain" for exactly
// "Plain Code", a name only for exactly that name.
QMenu *addLanguageMenu(QMenu &menu, const std::optional<QString> &language,
                       std::function<void(const QString &token)> choose);

// The presets as toggles, families as submenus of their variants; the current one checked.
void addThemePresets(QMenu &menu, CodeThemePreset current,
                     const std::function<void(CodeThemePreset)> &choose);

struct ThemeChoices
{
    std::function<void(CodeThemePreset)> choose;
    std::function<void()> setAsDefault;
    std::function<void()> applyToAll;
};
QMenu *addThemeMenu(QMenu &menu, CodeThemePreset current, bool textBlock,
                    CodeThemePreset storedDefault, ThemeChoices choices);

} // namespace CodeBlockMenus
