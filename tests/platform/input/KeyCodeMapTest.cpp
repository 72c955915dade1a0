/*
 * Checks the translation of stored key numbers and modifier bits into Qt key combinations and X11
 * codes, and the way back. Picked pairs pin the expected values first; then a sweep feeds the
 * result of each direction into its inverse.
 */
#include "platform/input/KeyCodeMap.h"

#include <gtest/gtest.h>

TEST(KeyCodeMapTest, KnownKeys)
{
    // commandBit turns into Qt's ControlModifier and controlBit into its MetaModifier, so the two
    // stay apart in Qt's terms.
    EXPECT_EQ(KeyCodeMap::toQt(45, KeyCodeMap::commandBit | KeyCodeMap::optionBit),
              QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_N));
    EXPECT_EQ(KeyCodeMap::toQt(50, KeyCodeMap::controlBit),
              QKeyCombination(Qt::MetaModifier, Qt::Key_QuoteLeft));
    EXPECT_EQ(KeyCodeMap::toX11KeyCode(45), 57); // evdev KEY_N 49 + 8
    EXPECT_EQ(KeyCodeMap::toX11KeyCode(0), 38);  // evdev KEY_A 30 + 8
    EXPECT_EQ(KeyCodeMap::toX11ModifierMask(KeyCodeMap::commandBit | KeyCodeMap::shiftBit), 4 | 1);
    EXPECT_FALSE(KeyCodeMap::toQt(52, 0)); // no key of that number
    EXPECT_FALSE(KeyCodeMap::toX11KeyCode(0xFFFF));
    EXPECT_FALSE(KeyCodeMap::fromQt(QKeyCombination(Qt::Key_MediaPlay)));
}

// Every key number the map knows survives both translations, with every modifier combination.
TEST(KeyCodeMapTest, EveryKeyRoundTrips)
{
    int known = 0;
    for (quint16 keyCode = 0; keyCode < 256; ++keyCode) {
        const auto x11 = KeyCodeMap::toX11KeyCode(keyCode);
        const auto qt = KeyCodeMap::toQt(keyCode, 0);
        // Both translations must know the same keys: the loop skips on x11 alone and later
        // dereferences the Qt result.
        ASSERT_EQ(x11.has_value(), qt.has_value()) << keyCode;
        if (!x11)
            continue;
        ++known;
        EXPECT_EQ(KeyCodeMap::fromX11KeyCode(*x11), keyCode);
        for (quint64 bits = 0; bits <= 0xF; ++bits) {
            // Four adjacent bits from bit 17 up: bits = 5 gives 0xA0000, which is bits 17 and 19.
            const quint64 modifiers = bits << 17;
            const auto combination = KeyCodeMap::toQt(keyCode, modifiers);
            EXPECT_EQ(KeyCodeMap::fromQt(*combination),
                      (KeyCodeMap::StoredKey{keyCode, modifiers}));
            EXPECT_EQ(KeyCodeMap::fromX11ModifierMask(KeyCodeMap::toX11ModifierMask(modifiers)),
                      modifiers);
        }
    }
    // Without this count an empty map would pass, since each turn of the loop would skip.
    EXPECT_GT(known, 90);
}
