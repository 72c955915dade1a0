/*
 * Scans text for six-digit colour codes and checks where they are found, then checks the colours
 * drawn for a code. The scan test compares the start of each token with a table of expected
 * positions, so a missed code and a surplus one both fail. The swatch test needs no scan: it
 * passes digits and colours in directly.
 */
#include "model/inline/InlineHexColorToken.h"

#include <gtest/gtest.h>

TEST(InlineHexColorTokenTest, OnlyWordDelimitedUpperCaseSixDigitCodesCount)
{
    struct Case
    {
        QString text;
        QList<qsizetype> codesAt;
    };
    // A code may not touch a letter, digit or underscore. In "#1E90FF#FF0000" the second "#"
    // follows an F, so only position 0 counts, while "é" does not block the code after it.
    const Case cases[] = {
        {QStringLiteral("Blue #1E90FF here"), {5}},
        {QStringLiteral("#1E90FF"), {0}},
        {QStringLiteral("(#1E90FF)."), {1}},
        {QStringLiteral("#1e90ff"), {}},
        {QStringLiteral("#1E90F"), {}},
        {QStringLiteral("#1E90FFA"), {}},
        {QStringLiteral("x#1E90FF"), {}},
        {QStringLiteral("_#1E90FF"), {}},
        {QStringLiteral("#1E90FF_"), {}},
        {QStringLiteral("#1E90FF#FF0000"), {0}},
        {QStringLiteral("#FFF #000000"), {5}},
        {QStringLiteral("#12345"), {}},
        {QStringLiteral("é#ABCDEF"), {1}},
    };
    for (const Case &c : cases) {
        QList<qsizetype> found;
        for (const InlineHexColorToken &token : InlineHexColorToken::scan(c.text)) {
            EXPECT_EQ(token.range.length, 7);
            EXPECT_EQ(token.hex, c.text.mid(token.range.location + 1, 6));
            found.append(token.range.location);
        }
        EXPECT_EQ(found, c.codesAt) << c.text.toStdString();
    }
}

TEST(InlineHexColorTokenTest, SquaresTakeTheCodesColourWithAReadableOutline)
{
    EXPECT_EQ(InlineHexColorToken::swatchColor(u"1E90FF"), Rgb::fromBytes(0x1E, 0x90, 0xFF));
    EXPECT_EQ(InlineHexColorToken::swatchColor(u"#1E90FF"), Rgb::fromBytes(0x1E, 0x90, 0xFF));
    // Four digits are no colour, so the swatch falls back to opaque mid grey.
    EXPECT_EQ(InlineHexColorToken::swatchColor(u"1E90"), (Rgb{0.5, 0.5, 0.5, 1}));
    EXPECT_EQ(InlineHexColorToken::swatchOutline(Rgb{1, 1, 1, 1}), (Rgb{0, 0, 0, 0.32}));
    EXPECT_EQ(InlineHexColorToken::swatchOutline(Rgb{0, 0, 0, 1}), (Rgb{1, 1, 1, 0.46}));
}
