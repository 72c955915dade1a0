#pragma once

#include "model/values/Json.h"
#include "platform/input/KeyCodeMap.h"

#include <QtCore/QString>

// One keyboard shortcut as the user recorded it, kept in its stored form: the key number of the
// original keyboard layout and its modifier bits (see KeyCodeMap for this desktop's keys).
class QKeyEvent;

struct CapturedShortcut
{
    static constexpr quint16 noKey = KeyCodeMap::noKey;
    static constexpr quint64 shiftBit = KeyCodeMap::shiftBit;
    static constexpr quint64 controlBit = KeyCodeMap::controlBit;
    static constexpr quint64 optionBit = KeyCodeMap::optionBit;
    static constexpr quint64 commandBit = KeyCodeMap::commandBit;
    static constexpr quint64 recordedModifiers = 0x1E0000;

    quint16 keyCode = noKey;
    quint64 modifierRawValue = 0;
    QString characters; // what the key types unmodified, for display only

    bool operator==(const CapturedShortcut &) const = default;

    // No key, no modifiers and no characters: a cleared shortcut.
    static CapturedShortcut empty() { return {}; }
    bool isEmpty() const { return *this == CapturedShortcut(); }

    // The glyph form: "⌃⌥⇧⌘" in that order, then the characters upper-cased; "None" when empty.
    QString displayString() const;
    // This desktop's names: "Ctrl+Alt+N"; "None" when empty.
    QString text() const;
    // The key pressed is this shortcut: its key with exactly its modifiers, Caps Lock and the
    // keypad aside. Never for a shortcut without a key.
    bool isPressedBy(const QKeyEvent &event) const;
};

// All three members are required; anything missing or out of range fails the whole shortcut.
MIRVO_DECLARE_JSON(CapturedShortcut)
