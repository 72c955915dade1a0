#include "model/richtext/MarkdownEscaping.h"

#include <gtest/gtest.h>

TEST(MarkdownEscaping, EscapesInlineSyntaxOnlyWhereAReaderWouldTakeIt)
{
    const std::pair<const char *, const char *> cases[] = {
        {"plain words 123", "plain words 123"},
        {"`code`", "\\`code\\`"},
        {"*bold* and ~strike~", "\\*bold\\* and \\~strike\\~"},
        {"2 * 3", "2 * 3"},
        {"ends with *", "ends with *"},
        {"a*b", "a\\*b"},
        {"snake_case_name", "snake_case_name"},
        {"_lead", "\\_lead"},
        {"trail_", "trail\\_"},
        {"<b>", "\\<b>"},
        {"</i> <!-- <?x", "\\</i> \\<!-- \\<?x"},
        {"a < b", "a < b"},
        {"[x](y)", "[x\\](y)"},
        {"[x][y] [x]: u", "[x\\][y] [x\\]: u"},
        {"[x] y", "[x] y"},
        {"&amp; &#38; &x1;", "\\&amp; \\&#38; \\&x1;"},
        {"& ; &; &a b;", "& ; &; &a b;"},
        {"C:\\dir\\", "C:\\dir\\\\"},
        {"\\*", "\\\\\\*"},
        {"\\a", "\\a"},
        // Marks that only count at the start of a line stay.
        {"# title", "# title"},
        {"> quote", "> quote"},
        {"- item", "- item"},
        {"1. item", "1. item"},
        {"a|b", "a|b"},
    };
    for (const auto &[text, escaped] : cases)
        EXPECT_EQ(escapeMarkdownCharacters(QString::fromUtf8(text)), QString::fromUtf8(escaped))
            << text;
}

TEST(MarkdownEscaping, JudgesNeighboursAsWholeCharacters)
{
    // "é" written as e and a combining accent is one letter: the underscore sits in a word.
    EXPECT_EQ(escapeMarkdownCharacters(u"cafe\u0301_au_lait"), u"cafe\u0301_au_lait");
    // A letter outside the Basic Multilingual Plane opens a tag as any letter does.
    EXPECT_EQ(escapeMarkdownCharacters(u"<\U0001D400"), u"\\<\U0001D400");
    // A mark carrying a combining accent is no longer the mark.
    EXPECT_EQ(escapeMarkdownCharacters(u"`\u0301"), u"`\u0301");
    EXPECT_EQ(escapeMarkdownCharacters(u""), u"");
}
