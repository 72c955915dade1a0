/*
 * Checks how a small code preview derives its minimum height, language label, hidden-line note and
 * text-block title from StructuredCardPreview. Each test fills in just the fields its rule reads
 * and calls the CodeMiniRules function directly. Most rules answer with an optional, where no
 * value means that nothing is shown or that no minimum applies.
 */
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/CodeMiniRules.h"

#include <gtest/gtest.h>
#include <limits>

// The height is the ratio times the reference width, capped at the third argument, 168 here. With
// a width of 300, 0.115 gives 34.5 and is kept, 1.0 gives 300 and is cut to 168, and 0.1 gives 30,
// too low to set a minimum. A missing, zero, negative or NaN input also sets none.
TEST(CodeMiniRulesTest, MinimumHeightFollowsTheBlocksShapeOncePastThirtyFourPoints)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        std::optional<double> ratio;
        double referenceWidth;
        std::optional<double> height;
    } cases[] = {
        {0.115, 300, 34.5},
        {1.0, 300, 168},                 // the cap
        {34.0 / 300, 300, std::nullopt}, // 34 itself is not past it
        {0.1, 300, std::nullopt},
        {std::nullopt, 300, std::nullopt},
        {0, 300, std::nullopt},
        {-0.5, 300, std::nullopt},
        {notANumber, 300, std::nullopt},
        {0.5, notANumber, std::nullopt},
    };
    for (const auto &c : cases) {
        StructuredCardPreview preview;
        preview.codeHeightRatio = c.ratio;
        const std::optional<double> height =
            CodeMiniRules::minimumHeight(preview, c.referenceWidth, 168);
        // Stops at a mismatch before either optional is dereferenced. The -1 is printed for a case
        // without a ratio.
        ASSERT_EQ(height.has_value(), c.height.has_value()) << c.ratio.value_or(-1);
        if (height) {
            EXPECT_DOUBLE_EQ(*height, *c.height);
        }
    }
}

TEST(CodeMiniRulesTest, OnlyTheExactLanguageTextIsATextBlock)
{
    StructuredCardPreview preview;
    EXPECT_FALSE(CodeMiniRules::isTextBlock(preview));
    EXPECT_EQ(CodeMiniRules::languageLabel(preview), std::nullopt);
    // The match is case-sensitive: Text marks a text block, while text is treated as an ordinary
    // language and gets the upper-case label TEXT.
    preview.codeLanguage = QStringLiteral("Text");
    EXPECT_TRUE(CodeMiniRules::isTextBlock(preview));
    preview.codeLanguage = QStringLiteral("text");
    EXPECT_FALSE(CodeMiniRules::isTextBlock(preview));
    EXPECT_EQ(CodeMiniRules::languageLabel(preview), QStringLiteral("TEXT"));
    preview.codeLanguage = QString();
    EXPECT_EQ(CodeMiniRules::languageLabel(preview), std::nullopt);
}

TEST(CodeMiniRulesTest, HiddenLinesAreCountedAndNoneOrFewerShowNoNote)
{
    StructuredCardPreview preview;
    // A negative count is treated like zero, so a note such as +-3 lines cannot appear.
    for (const int count : {0, -3}) {
        preview.codeHiddenLineCount = count;
        EXPECT_EQ(CodeMiniRules::hiddenLinesNote(preview), std::nullopt) << count;
    }
    preview.codeHiddenLineCount = 3;
    EXPECT_EQ(CodeMiniRules::hiddenLinesNote(preview), QStringLiteral("+3 lines"));
}

TEST(CodeMiniRulesTest, TextBlockWithoutATitleIsUntitled)
{
    StructuredCardPreview preview;
    EXPECT_EQ(CodeMiniRules::textBlockTitle(preview), QStringLiteral("Untitled"));
    preview.codeTitle = QString();
    EXPECT_EQ(CodeMiniRules::textBlockTitle(preview), QStringLiteral("Untitled"));
    // A title that is present is returned with its spaces intact; this rule does not trim.
    preview.codeTitle = QStringLiteral("  Notes ");
    EXPECT_EQ(CodeMiniRules::textBlockTitle(preview), QStringLiteral("  Notes "));
}
