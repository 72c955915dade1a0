/*
 * Checks the text side of the minis: MiniTexts trims titles and captions or reports that there is
 * none, and captionText combines a caption with a size, an italic flag and a colour that depends
 * on the object's kind.
 */
#include "model/objects/FloatingObjectColorTheme.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/MiniTexts.h"

#include <gtest/gtest.h>

TEST(MiniTextsTest, TitlesAndCaptionsAreTrimmedOrNone)
{
    const struct
    {
        // The same value is put into title and caption, since both must follow one rule. Missing,
        // empty and whitespace-only input all end as nullopt, so callers need no separate test for
        // empty text.
        std::optional<QString> field;
        std::optional<QString> trimmed;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("  \n"), std::nullopt},
        {QStringLiteral(" a "), QStringLiteral("a")},
        {QStringLiteral("\tTwo words\n"), QStringLiteral("Two words")},
    };
    for (const auto &c : cases) {
        StructuredCardPreview preview;
        preview.title = c.field;
        preview.caption = c.field;
        EXPECT_EQ(MiniTexts::trimmedTitle(preview), c.trimmed);
        EXPECT_EQ(MiniTexts::trimmedCaption(preview), c.trimmed);
    }
}

TEST(MiniTextsTest, CaptionIsItalicInTheAccentAndVideosTakeTheirColour)
{
    MiniColorInputs inputs;
    inputs.textColor = Rgb{0.1, 0.2, 0.3, 1};
    inputs.preview.kind = StructuredCardPreview::Kind::video;
    inputs.preview.objectCustomColorHex = QStringLiteral("3366CC");
    const MiniCaption caption = MiniTexts::captionText(inputs, QStringLiteral("Beach, 2019"));
    // Size 10, italic, and the video's own colour at alpha 0.6.
    EXPECT_EQ(caption, (MiniCaption{QStringLiteral("Beach, 2019"), 10, true,
                                    Rgb::fromBytes(0x33, 0x66, 0xCC, 0.6)}));

    // The custom colour stays set, so getting the text colour shows that a table's caption ignores
    // it.
    inputs.preview.kind = StructuredCardPreview::Kind::table;
    EXPECT_EQ(MiniTexts::captionText(inputs, QStringLiteral("x")).color,
              inputs.textColor.withAlpha(0.6));
}
