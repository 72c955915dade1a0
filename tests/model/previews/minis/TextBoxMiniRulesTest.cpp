/*
 * Checks which background a preview's link colours are matched to, and how a text box body is
 * prepared for display with its links marked. A helper builds the colour inputs for a given paper
 * colour; the tests then fill in the text and links.
 */
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/TextBoxMiniRules.h"
#include "model/richtext/TextHyperlink.h"

#include <gtest/gtest.h>

class TextBoxMiniRulesTest : public ::testing::Test
{
protected:
    static MiniColorInputs box(const QString &bottomHex)
    {
        MiniColorInputs inputs;
        inputs.preview.kind = StructuredCardPreview::Kind::textBox;
        inputs.textColor = Rgb{0.1, 0.1, 0.1, 1};
        inputs.noteBottomHex = bottomHex;
        return inputs;
    }
};

TEST_F(TextBoxMiniRulesTest, LinksReadOnTheSurfaceOrOnGreyWithoutPaper)
{
    const Rgb grey{0.5, 0.5, 0.5, 1};
    EXPECT_EQ(MiniColors::linkPaper(box(QString())), grey);
    const MiniColorInputs yellow = box(QStringLiteral("#F2E688"));
    EXPECT_EQ(MiniColors::linkPaper(yellow), MiniColors::objectSurface(yellow)->background);
}

TEST_F(TextBoxMiniRulesTest, BodyMarksStoredAndDetectedLinks)
{
    MiniColorInputs inputs = box(QStringLiteral("F2E688"));
    EXPECT_FALSE(TextBoxMiniRules::bodyText(inputs));
    inputs.preview.textBoxText = QString();
    // An unset text and an empty one both give no body.
    EXPECT_FALSE(TextBoxMiniRules::bodyText(inputs));

    inputs.preview.textBoxText = QStringLiteral("See docs or https://example.org now");
    // The stored link covers "docs", four characters from position 4. The web address later in the
    // text is not stored, so the second marked run comes from detection.
    inputs.preview.textBoxLinks = QList<TextHyperlink>{{4, 4, QStringLiteral("https://docs.test")}};
    const std::optional<PreviewSegmentText::DisplayText> body = TextBoxMiniRules::bodyText(inputs);
    ASSERT_TRUE(body);
    ASSERT_EQ(body->markedRuns.size(), 2);
    EXPECT_EQ(body->markedRuns[0].location, 4);
    EXPECT_EQ(body->markedRuns[0].length, 4);
    EXPECT_EQ(body->text.text(), *inputs.preview.textBoxText);
}
