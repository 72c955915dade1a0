/*
 * Builds code-block minis and checks their labels, copy button, frame height, notes and colours.
 * Each test sets fields of the fixture's mini and calls code(), which makes a new node tree from
 * them. A change to a field therefore shows only in the next tree built, and the checks then read
 * frames, texts or painted pixels from it.
 */
#include "library/cardbody/CardTextBlockNode.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/code/CodeMini.h"
#include "minis/MiniCardFixture.h"
#include "minis/MiniTestSupport.h"
#include "model/codeblocks/CodeThemePreset.h"

#include <gtest/gtest.h>
#include <limits>

class CodeMiniTest : public MiniCardFixture
{
protected:
    CodeMiniTest()
    {
        // The height tests rest on these two numbers: a block's shape ratio is multiplied by 300,
        // and the result is cut off at 168.
        mini.referenceWidth = 300;
        mini.codeHeightCap = 168;
        mini.preview.codeText = QStringLiteral("print(1)");
    }
    std::unique_ptr<CardNode> code(double width = 240)
    {
        return card(Kind::code, CodeMini::make, width);
    }
    // Takes the first rounded box in the tree as the frame. The reference points into that tree,
    // so with a temporary node it may be used only within the same expression.
    static const CardNode &frameOf(CardNode &node)
    {
        return *nodesOfType<MiniRoundedBoxNode>(node).front();
    }
};

TEST_F(CodeMiniTest, OnlyTheLanguageTextGivesTheTextLook)
{
    takeActions();
    mini.preview.codeTitle = QStringLiteral("Shopping");
    mini.preview.codeLanguage = QStringLiteral("Text");
    std::unique_ptr<CardNode> text = code();
    EXPECT_EQ(shownTexts(*text), QStringList{"Shopping"});
    EXPECT_TRUE(interactiveNodes(*text).empty()) << "a text block copies nothing";

    // The match is case-sensitive. In lower case the word counts as a language like any other: its
    // upper-case label replaces the title, which is still set, and the copy button appears.
    mini.preview.codeLanguage = QStringLiteral("text");
    std::unique_ptr<CardNode> lowered = code();
    EXPECT_EQ(shownTexts(*lowered), QStringList{"TEXT"});
    EXPECT_EQ(interactiveNodes(*lowered).size(), 1u);

    mini.preview.codeLanguage.reset();
    EXPECT_TRUE(shownTexts(*code()).isEmpty()) << "no language, no label";
}

TEST_F(CodeMiniTest, CopyButtonSitsInTheFramesTopTrailingCornerAndReportsCopyCode)
{
    mini.preview.codeLanguage = QStringLiteral("python");
    EXPECT_TRUE(interactiveNodes(*code()).empty());

    // The handler has to be in place before code() runs, because a tree built without one has no
    // button, as the check above shows.
    takeActions();
    std::unique_ptr<CardNode> node = code();
    const std::vector<CardNode *> buttons = interactiveNodes(*node);
    ASSERT_EQ(buttons.size(), 1u);
    CardNode &copy = *buttons.front();
    EXPECT_EQ(copy.accessibleName(), QStringLiteral("Copy Code"));
    const QRectF frame = frameOf(*node).rootFrame();
    // The button is 18 points square and stands 3 points in from the top and trailing edges, so
    // its left edge lies 21 points before the frame's right.
    EXPECT_EQ(copy.rootFrame(), QRectF(frame.right() - 3 - 18, frame.top() + 3, 18, 18));
    // This point is about 12 points from the centre at (9, 9), outside the radius of 9 though
    // inside the square.
    EXPECT_FALSE(copy.hits({0.5, 0.5})) << "a round button";
    copy.pointerPressed({9, 9});
    copy.pointerReleased({9, 9}, true);
    EXPECT_EQ(reported, QList{FanObjectControl::of(FanObjectControl::Kind::copyCode)});
}

TEST_F(CodeMiniTest, FrameIsAsTallAsTheBlocksShapeUpToTheCap)
{
    std::unique_ptr<CardNode> unshaped = code();
    const double natural = frameOf(*unshaped).frame.height();
    // The code's own height must be below 34.5, or the next check could not tell the ratio's
    // effect from the text's.
    ASSERT_LT(natural, 34.5);

    // 0.115 × 300 gives 34.5. A ratio of 1.0 would give 300 and is held to the cap of 168, while a
    // ratio that is not a number falls back to the height of the code itself.
    mini.preview.codeHeightRatio = 0.115;
    EXPECT_DOUBLE_EQ(frameOf(*code()).frame.height(), 34.5);
    mini.preview.codeHeightRatio = 1.0;
    EXPECT_DOUBLE_EQ(frameOf(*code()).frame.height(), 168);
    mini.preview.codeHeightRatio = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(frameOf(*code()).frame.height(), natural);
}

TEST_F(CodeMiniTest, HiddenLinesAreNotedUnderTheCodeAndTheCaptionUnderTheFrame)
{
    mini.preview.codeHiddenLineCount = 3;
    mini.preview.caption = QStringLiteral(" Setup ");
    std::unique_ptr<CardNode> node = code();
    EXPECT_EQ(shownTexts(*node), QStringList({"+3 lines", "Setup"}));
    // Ten lines at most, each as wide as the frame lets it be.
    const CardTextBlockNode &lines = *nodesOfType<CardTextBlockNode>(*node).front();
    // The frame takes the full 240 points here, and 16 of them go to the space beside the code.
    EXPECT_DOUBLE_EQ(lines.frame.width(), 240 - 16);

    // A negative count and a caption of blanks are treated as absent, so neither leaves an empty
    // line behind. No language is set, so there is no label either.
    mini.preview.codeHiddenLineCount = -1;
    mini.preview.caption = QStringLiteral("   ");
    EXPECT_TRUE(shownTexts(*code()).isEmpty());
}

TEST_F(CodeMiniTest, DefaultThemeWithoutAHeaderIsDarkAndWithOneTakesTheHeadersColour)
{
    // With no code text, no glyph can cover the pixel sampled 4 points in from the left at half
    // the frame's height.
    mini.preview.codeText = QString();
    const auto fill = [this] {
        std::unique_ptr<CardNode> node = code();
        const QRectF frame = frameOf(*node).rootFrame();
        return paintedOnWhite(*node).pixelColor(
            (frame.topLeft() + QPointF(4, frame.height() / 2)).toPoint());
    };
    EXPECT_EQ(fill(), QColor(0x16, 0x18, 0x1D));
    mini.noteHeaderHex = QStringLiteral("#3060C0");
    // The header at 0.82 over the white card.
    const QColor headed = fill();
    // Red works out as 48 × 0.82 + 45.9, about 85, and blue as 192 × 0.82 + 45.9, about 203. The
    // tolerance of 2 leaves room for rounding while blending.
    EXPECT_NEAR(headed.red(), 0x30 * 0.82 + 255 * 0.18, 2);
    EXPECT_NEAR(headed.blue(), 0xC0 * 0.82 + 255 * 0.18, 2);
}

TEST_F(CodeMiniTest, CodeIsColouredByItsThemeAcrossRebuilds)
{
    mini.preview.codeTheme = CodeThemePreset::dracula;
    mini.preview.codeLanguage = QStringLiteral("Python");
    mini.preview.codeText = QStringLiteral("def f():\n    return 1");
    // Counts the pixels within 40 of the theme's pink in all three channels, so slightly blended
    // glyph edges count too. Every call builds a new tree, which makes two equal counts a
    // comparison of two builds and not of two paintings.
    const auto keywordPixels = [this] {
        std::unique_ptr<CardNode> node = code();
        const QImage image = paintedOnWhite(*node);
        int pink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                pink += std::abs(c.red() - 0xFF) < 40 && std::abs(c.green() - 0x79) < 40 &&
                        std::abs(c.blue() - 0xC6) < 40;
            }
        return pink;
    };
    const int first = keywordPixels();
    EXPECT_GT(first, 5) << "the keyword in Dracula's pink";
    EXPECT_EQ(keywordPixels(), first) << "built again from what the mini kept";
}
