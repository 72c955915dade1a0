/*
 * Checks three rules for note titles: deriving one from the body, turning a stored Untitled into
 * the shown form, and telling whether a title is a mere placeholder. Each test is a table of
 * inputs and expected results.
 */
#include "model/note/NoteTitles.h"

#include <gtest/gtest.h>

// The first line that has text besides a list marker supplies at most four words, so buy milk and
// eggs today loses its last one. A number such as 1. is no marker and counts as a word. Runs of
// spaces shrink to one, but a tab inside a line is kept.
TEST(NoteTitlesTest, TitleFromBodyText)
{
    const struct
    {
        const char16_t *body;
        std::optional<QString> title;
    } cases[] = {
        {u"\n\n  \u2610 buy milk and eggs today\nsecond", QStringLiteral("buy milk and eggs")},
        {u"\u2022\n\u2022 \n   \nReal   line  here", QStringLiteral("Real line here")},
        {u"1. First point", QStringLiteral("1. First point")},
        {u"a\tb c", QStringLiteral("a\tb c")},
        {u"\r\n\r\nafter", QStringLiteral("after")},
        {u" \n \u2022  last line of five words  \n\n", QStringLiteral("last line of five")},
        {u"", std::nullopt},
        {u" \n\t ", std::nullopt},
        {u"\u2022", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoteTitles::fromBodyText(QString::fromUtf16(c.body)), c.title)
            << QString::fromUtf16(c.body).toStdString();
}

TEST(NoteTitlesTest, LocalizedUntitled)
{
    // Outer white space is ignored, but exactly one space must precede the number and case
    // matters. The number is parsed and printed again, so 0012 becomes 12, and twenty nines
    // overflow and give nothing.
    const struct
    {
        const char *stored;
        std::optional<QString> shown;
    } cases[] = {
        {"Untitled", QStringLiteral("Untitled")},
        {" Untitled 12 ", QStringLiteral("Untitled 12")},
        {"Untitled 0012", QStringLiteral("Untitled 12")},
        {"Untitled 12a", std::nullopt},
        {"Untitled -3", std::nullopt},
        {"Untitled  12", std::nullopt},
        {"untitled", std::nullopt},
        {"Untitled \n", QStringLiteral("Untitled")},
        {"Untitled 99999999999999999999", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoteTitles::localizedUntitled(QString::fromUtf8(c.stored)), c.shown) << c.stored;
}

TEST(NoteTitlesTest, PlaceholderTitles)
{
    // Wider than the rule above: a blank title counts, and so does any numeric character after the
    // single space. The digit U+1D7D8 takes two UTF-16 units, so the check must go by code point.
    const struct
    {
        const char16_t *title;
        bool placeholder;
    } cases[] = {
        {u"", true},
        {u" \n\t", true},
        {u"Untitled", true},
        {u"  Untitled \n", true},
        {u"Untitled 12", true},
        {u"Untitled \u00BD", true},       // a fraction is numeric
        {u"Untitled \u2167", true},       // Roman numeral eight
        {u"Untitled \u0663\u0664", true}, // Arabic-Indic digits
        {u"Untitled \U0001D7D8", true},   // a digit outside the basic plane
        {u"untitled", false},
        {u"Untitled 2b", false},
        {u"Untitled  2", false},
        {u"Untitled-2", false},
        {u"Untitled2", false},
        {u"Shopping", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoteTitles::isPlaceholderTitle(QString::fromUtf16(c.title)), c.placeholder)
            << QString::fromUtf16(c.title).toStdString();
}
