/*
 * Checks where the colours of a note's preview come from, for a palette colour and for a custom
 * one. The expected values are read from StickyPalette and NoteTheme, so the tests pin down which
 * source feeds which field and not the hex values themselves.
 */
#include "NoteRecordTestSupport.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/previews/NotePreviewColors.h"

using namespace NoteTesting;

TEST(NotePreviewColorsTest, PaletteColourLightAndDark)
{
    NoteRecord note;
    note.color = StickyColor::Yellow;
    const NotePreviewColors light = NotePreviewColors::of(note, false);
    EXPECT_EQ(light.paper.topHex, StickyPalette::topHex(StickyColor::Yellow));
    EXPECT_EQ(light.paper.resolvedBorderHex, StickyPalette::accentHex(StickyColor::Yellow));
    EXPECT_EQ(light.textHex, StickyPalette::textHex(StickyColor::Yellow));
    EXPECT_EQ(light.noteTheme, StickyColor::Yellow);
    EXPECT_FALSE(light.isRenderingDark);

    const NotePreviewColors dark = NotePreviewColors::of(note, true);
    const QString darkPaper = *StickyPalette::darkPaperHex(StickyColor::Yellow);
    // Dark paper is one flat colour, so top, bottom and header are all the same.
    EXPECT_EQ(dark.paper.topHex, darkPaper);
    EXPECT_EQ(dark.paper.bottomHex, darkPaper);
    EXPECT_EQ(dark.paper.headerHex, darkPaper);
    // The proper border keeps the light accent in dark rendering too; only the resolved border
    // changes.
    EXPECT_EQ(dark.paper.properBorderHex, StickyPalette::accentHex(StickyColor::Yellow));
    EXPECT_EQ(dark.paper.resolvedBorderHex,
              StickyPalette::darkHeaderHex(StickyColor::Yellow).value_or(darkPaper));
    EXPECT_EQ(dark.textHex,
              StickyPalette::darkAccentHex(StickyColor::Yellow)
                  .value_or(StickyPalette::textHex(StickyColor::Yellow)));
    EXPECT_TRUE(dark.isRenderingDark);
}

TEST(NotePreviewColorsTest, CustomColourWinsInDarkModeToo)
{
    NoteRecord note;
    // The space and number sign are dropped in parsing, so the result must equal the theme made
    // from the bare digits.
    note.customColorHex = QStringLiteral(" #3366CC");
    const NoteTheme theme = NoteTheme::fromCustomHex(u"3366CC");
    const NotePreviewColors dark = NotePreviewColors::of(note, true);
    EXPECT_EQ(dark.noteTheme, std::nullopt);
    // The theme has a single border colour, which fills both border fields.
    EXPECT_EQ(dark.paper, (NotePaperColors{theme.topHex, theme.bottomHex, theme.headerHex,
                                           theme.borderHex, theme.borderHex}));
    EXPECT_EQ(dark.textHex, theme.textHex);
    EXPECT_EQ(dark.rainbowTextHexes, std::nullopt);

    // A custom text colour replaces only the theme's text colour.
    note.customTextColorHex = QStringLiteral("112233");
    EXPECT_EQ(NotePreviewColors::of(note, true).textHex, u"112233");
}
