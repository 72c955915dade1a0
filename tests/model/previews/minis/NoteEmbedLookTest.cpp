/*
 * Checks the colours NoteEmbedLook::of picks for a mini that shows another note. The embedded
 * note's bottom colour becomes the fill, and its text colour becomes content and outline at fixed
 * alphas. Absent colours, unreadable colours and a missing note each lead to a different result.
 */
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/NoteEmbedLook.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb text{0.2, 0.3, 0.4, 1};
constexpr Rgb midGrey{0.5, 0.5, 0.5, 1};

// Absent colours are passed as nullopt, not as an empty string: the two give different looks.
MiniColorInputs embed(std::optional<QString> bottom, std::optional<QString> ink,
                      bool missing = false)
{
    MiniColorInputs inputs;
    inputs.preview.kind = StructuredCardPreview::Kind::noteEmbed;
    inputs.preview.embedBottomHex = std::move(bottom);
    inputs.preview.embedTextHex = std::move(ink);
    inputs.preview.embedIsMissing = missing;
    inputs.textColor = text;
    return inputs;
}

} // namespace

TEST(NoteEmbedLookTest, PaperAndInkComeFromTheEmbeddedNote)
{
    const NoteEmbedLook look =
        NoteEmbedLook::of(embed(QStringLiteral("#FFEE00"), QStringLiteral("102030")));
    const Rgb ink = Rgb::fromBytes(0x10, 0x20, 0x30);
    EXPECT_EQ(look.fill, Rgb::fromBytes(0xFF, 0xEE, 0x00));
    EXPECT_EQ(look.content, ink.withAlpha(0.95));
    EXPECT_EQ(look.outline, ink.withAlpha(0.22));
}

TEST(NoteEmbedLookTest, AbsentColoursFallBackToTextAndBadOnesToMidGrey)
{
    const NoteEmbedLook plain = NoteEmbedLook::of(embed(std::nullopt, std::nullopt));
    // Without a bottom colour the fill is a faint tint of the surrounding text colour, not mid
    // grey.
    EXPECT_EQ(plain.fill, text.withAlpha(0.06));
    EXPECT_EQ(plain.content, text.withAlpha(0.95));

    // Eight digits are refused like five, so an alpha pair isn't accepted. A present but empty
    // string counts as unreadable too.
    for (const QString &bad : {QStringLiteral("FFEE0"), QStringLiteral("FFEE00AA"),
                               QStringLiteral("GGEE00"), QString()}) {
        const NoteEmbedLook look = NoteEmbedLook::of(embed(bad, bad));
        EXPECT_EQ(look.fill, midGrey) << bad.toStdString();
        EXPECT_EQ(look.content, midGrey.withAlpha(0.95)) << bad.toStdString();
    }
}

TEST(NoteEmbedLookTest, MissingNoteIsMutedWhateverItsColours)
{
    // Filled by position, so the three alphas depend on the order of NoteEmbedLook's fields. The
    // missing flag is tested with and without colours, and both must give this same look.
    const NoteEmbedLook muted{text.withAlpha(0.4), text.withAlpha(0.05), text.withAlpha(0.22)};
    EXPECT_EQ(NoteEmbedLook::of(embed(QStringLiteral("FFEE00"), QStringLiteral("102030"), true)),
              muted);
    EXPECT_EQ(NoteEmbedLook::of(embed(std::nullopt, std::nullopt, true)), muted);
}
