/*
 * Turns each stored option into the key number, modifier bits and display character of its
 * shortcut.
 */
#include "model/preferences/GlobalShortcutOption.h"

std::optional<CapturedShortcut> shortcutFor(GlobalShortcutOption option)
{
    using S = CapturedShortcut;
    constexpr quint64 commandOption = S::commandBit | S::optionBit;
    constexpr quint64 controlOption = S::controlBit | S::optionBit;
    switch (option) {
    case GlobalShortcutOption::None:
        return std::nullopt;
    case GlobalShortcutOption::CommandOptionN:
        return S{45, commandOption, QStringLiteral("n")};
    case GlobalShortcutOption::CommandOptionL:
        return S{37, commandOption, QStringLiteral("l")};
    case GlobalShortcutOption::CommandOptionA:
        // Zero is a real key number here, the one paired with "a", so it must not be taken for a
        // missing key.
        return S{0, commandOption, QStringLiteral("a")};
    case GlobalShortcutOption::ControlOptionN:
        return S{45, controlOption, QStringLiteral("n")};
    case GlobalShortcutOption::ControlOptionL:
        return S{37, controlOption, QStringLiteral("l")};
    case GlobalShortcutOption::ControlOptionA:
        return S{0, controlOption, QStringLiteral("a")};
    case GlobalShortcutOption::CommandGrave:
        // This choice uses the command bit alone; the other shortcuts here add the option bit.
        return S{50, S::commandBit, QStringLiteral("`")};
    case GlobalShortcutOption::CommandOptionGrave:
        return S{50, commandOption, QStringLiteral("`")};
    case GlobalShortcutOption::CommandOptionOne:
        return S{18, commandOption, QStringLiteral("1")};
    }
    // With no default case, a compiler can warn when a new option is left unhandled. This return
    // covers a value outside the listed options.
    return std::nullopt;
}
