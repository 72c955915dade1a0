/*
 * Checks two helpers for typing into a quick jot: typedText, which decides whether a key press
 * opens one and hands back its text, and lineCount, which turns a text height into a number of
 * lines of at least 1.
 */
#include "model/fan/FanQuickJotInput.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

TEST(FanQuickJotInputTest, OnlyPlainTypingOpensAQuickJot)
{
    const struct
    {
        std::optional<QString> characters;
        bool controlOrSuper;
        bool special;
        // Whether typedText returns a value; either flag on its own is enough to refuse the key.
        bool opens;
    } cases[] = {
        {u"a"_s, false, false, true},
        {u"7"_s, false, false, true},
        {u"?"_s, false, false, true},
        {u"é"_s, false, false, true},
        {u"😀"_s, false, false, true},
        {u"a"_s, true, false, false},    // Ctrl+A or Super+A
        {QString(), false, true, false}, // an arrow
        {u"\t"_s, false, true, false},   // Tab
        {u"\t"_s, false, false, false},  // a tab however it comes
        {u" "_s, false, false, false},   // Space
        {u"\u00A0x"_s, false, false, false},
        {u"\n"_s, false, false, false},
        {u"\u2028"_s, false, false, false},
        {u"\x1b"_s, false, false, false}, // a control character
        {u""_s, false, false, false},
        {std::nullopt, false, false, false},
        {u"a "_s, false, false, true}, // only the first character counts
    };
    for (const auto &key : cases) {
        const auto typed =
            FanQuickJotInput::typedText(key.characters, key.controlOrSuper, key.special);
        EXPECT_EQ(typed.has_value(), key.opens)
            << key.characters.value_or(u"(none)"_s).toStdString();
        if (key.opens) {
            // The text comes back whole, so "a " keeps its trailing space although the first
            // character alone decided.
            EXPECT_EQ(typed, key.characters);
        }
    }
}

TEST(FanQuickJotInputTest, LineCount)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        double used;
        double lineHeight;
        int lines;
    } cases[] = {
        {0, 17, 1},
        {17, 17, 1},
        {17.5, 17, 2},
        {68, 17, 4},
        {102, 17, 6},
        {-5, 17, 1},
        {10, 0, 10},
        {10, 0.5, 10},
        {nan, 17, 1},
        {17, nan, 1},
        {infinity, 17, 1},
        {17, infinity, 1},
        {1e300, 1, std::numeric_limits<int>::max()},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(FanQuickJotInput::lineCount(entry.used, entry.lineHeight), entry.lines)
            << entry.used << " / " << entry.lineHeight;
    }
}
