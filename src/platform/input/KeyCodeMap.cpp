/*
 * Converts shortcuts between the stored numbering, Qt key combinations and X11 keycodes and masks,
 * with two constant tables as the only data. Key lookups scan `keys` and give nothing for a key
 * without a row, while the modifier conversions walk `modifiers` and drop whatever has no row
 * there. toQt and fromQt join both kinds of lookup, and text builds on toQt. No call changes any
 * state, so they can come in any order.
 */
#include "platform/input/KeyCodeMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtGui/QKeySequence>
#include <algorithm>
#include <iterator>

namespace {

// One key in its three numberings. Lookups take the first row that matches, so a second row with
// the same stored number, the same evdev code or the same pair of Qt key and keypad flag would
// never be found from that side.
struct KeyEntry
{
    quint16 keyCode; // the stored numbering
    Qt::Key qtKey;
    // Tells apart rows that share a Qt key: Key_Period is 47 on the main block and 65 on the
    // keypad.
    bool keypad;
    quint8 evdev; // Linux input event code; X11 adds 8
};

// Letters, digits, punctuation, editing and function keys of the stored numbering.
constexpr KeyEntry keys[] = {
    {0, Qt::Key_A, false, 30},
    {1, Qt::Key_S, false, 31},
    {2, Qt::Key_D, false, 32},
    {3, Qt::Key_F, false, 33},
    {4, Qt::Key_H, false, 35},
    {5, Qt::Key_G, false, 34},
    {6, Qt::Key_Z, false, 44},
    {7, Qt::Key_X, false, 45},
    {8, Qt::Key_C, false, 46},
    {9, Qt::Key_V, false, 47},
    {10, Qt::Key_section, false, 86},
    {11, Qt::Key_B, false, 48},
    {12, Qt::Key_Q, false, 16},
    {13, Qt::Key_W, false, 17},
    {14, Qt::Key_E, false, 18},
    {15, Qt::Key_R, false, 19},
    {16, Qt::Key_Y, false, 21},
    {17, Qt::Key_T, false, 20},
    {18, Qt::Key_1, false, 2},
    {19, Qt::Key_2, false, 3},
    {20, Qt::Key_3, false, 4},
    {21, Qt::Key_4, false, 5},
    {22, Qt::Key_6, false, 7},
    {23, Qt::Key_5, false, 6},
    {24, Qt::Key_Equal, false, 13},
    {25, Qt::Key_9, false, 10},
    {26, Qt::Key_7, false, 8},
    {27, Qt::Key_Minus, false, 12},
    {28, Qt::Key_8, false, 9},
    {29, Qt::Key_0, false, 11},
    {30, Qt::Key_BracketRight, false, 27},
    {31, Qt::Key_O, false, 24},
    {32, Qt::Key_U, false, 22},
    {33, Qt::Key_BracketLeft, false, 26},
    {34, Qt::Key_I, false, 23},
    {35, Qt::Key_P, false, 25},
    {36, Qt::Key_Return, false, 28},
    {37, Qt::Key_L, false, 38},
    {38, Qt::Key_J, false, 36},
    {39, Qt::Key_Apostrophe, false, 40},
    {40, Qt::Key_K, false, 37},
    {41, Qt::Key_Semicolon, false, 39},
    {42, Qt::Key_Backslash, false, 43},
    {43, Qt::Key_Comma, false, 51},
    {44, Qt::Key_Slash, false, 53},
    {45, Qt::Key_N, false, 49},
    {46, Qt::Key_M, false, 50},
    {47, Qt::Key_Period, false, 52},
    {48, Qt::Key_Tab, false, 15},
    {49, Qt::Key_Space, false, 57},
    {50, Qt::Key_QuoteLeft, false, 41},
    {51, Qt::Key_Backspace, false, 14},
    {53, Qt::Key_Escape, false, 1},
    {64, Qt::Key_F17, false, 187},
    {65, Qt::Key_Period, true, 83},
    {67, Qt::Key_Asterisk, true, 55},
    {69, Qt::Key_Plus, true, 78},
    {71, Qt::Key_NumLock, true, 69},
    {75, Qt::Key_Slash, true, 98},
    {76, Qt::Key_Enter, true, 96},
    {78, Qt::Key_Minus, true, 74},
    {79, Qt::Key_F18, false, 188},
    {80, Qt::Key_F19, false, 189},
    {81, Qt::Key_Equal, true, 117},
    {82, Qt::Key_0, true, 82},
    {83, Qt::Key_1, true, 79},
    {84, Qt::Key_2, true, 80},
    {85, Qt::Key_3, true, 81},
    {86, Qt::Key_4, true, 75},
    {87, Qt::Key_5, true, 76},
    {88, Qt::Key_6, true, 77},
    {89, Qt::Key_7, true, 71},
    {90, Qt::Key_F20, false, 190},
    {91, Qt::Key_8, true, 72},
    {92, Qt::Key_9, true, 73},
    {96, Qt::Key_F5, false, 63},
    {97, Qt::Key_F6, false, 64},
    {98, Qt::Key_F7, false, 65},
    {99, Qt::Key_F3, false, 61},
    {100, Qt::Key_F8, false, 66},
    {101, Qt::Key_F9, false, 67},
    {103, Qt::Key_F11, false, 87},
    {105, Qt::Key_F13, false, 183},
    {106, Qt::Key_F16, false, 186},
    {107, Qt::Key_F14, false, 184},
    {109, Qt::Key_F10, false, 68},
    {111, Qt::Key_F12, false, 88},
    {113, Qt::Key_F15, false, 185},
    {114, Qt::Key_Help, false, 138},
    {115, Qt::Key_Home, false, 102},
    {116, Qt::Key_PageUp, false, 104},
    {117, Qt::Key_Delete, false, 111},
    {118, Qt::Key_F4, false, 62},
    {119, Qt::Key_End, false, 107},
    {120, Qt::Key_F2, false, 60},
    {121, Qt::Key_PageDown, false, 109},
    {122, Qt::Key_F1, false, 59},
    {123, Qt::Key_Left, false, 105},
    {124, Qt::Key_Right, false, 106},
    {125, Qt::Key_Down, false, 108},
    {126, Qt::Key_Up, false, 103},
};

constexpr quint8 x11Offset = 8;

// The row of a stored key number, or null when there is none, as for noKey. The pointer leads into
// the constant table, so it stays valid and nobody frees it.
const KeyEntry *byKeyCode(quint16 keyCode)
{
    const auto it = std::find_if(std::begin(keys), std::end(keys),
                                 [&](const KeyEntry &e) { return e.keyCode == keyCode; });
    return it == std::end(keys) ? nullptr : it;
}

// One modifier in its three forms. Each field holds a single bit, which the conversions test and
// set on its own.
struct ModifierPair
{
    quint64 bit;
    Qt::KeyboardModifier qt;
    quint16 x11Mask;
};

// No bit, flag or mask appears in two rows, so these four modifiers survive a conversion there and
// back unchanged.
constexpr ModifierPair modifiers[] = {
    {KeyCodeMap::shiftBit, Qt::ShiftModifier, 1 << 0},     // ShiftMask
    {KeyCodeMap::controlBit, Qt::MetaModifier, 1 << 6},    // Mod4Mask
    {KeyCodeMap::optionBit, Qt::AltModifier, 1 << 3},      // Mod1Mask
    {KeyCodeMap::commandBit, Qt::ControlModifier, 1 << 2}, // ControlMask
};

} // namespace

namespace KeyCodeMap {

std::optional<QKeyCombination> toQt(quint16 keyCode, quint64 modifierBits)
{
    const KeyEntry *entry = byKeyCode(keyCode);
    if (!entry)
        return std::nullopt;
    Qt::KeyboardModifiers qtModifiers = toQtModifiers(modifierBits);
    // The stored number alone says that a key sits on the keypad, so the flag is added here: 65
    // without modifiers becomes KeypadModifier with Key_Period.
    if (entry->keypad)
        qtModifiers |= Qt::KeypadModifier;
    return QKeyCombination(qtModifiers, entry->qtKey);
}

std::optional<StoredKey> fromQt(QKeyCombination combination)
{
    const bool keypad = combination.keyboardModifiers().testFlag(Qt::KeypadModifier);
    // Key and keypad flag must both match. Key_Plus has only a keypad row, so without the flag it
    // finds nothing.
    const auto it = std::find_if(std::begin(keys), std::end(keys), [&](const KeyEntry &e) {
        return e.qtKey == combination.key() && e.keypad == keypad;
    });
    if (it == std::end(keys))
        return std::nullopt;
    // The keypad flag has done its work in choosing the row; fromQtModifiers has no bit for it and
    // leaves it out of the stored modifiers.
    return StoredKey{it->keyCode, fromQtModifiers(combination.keyboardModifiers())};
}

// Example: 0x120000 holds the shift and command bits and becomes ShiftModifier with
// ControlModifier.
Qt::KeyboardModifiers toQtModifiers(quint64 modifierBits)
{
    Qt::KeyboardModifiers result;
    for (const ModifierPair &pair : modifiers)
        if (modifierBits & pair.bit)
            result |= pair.qt;
    return result;
}

quint64 fromQtModifiers(Qt::KeyboardModifiers qtModifiers)
{
    quint64 bits = 0;
    for (const ModifierPair &pair : modifiers)
        if (qtModifiers.testFlag(pair.qt))
            bits |= pair.bit;
    return bits;
}

std::optional<quint8> toX11KeyCode(quint16 keyCode)
{
    const KeyEntry *entry = byKeyCode(keyCode);
    if (!entry)
        return std::nullopt;
    // The largest evdev code in the table is 190, which gives 198, so the sum fits a quint8. A new
    // row with a code above 247 would wrap round to another key.
    return quint8(entry->evdev + x11Offset);
}

std::optional<quint16> fromX11KeyCode(quint8 x11KeyCode)
{
    const auto it = std::find_if(std::begin(keys), std::end(keys), [&](const KeyEntry &e) {
        // The sum is computed as an int, so keycodes below 8 match no row instead of wrapping
        // round. Keycode 9 is evdev 1, the stored Escape, 53.
        return e.evdev + x11Offset == x11KeyCode;
    });
    return it == std::end(keys) ? std::nullopt : std::optional(it->keyCode);
}

// Example: shift and command, 0x120000, give 1 | 4 = 5.
quint16 toX11ModifierMask(quint64 modifierBits)
{
    quint16 mask = 0;
    for (const ModifierPair &pair : modifiers)
        if (modifierBits & pair.bit)
            mask |= pair.x11Mask;
    return mask;
}

// Mask bits without a row fall away, such as LockMask (2) for Caps Lock: a mask of 7 is Shift,
// Lock and Control, and gives 0x120000, the same as 5 does.
quint64 fromX11ModifierMask(quint16 mask)
{
    quint64 bits = 0;
    for (const ModifierPair &pair : modifiers)
        if (mask & pair.x11Mask)
            bits |= pair.bit;
    return bits;
}

// A key in the table is named by Qt and `characters` is then ignored: 45 with 0x180000 reads as
// Ctrl+Alt+N. Only a key without a row is put together by hand.
QString text(quint16 keyCode, quint64 modifierBits, const QString &characters)
{
    if (const auto combination = toQt(keyCode, modifierBits))
        return QKeySequence(*combination).toString(QKeySequence::NativeText);
    // Named as Qt names modifiers, in its order, then the characters the key types.
    QStringList parts;
    const Qt::KeyboardModifiers qtModifiers = toQtModifiers(modifierBits);
    const std::pair<Qt::KeyboardModifier, const char *> names[] = {
        {Qt::MetaModifier, "Meta"},
        {Qt::ControlModifier, "Ctrl"},
        {Qt::AltModifier, "Alt"},
        {Qt::ShiftModifier, "Shift"},
    };
    // Looking the names up in the QShortcut context uses the translations Qt itself has for them,
    // so both ways of naming a shortcut match.
    for (const auto &[modifier, name] : names)
        if (qtModifiers.testFlag(modifier))
            parts.append(QCoreApplication::translate("QShortcut", name));
    // Without characters only the modifier names are left, and without those the text is empty.
    if (!characters.isEmpty())
        parts.append(characters.toUpper());
    return parts.join(u'+');
}

} // namespace KeyCodeMap
