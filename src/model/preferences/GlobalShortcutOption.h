#pragma once

#include "model/preferences/CapturedShortcut.h"
#include "model/values/StringEnum.h"

#include <optional>

// The fixed choices older versions stored for the global new-note shortcut; only read, and
// turned into the shortcut each stands for.
enum class GlobalShortcutOption {
    None,
    CommandOptionN,
    CommandOptionL,
    CommandOptionA,
    ControlOptionN,
    ControlOptionL,
    ControlOptionA,
    CommandGrave,
    CommandOptionGrave,
    CommandOptionOne,
};

template<> struct EnumTable<GlobalShortcutOption>
{
    static constexpr const char *context = "GlobalShortcutOption";
    static constexpr EnumCase<GlobalShortcutOption> cases[] = {
        {GlobalShortcutOption::None, "none"},
        {GlobalShortcutOption::CommandOptionN, "commandOptionN"},
        {GlobalShortcutOption::CommandOptionL, "commandOptionL"},
        {GlobalShortcutOption::CommandOptionA, "commandOptionA"},
        {GlobalShortcutOption::ControlOptionN, "controlOptionN"},
        {GlobalShortcutOption::ControlOptionL, "controlOptionL"},
        {GlobalShortcutOption::ControlOptionA, "controlOptionA"},
        {GlobalShortcutOption::CommandGrave, "commandGrave"},
        {GlobalShortcutOption::CommandOptionGrave, "commandOptionGrave"},
        {GlobalShortcutOption::CommandOptionOne, "commandOptionOne"},
    };
};

// None for the "none" option, which has no shortcut of its own.
std::optional<CapturedShortcut> shortcutFor(GlobalShortcutOption option);
