#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

// One entry of a bar menu: its title, a symbol before or after it, its check state, what
// choosing it does, and whether it can be chosen (a disabled entry shows greyed and never runs).
struct FanMenuAction
{
    QString title;
    std::optional<QString> systemImage;
    std::optional<QString> trailingSystemImage;
    bool isChecked = false;
    std::function<void()> run;
    bool isEnabled = true;
};
