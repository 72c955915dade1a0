/*
 * Defines the set of code themes and, through an EnumTable specialization, gives each one a
 * lower-case string with hyphens between its words. The enumerators are what the palette and name
 * lookups switch on, while the table ties them to text.
 */
#pragma once

#include "model/values/StringEnum.h"

// The syntax colour theme of a code or text block; mirvoDefault is the fallback.
enum class CodeThemePreset {
    // A new enumerator needs a row in the table below and a case in both palette() and
    // displayName(), which have no default label.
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

template<> struct EnumTable<CodeThemePreset>
{
    static constexpr const char *context = "CodeThemePreset";
    // One row for each enumerator, in the same order. The strings are separate from the display
    // names, so rewording a name shown to the user does not touch them.
    static constexpr EnumCase<CodeThemePreset> cases[] = {
        {CodeThemePreset::mirvoDefault, "mirvo-default"},
        {CodeThemePreset::catppuccinLatte, "catppuccin-latte"},
        {CodeThemePreset::catppuccinFrappe, "catppuccin-frappe"},
        {CodeThemePreset::catppuccinMacchiato, "catppuccin-macchiato"},
        {CodeThemePreset::catppuccinMocha, "catppuccin-mocha"},
        {CodeThemePreset::tokyoNight, "tokyo-night"},
        {CodeThemePreset::rosePine, "rose-pine"},
        {CodeThemePreset::dracula, "dracula"},
        {CodeThemePreset::oneDarkPro, "one-dark-pro"},
        {CodeThemePreset::ayuLight, "ayu-light"},
        {CodeThemePreset::ayuMirage, "ayu-mirage"},
        {CodeThemePreset::ayuDark, "ayu-dark"},
        {CodeThemePreset::nightOwl, "night-owl"},
        {CodeThemePreset::monokai, "monokai"},
        {CodeThemePreset::solarizedLight, "solarized-light"},
        {CodeThemePreset::solarizedDark, "solarized-dark"},
        {CodeThemePreset::gruvboxDark, "gruvbox-dark"},
        {CodeThemePreset::nord, "nord"},
    };
};
