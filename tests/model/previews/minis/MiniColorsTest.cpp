/*
 * Checks how MiniColors turns one MiniColorInputs value into the colours a preview mini draws
 * with. Each test fills in the object's kind, the note's paper, theme and header, and the object's
 * own theme or custom colour, then reads several colours back from the same inputs. Many expected
 * values are built by calling the palette and surface classes directly, so those checks pin which
 * ink, paper and theme are passed on, not the colour arithmetic itself. Literal alphas and bytes
 * pin the fallbacks used when paper, header or own colour is absent.
 */
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/appearance/StickyColor.h"
#include "model/checklists/ChecklistPanelPalette.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "model/codeblocks/CodeThemePreset.h"
#include "model/objects/FloatingObjectColorTheme.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/previews/minis/MiniColors.h"

#include <gtest/gtest.h>

// Helpers as members: test files are compiled together, so free helpers could clash.
class MiniColorsTest : public ::testing::Test
{
protected:
    using Kind = StructuredCardPreview::Kind;

    // Three different channel values, so that a result with swapped channels, or one taken from
    // the grey fallback, can't pass as the text colour.
    static constexpr Rgb text{0.1, 0.2, 0.3, 1};
    // Expected wherever a note colour is given but can't be read as six hex digits.
    static constexpr Rgb grey{0.5, 0.5, 0.5, 1};

    // Builds the smallest inputs a test needs; whatever it leaves unset keeps its default, so a
    // test adds just the theme, header or own colour it is about. The default bottom colour has
    // the same bytes as paper(), and the two must change together. Passing an empty string instead
    // gives a note without paper.
    static MiniColorInputs mini(Kind kind, const QString &bottomHex = QStringLiteral("F2E688"))
    {
        MiniColorInputs inputs;
        inputs.preview.kind = kind;
        inputs.textColor = text;
        inputs.noteBottomHex = bottomHex;
        return inputs;
    }

    static Rgb paper() { return Rgb::fromBytes(0xF2, 0xE6, 0x88); }
    // The optional is dereferenced unchecked, so teal must stay a theme that has a fixed colour.
    static Rgb teal() { return *FloatingObjectColors::fixedColor(FloatingObjectColorTheme::teal); }
    static Rgb themeAccent(StickyColor theme)
    {
        // The hash sign is taken out before parsing, so the helper works whether or not the accent
        // is stored with one. A theme whose accent doesn't parse must not be passed, because the
        // result is dereferenced unchecked.
        return *Rgb::fromHex(QString(StickyPalette::accentHex(theme)).remove(u'#'));
    }
};

TEST_F(MiniColorsTest, NoteColoursReadAsSixHexDigits)
{
    using MiniColors::noteColor;
    // Empty means that no colour was given, which callers can tell apart from a colour that is
    // given but unreadable: a lone "#" further down is not empty, so it reads as grey.
    EXPECT_EQ(noteColor(u""), std::nullopt);
    EXPECT_EQ(noteColor(u"F2E688"), paper());
    EXPECT_EQ(noteColor(u"#F2E688"), paper());
    // Hash signs are dropped wherever they stand, and case doesn't matter: "f2e6#88" becomes
    // f2e688. The digits are counted after that, so five or seven of them give grey.
    EXPECT_EQ(noteColor(u"f2e6#88"), paper());
    EXPECT_EQ(noteColor(u"F2E68"), grey);
    EXPECT_EQ(noteColor(u"F2E6889"), grey);
    EXPECT_EQ(noteColor(u"XYZXYZ"), grey);
    EXPECT_EQ(noteColor(u"#"), grey);

    // The paper drawn under a surface is the same with or without the hash sign.
    EXPECT_EQ(MiniColors::objectSurface(mini(Kind::table, "#F2E688")),
              MiniColors::objectSurface(mini(Kind::table, "F2E688")));
}

TEST_F(MiniColorsTest, WithoutPaperMinisFallBackToAccentTints)
{
    // An empty bottom colour is no paper at all. Every paper-based palette or surface is then
    // nullopt, and the card falls back to the text colour at alpha 0.05 for its fill and 0.16 for
    // its stroke.
    const MiniColorInputs table = mini(Kind::table, QString());
    EXPECT_EQ(MiniColors::objectSurface(table), std::nullopt);
    EXPECT_EQ(MiniColors::rolePalette(table), std::nullopt);
    EXPECT_EQ(MiniColors::checklistPalette(table), std::nullopt);
    EXPECT_EQ(MiniColors::checklistSurface(table), std::nullopt);
    EXPECT_EQ(MiniColors::cardFill(table), text.withAlpha(0.05));
    EXPECT_EQ(MiniColors::cardStroke(table), text.withAlpha(0.16));
    EXPECT_EQ(MiniColors::accessoryTint(table), text);
    EXPECT_EQ(MiniColors::controlTint(table), text);

    // An object with its own colour keeps its palette's surface without paper.
    MiniColorInputs clicker = mini(Kind::clicker, QString());
    clicker.preview.objectColorTheme = FloatingObjectColorTheme::teal;
    // The missing paper is passed on as nullopt, so the palette is resolved from teal alone. Its
    // surface then replaces the faint text tints: the card fill is the surface's background at
    // 0.94, and the stroke is its border unchanged.
    const FloatingObjectPalette own =
        FloatingObjectPalette::forObjectOverride(teal(), std::nullopt);
    EXPECT_EQ(MiniColors::objectSurface(clicker), own.surface);
    EXPECT_EQ(MiniColors::cardFill(clicker), own.surface.background.withAlpha(0.94));
    EXPECT_EQ(MiniColors::cardStroke(clicker), own.surface.border);
    EXPECT_EQ(MiniColors::controlTint(clicker), own.control);
}

TEST_F(MiniColorsTest, AccentFollowsTheObjectsOwnColourByKind)
{
    MiniColorInputs clicker = mini(Kind::clicker);
    // Without a theme or custom colour there is no object palette, even though paper is present,
    // and the accent is the note's text colour.
    EXPECT_EQ(MiniColors::objectPalette(clicker), std::nullopt);
    EXPECT_EQ(MiniColors::miniAccent(clicker), text);

    clicker.preview.objectColorTheme = FloatingObjectColorTheme::teal;
    // Built from teal and the paper, as the clicker's palette must be. Its accent is the
    // palette's, which needn't equal teal itself.
    const FloatingObjectPalette tealPalette =
        FloatingObjectPalette::forObjectOverride(teal(), paper());
    EXPECT_EQ(MiniColors::objectPalette(clicker), tealPalette);
    EXPECT_EQ(MiniColors::miniAccent(clicker), tealPalette.accent);
    EXPECT_EQ(MiniColors::objectSurface(clicker), tealPalette.surface);

    // A valid custom colour wins over the theme.
    clicker.preview.objectCustomColorHex = QStringLiteral("#3366CC");
    // The teal theme is still set here, so this result can come only from the custom colour.
    EXPECT_EQ(
        MiniColors::miniAccent(clicker),
        FloatingObjectPalette::forObjectOverride(Rgb::fromBytes(0x33, 0x66, 0xCC), paper()).accent);

    // A table has a palette but never takes its accent; a video only in its caption.
    for (Kind kind : {Kind::table, Kind::video}) {
        // Both kinds get a palette from teal, yet miniAccent stays the text colour. Code that
        // needs the object's own colour must not assume that having a palette means the accent
        // follows it.
        MiniColorInputs other = mini(kind);
        other.preview.objectColorTheme = FloatingObjectColorTheme::teal;
        EXPECT_TRUE(MiniColors::objectPalette(other).has_value());
        EXPECT_EQ(MiniColors::miniAccent(other), text);
    }
    MiniColorInputs video = mini(Kind::video);
    video.preview.objectColorTheme = FloatingObjectColorTheme::teal;
    // The caption takes plain teal, not the accent of a palette resolved against the paper.
    // Without an own colour it falls back to the text colour.
    EXPECT_EQ(MiniColors::captionAccent(video), teal());
    EXPECT_EQ(MiniColors::captionAccent(mini(Kind::video)), text);
}

TEST_F(MiniColorsTest, ImageSurfaceIsInkedByItsColourUnlessTheNoteHasATheme)
{
    MiniColorInputs image = mini(Kind::image);
    image.preview.objectCustomColorHex = QStringLiteral("3366CC");
    const Rgb own = Rgb::fromBytes(0x33, 0x66, 0xCC);
    // An image uses its custom colour as it is, unlike the clicker, whose accent comes out of a
    // resolved palette.
    EXPECT_EQ(MiniColors::miniAccent(image), own);
    EXPECT_EQ(MiniColors::surfaceInk(image), own);
    EXPECT_EQ(MiniColors::objectSurface(image), EmbeddedObjectSurface::forTint(own, paper()));

    // Setting a note theme changes the surface ink and with it the surface, while the accent keeps
    // the image's own 3366CC. The two must therefore be looked up separately.
    image.noteTheme = StickyColor::Dracula;
    const Rgb themed = themeAccent(StickyColor::Dracula);
    EXPECT_EQ(MiniColors::miniAccent(image), own);
    EXPECT_EQ(MiniColors::surfaceInk(image), themed);
    EXPECT_EQ(MiniColors::objectSurface(image), EmbeddedObjectSurface::forTint(themed, paper()));
}

TEST_F(MiniColorsTest, RolePaletteUsesTheObjectColourOnlyForControlKinds)
{
    // Has both a note theme and an own colour, so the assertions show which of them each result
    // follows: the role palette and accessory tint follow teal, the surface follows Nord.
    MiniColorInputs textBox = mini(Kind::textBox);
    textBox.noteTheme = StickyColor::Nord;
    textBox.preview.objectColorTheme = FloatingObjectColorTheme::teal;
    const FloatingObjectPalette own = FloatingObjectPalette::forObjectOverride(teal(), paper());
    EXPECT_EQ(MiniColors::rolePalette(textBox), own);
    EXPECT_EQ(MiniColors::accessoryTint(textBox), own.accessory);

    // A text box's surface is not its palette's: it is drawn on the note's theme ink.
    EXPECT_EQ(MiniColors::objectSurface(textBox),
              EmbeddedObjectSurface::forTint(themeAccent(StickyColor::Nord), paper()));

    // The copy keeps the teal theme and changes nothing but the kind. A role palette built from
    // the text colour and Nord therefore shows that a table's own colour is passed over.
    MiniColorInputs table = textBox;
    table.preview.kind = Kind::table;
    const FloatingObjectPalette role =
        FloatingObjectPalette::forRole(text, paper(), StickyColor::Nord);
    EXPECT_EQ(MiniColors::rolePalette(table), role);
    EXPECT_EQ(MiniColors::controlTint(table), role.control);
}

TEST_F(MiniColorsTest, ChecklistWithItsOwnColourIgnoresTheNoteTheme)
{
    MiniColorInputs following = mini(Kind::checklist);
    following.noteTheme = StickyColor::Nord;
    const Rgb nord = themeAccent(StickyColor::Nord);
    // Without an own colour the accent stays the text colour even under Nord. The note theme
    // enters through the palette's third argument and through the surface's tint.
    EXPECT_EQ(MiniColors::checklistAccent(following), text);
    EXPECT_EQ(MiniColors::checklistPalette(following),
              ChecklistPanelPalette::resolved(text, paper(), StickyColor::Nord));
    EXPECT_EQ(MiniColors::checklistSurface(following),
              EmbeddedObjectSurface::forTint(nord, paper()));

    // Starts from the Nord inputs, so the nullopt theme expected in the palette shows that an own
    // colour switches the note theme off, and the surface is tinted teal instead of Nord.
    MiniColorInputs own = following;
    own.preview.checklistColorTheme = FloatingObjectColorTheme::teal;
    EXPECT_EQ(MiniColors::checklistAccent(own), teal());
    EXPECT_EQ(MiniColors::checklistPalette(own),
              ChecklistPanelPalette::resolved(teal(), paper(), std::nullopt));
    EXPECT_EQ(MiniColors::checklistSurface(own), EmbeddedObjectSurface::forTint(teal(), paper()));

    // Copied from the checklist without an own theme, so the custom colour is tested alone, here
    // written with a hash sign.
    MiniColorInputs custom = following;
    custom.preview.checklistCustomColorHex = QStringLiteral("#3366CC");
    EXPECT_EQ(MiniColors::checklistAccent(custom), Rgb::fromBytes(0x33, 0x66, 0xCC));

    // Hiding the background removes the surface but not the palette, which must still resolve
    // without a panel behind it.
    own.preview.checklistShowsBackground = false;
    EXPECT_EQ(MiniColors::checklistSurface(own), std::nullopt);
    EXPECT_TRUE(MiniColors::checklistPalette(own).has_value());
}

TEST_F(MiniColorsTest, DefaultCodeThemeFollowsTheNoteHeader)
{
    // No header is set. Code then uses a fixed dark background with white ink at 0.82 and 0.45,
    // while text blocks use the note's text colour, at 0.05 for the background.
    const MiniColorInputs bare = mini(Kind::code);
    EXPECT_EQ(MiniColors::codeBackground(bare), Rgb::fromBytes(0x16, 0x18, 0x1D));
    EXPECT_EQ(MiniColors::codeForeground(bare), (Rgb{1, 1, 1, 0.82}));
    EXPECT_EQ(MiniColors::codeLabelColor(bare), (Rgb{1, 1, 1, 0.45}));
    EXPECT_EQ(MiniColors::textBlockBackground(bare), text.withAlpha(0.05));
    EXPECT_EQ(MiniColors::textBlockText(bare), text.withAlpha(0.78));
    EXPECT_EQ(MiniColors::textBlockRule(bare), text.withAlpha(0.2));
    EXPECT_EQ(MiniColors::codeBorder(bare), text.withAlpha(0.24));

    MiniColorInputs headed = bare;
    headed.noteHeaderHex = QStringLiteral("#E0D070");
    // The header replaces the dark background at alpha 0.82, and the foreground and label below
    // switch from white to the text colour, since they are no longer drawn on the dark default.
    EXPECT_EQ(MiniColors::codeBackground(headed), Rgb::fromBytes(0xE0, 0xD0, 0x70).withAlpha(0.82));
    // A header that is not six hex digits: 50 % grey at 0.82.
    MiniColorInputs unreadable = bare;
    unreadable.noteHeaderHex = QStringLiteral("#E0D07");
    EXPECT_EQ(MiniColors::codeBackground(unreadable), (Rgb{0.5, 0.5, 0.5, 0.82}));
    EXPECT_EQ(MiniColors::codeForeground(headed), text.withAlpha(0.9));
    EXPECT_EQ(MiniColors::codeLabelColor(headed), text.withAlpha(0.5));
}

TEST_F(MiniColorsTest, FixedCodeThemeTakesItsPaletteWhole)
{
    MiniColorInputs code = mini(Kind::code);
    // A header is set on purpose: the default theme would show it at 0.82, so the matches below
    // prove that a fixed preset takes precedence over it.
    code.noteHeaderHex = QStringLiteral("E0D070");
    code.preview.codeTheme = CodeThemePreset::dracula;
    const CodeThemePalette palette = *CodeThemes::palette(CodeThemePreset::dracula);
    const auto hex = [](const QString &value) {
        return CodeThemePalette::colorFromHex(value);
    };
    EXPECT_EQ(MiniColors::codeBackground(code), hex(palette.backgroundHex));
    EXPECT_EQ(MiniColors::textBlockBackground(code), hex(palette.backgroundHex));
    EXPECT_EQ(MiniColors::codeForeground(code), hex(palette.foregroundHex));
    EXPECT_EQ(MiniColors::textBlockText(code), hex(palette.foregroundHex));
    EXPECT_EQ(MiniColors::codeLabelColor(code), hex(palette.lineNumberHex));
    EXPECT_EQ(MiniColors::textBlockRule(code), hex(palette.borderHex));
    EXPECT_EQ(MiniColors::codeBorder(code),
              CodeThemes::accentColor(CodeThemePreset::dracula, text).withAlpha(0.24));
    // Keeps the check above meaningful. If the preset's accent were just the text colour passed in
    // as an argument, both sides would agree without the theme having any effect.
    EXPECT_NE(MiniColors::codeBorder(code), text.withAlpha(0.24));
}
