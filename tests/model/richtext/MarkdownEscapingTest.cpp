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

TEST(MarkdownEscaping, AtLineStartEscapesTheMarkThatWouldOpenABlock)
{
    const std::pair<const char *, const char *> cases[] = {
        {"# Title", "\\# Title"},
        {"#tag", "#tag"},
        {"####### x", "####### x"},
        {"#", "\\#"},
        {"> quote", "\\> quote"},
        {"a > b", "a > b"},
        {"- item", "\\- item"},
        {"-", "\\-"},
        {"---", "\\---"},
        {"- - -", "\\- - -"},
        {"--x", "--x"},
        {"+ x", "\\+ x"},
        {"+++", "+++"},
        {"===", "\\==="},
        {"=x", "=x"},
        {"1. x", "1\\. x"},
        {"2024) x", "2024\\) x"},
        {"3.14", "3.14"},
        {"42", "42"},
        {"1234567890. x", "1234567890. x"},
        {"1.", "1\\."},
        // The inline rules still hold after the mark.
        {"- a*b", "\\- a\\*b"},
        {"", ""},
    };
    for (const auto &[text, escaped] : cases)
        EXPECT_EQ(escapeMarkdownCharacters(QString::fromUtf8(text), true),
                  QString::fromUtf8(escaped))
            << text;
    EXPECT_EQ(escapeMarkdownCharacters(u"# x"), u"# x");
}

TEST(MarkdownEscaping, PreEscapedTextKeepsItsBackslashPairsAndEmphasisMarks)
{
    EXPECT_EQ(escapeMarkdownCharacters(u"a\\*b", false, true), u"a\\*b");
    EXPECT_EQ(escapeMarkdownCharacters(u"\\\\ and `x`", false, true), u"\\\\ and \\`x\\`");
    EXPECT_EQ(escapeMarkdownCharacters(u"a*b_c~d", false, true), u"a*b_c~d");
    // A lone backslash at the end has no pair and is escaped as ever.
    EXPECT_EQ(escapeMarkdownCharacters(u"end\\", false, true), u"end\\\\");
    EXPECT_EQ(escapeMarkdownCharacters(u"<b> &amp;", false, true), u"\\<b> \\&amp;");
}
