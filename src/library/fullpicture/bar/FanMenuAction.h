#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

// One entry of a bar menu: its title, a symbol before or after it, its check state and what
// choosing it does.
struct FanMenuAction
{
    QString title;
    std::optional<QString> systemImage;
    std::optional<QString> trailingSystemImage;
    bool isChecked = false;
    std::function<void()> run;
};
