#pragma once

#include <QtCore/QString>
#include <optional>

class LatinKeymap;

// What the tour's peek step reads of the keyboard, at the moment it is asked: what the cap of
// the peek shortcut's key shows on the first layout (the key left of 1, above Tab on every PC
// keyboard; a dead key shows its accent), whether the keyboard has the extra key beside the left
// Shift (ISO; a Japanese layout counts as not), and the first layout's xkb name.
struct KeyboardDemoProbe
{
    std::optional<QString> graveKeyText;
    bool isISO = false;
    std::optional<QString> layoutName;

    static KeyboardDemoProbe current();
    // The same read from a keymap and the server's comma-separated layout names.
    static KeyboardDemoProbe of(const LatinKeymap *keymap, const std::optional<QString> &layouts);
};
