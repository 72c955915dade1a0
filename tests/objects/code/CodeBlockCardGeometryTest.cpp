/*
 * Checks the calculations behind a code block's card, which need no widget or note. Geometry
 * functions take a body rectangle with a few flags and return the places of the card, its buttons,
 * badges, handles and title, or the rectangle after a resize. The rest covers what the card is
 * painted from: theme colours, language names, the splitting of code into lines and the pixel size
 * of the rendered face.
 */
#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "objects/code/CodeBlockCardGeometry.h"
#include "objects/code/CodeBlockFaceRenderer.h"

#include <gtest/gtest.h>

using namespace CodeBlockCardGeometry;

TEST(CodeBlockCardGeometryTest, CardCaptionHandlesAndFooterRow)
{
    const QRectF body(30, 30, 320, 200);
    const Layout plain = layout({body, false, false, false});
    EXPECT_EQ(plain.card, body);
    // The body ends at x = 350 and y = 230, so the footer is measured from the bottom-right
    // corner. Each further icon sits 24 to the left of the one before: 16 wide with a gap of 8.
    EXPECT_EQ(plain.menu, QRectF(350 - 27, 230 - 22, 16, 16));
    EXPECT_EQ(plain.copy, plain.menu.translated(-24, 0));
    EXPECT_FALSE(plain.footnote);
    EXPECT_FALSE(plain.reminder);
    EXPECT_EQ(plain.handles[size_t(Corner::se)], QRectF(344, 224, 12, 12));

    const Layout captioned = layout({body, true, false, true});
    // The caption is taken out of the body and doesn't extend it: the card ends at 210, then come
    // a gap of 4 and a strip of 16, which ends at 230 again.
    EXPECT_EQ(captioned.card.height(), 180) << "a caption takes 20 pt under the card";
    EXPECT_EQ(captioned.caption, QRectF(30, 214, 320, 16));
    EXPECT_EQ(*captioned.reminder, captioned.copy.translated(-24, 0))
        << "a reminder without footnote sits where the footnote would";

    const Layout both = layout({body, false, true, true});
    EXPECT_EQ(*both.footnote, both.copy.translated(-24, 0));
    EXPECT_EQ(*both.reminder, both.copy.translated(-48, 0));

    // The handle is 12 wide around the corner at 30, so it begins at 24. Grown by 10 it begins at
    // 14, which still hits, while 13 misses.
    EXPECT_EQ(handleAt(plain, QPointF(14, 20)), Corner::nw) << "the zone is grown by 10";
    EXPECT_EQ(handleAt(plain, QPointF(13, 20)), std::nullopt);
    EXPECT_EQ(layout({QRectF(0, 0, 300, 10), true}).card.height(), 0) << "never negative";
}

TEST(CodeBlockCardGeometryTest, LineBudgetTitleAndPressFactor)
{
    // For code the budget is the height less 36, divided by 16.9 and rounded down, but at least 1:
    // (200 - 36) / 16.9 = 9.7 gives 9, and 40 would give 0 but yields 1. The ± 0.01 cases sit on
    // either side of exactly three lines and keep clear of rounding noise.
    const struct
    {
        double height;
        bool text;
        int lines;
    } budgets[] = {{40, false, 1},
                   {36 + 16.9 * 3 + 0.01, false, 3},
                   {36 + 16.9 * 3 - 0.01, false, 2},
                   {200, false, 9},
                   {200, true, 7},
                   {66.5, true, 1}};
    for (const auto &c : budgets)
        EXPECT_EQ(maxPreviewLines(c.height, c.text), c.lines) << c.height << " " << c.text;

    const QRectF body(30, 30, 100, 90);
    // The free width is the body's less 12 on each side, 100 - 24 = 76.
    EXPECT_EQ(titleRect(body, 300, false), QRectF(42, 37, 76, 18)) << "at most the free width";
    EXPECT_EQ(titleRect(body, 40.2, false).width(), 41) << "the title's width, rounded up";
    // Only 30 - 24 = 6 would be free here, so the width is held at a minimum of 20.
    EXPECT_EQ(titleRect(QRectF(0, 0, 30, 90), 5, true).width(), 20) << "editing: all of it";
    EXPECT_EQ(titleHitRect(QRectF(10, 10, 20, 18)), QRectF(6, 5, 28, 28));

    EXPECT_DOUBLE_EQ(pressFactor(true, true, false, false, false), 0.68)
        << "pressed wins over hovered, never 0.78 × 0.68";
    EXPECT_DOUBLE_EQ(pressFactor(false, true, false, false, false), 0.78);
    EXPECT_DOUBLE_EQ(pressFactor(false, true, true, false, false), 1);
    EXPECT_DOUBLE_EQ(pressFactor(false, true, false, false, true), 1) << "over a handle";
}

TEST(CodeBlockCardGeometryTest, ResizeKeepsTheOppositeCornerAndTheMinimum)
{
    const QRectF start(100, 100, 300, 200);
    // The corner at (400, 300) stays put. The drag would make the width negative, so it stops at
    // 220 × 90, and the origin is counted back from the fixed corner: 400 - 220 = 180 and 300 - 90
    // = 210.
    EXPECT_EQ(resizedCard(start, Corner::nw, {500, 500}, false), QRectF(180, 210, 220, 90))
        << "stops at 220 × 90 with the bottom-right corner fixed";
    EXPECT_EQ(resizedCard(start, Corner::se, {10, 20}, false), QRectF(100, 100, 310, 220));
    EXPECT_EQ(resizedCard(start, Corner::ne, {10, -20}, false), QRectF(100, 80, 310, 220));
    // In the symmetric case the drag counts twice: 10 to the left also moves the right side by 10,
    // so the width becomes 300 + 20 and the centre stays at 250.
    EXPECT_EQ(resizedCard(start, Corner::sw, {-10, 0}, true), QRectF(90, 100, 320, 200))
        << "symmetric: both sides move about the centre";
    EXPECT_EQ(resizedCard(start, Corner::se, {-200, -200}, true).size(), QSizeF(220, 90));
}

TEST(CodeBlockCardGeometryTest, ThemeColoursLanguagesAndLines)
{
    using P = CodeThemePreset;
    const auto hex = [](const char *text) {
        return CodeThemePalette::colorFromHex(QString::fromLatin1(text));
    };
    EXPECT_EQ(hex("#FF000080"), (Rgb{1, 0, 0, 128.0 / 255}));
    EXPECT_EQ(hex("FF0000"), (Rgb{1, 0, 0, 1}));
    EXPECT_EQ(hex("##FF0000"), (Rgb{1, 0, 0, 1}));
    // Input that can't be read gives a middle grey instead of failing. "-FFFFF" has the right
    // length and could pass as a signed number, so the digits themselves have to be checked.
    for (const char *bad : {"#F00", "#GG0000", "", "-FFFFF"})
        EXPECT_EQ(hex(bad), (Rgb{0.5, 0.5, 0.5, 1})) << bad;

    const Rgb base{0.1, 0.2, 0.3, 1};
    EXPECT_EQ(CodeThemes::accentColor(P::mirvoDefault, base), base);
    EXPECT_EQ(CodeThemes::accentColor(P::ayuLight, base), hex("#5C6166")) << "too faint: text";
    EXPECT_EQ(CodeThemes::accentColor(P::dracula, base), hex("#50FA7B"));
    EXPECT_FALSE(CodeThemes::palette(P::mirvoDefault));
    EXPECT_EQ(CodeThemes::displayName(P::rosePine), QStringLiteral("Ros\u00E9 Pine"));
    EXPECT_EQ(CodeThemes::variantName(P::catppuccinLatte), QStringLiteral("Light"));
    EXPECT_EQ(CodeThemes::variantName(P::nord), QStringLiteral("Nord"));

    using CodeBlockLanguages::explicitLanguage;
    // The input is trimmed first. What is then empty, or just the word "code", counts as no
    // language chosen.
    EXPECT_EQ(explicitLanguage(QStringLiteral(" code ")), std::nullopt);
    EXPECT_EQ(explicitLanguage(QStringLiteral("\n")), std::nullopt);
    EXPECT_EQ(explicitLanguage(QStringLiteral(" Rust\n")), QStringLiteral("Rust"));
    EXPECT_EQ(CodeBlockLanguages::menuLanguages().size(), 23);

    EXPECT_EQ(splitCodeLines(QString()), QStringList{QString()});
    // "\r\n" is one break, U+2028 is a break too, and a break at the end opens a last empty line.
    EXPECT_EQ(splitCodeLines(QStringLiteral("a\r\nb\u2028c\n")), (QStringList{"a", "b", "c", ""}));
    EXPECT_EQ(splitCodeLines(QStringLiteral("a\nb\nc"), 2), (QStringList{"a", "b"}));
    EXPECT_TRUE(codeEndsWithLineBreak(u"x\u0085"));
    EXPECT_FALSE(codeEndsWithLineBreak(u""));

    // Each side is scaled and capped by itself: 200000 falls to 8192, while 200 × 2 = 400 stays,
    // so the proportions are not kept.
    EXPECT_EQ(CodeBlockFaceRenderer::pixelSize({100000, 200}, 2), QSize(8192, 400))
        << "each side capped, so a huge block never asks for a gigabyte";
    EXPECT_EQ(CodeBlockFaceRenderer::pixelSize({320, 200}, 2), QSize(640, 400));
}
