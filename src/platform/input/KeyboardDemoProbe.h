#pragma once

#include <QtCore/QString>
#include <optional>

// What the tour's peek step reads of the keyboard, at the moment it is asked: what the key left
// of 1 types on the first layout, whether the keyboard has the key beside the left Shift
// (ISO; a Japanese layout counts as not), and the first layout's xkb name.
struct KeyboardDemoProbe
{
    std::optional<QString> graveKeyText;
    bool isISO = false;
    std::optional<QString> layoutName;

    static KeyboardDemoProbe current();
};
