/*
 * Lists the syntax colour themes and pairs each with a fixed text, so the enumerators can be
 * renamed or reordered without touching that text.
 */
#pragma once

#include "model/StoredEnum.h"

// The syntax colour theme of a code or text block; mirvoDefault is the fallback.
enum class CodeThemePreset {
    // Being first gives it the value 0, so a value-initialised CodeThemePreset is this theme.
    mirvoDefault,
    catppuccinLatte,
    catppuccinFrappe,
    catppuccinMacchiato,
    catppuccinMocha,
    tokyoNight,
    rosePine,
    dracula,
    oneDarkPro,
    ayuLight,
    ayuMirage,
    ayuDark,
    nightOwl,
    monokai,
    solarizedLight,
    solarizedDark,
    gruvboxDark,
    nord,
};

template<>
struct StoredEnumValues<CodeThemePreset>
{
    using enum CodeThemePreset;
    // The texts are hyphenated and not spelled like the enumerators, as with oneDarkPro and
    // "one-dark-pro", so each is written out by hand; a new theme needs its own pair here.
    static constexpr std::array values{
        std::pair{mirvoDefault, "mirvo-default"},
        std::pair{catppuccinLatte, "catppuccin-latte"},
        std::pair{catppuccinFrappe, "catppuccin-frappe"},
        std::pair{catppuccinMacchiato, "catppuccin-macchiato"},
        std::pair{catppuccinMocha, "catppuccin-mocha"},
        std::pair{tokyoNight, "tokyo-night"},
        std::pair{rosePine, "rose-pine"},
        std::pair{dracula, "dracula"},
        std::pair{oneDarkPro, "one-dark-pro"},
        std::pair{ayuLight, "ayu-light"},
        std::pair{ayuMirage, "ayu-mirage"},
        std::pair{ayuDark, "ayu-dark"},
        std::pair{nightOwl, "night-owl"},
        std::pair{monokai, "monokai"},
        std::pair{solarizedLight, "solarized-light"},
        std::pair{solarizedDark, "solarized-dark"},
        std::pair{gruvboxDark, "gruvbox-dark"},
        std::pair{nord, "nord"},
    };
};
