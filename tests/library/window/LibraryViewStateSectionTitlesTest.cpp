/*
 * Checks how a library section gets its title, emoji and colours. Fixed categories have set names
 * and no emoji, while a folder section takes them from the folder passed in and falls back when
 * there is none. The base colour then goes through a light or a dark adjustment that changes
 * saturation and brightness but keeps the hue, and the glyph and accent colours pick one of the
 * two by the application's appearance. That appearance and the default locale are process-wide, so
 * the fixture saves and restores both.
 */
#include "library/view/LibraryViewState.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/note/NoteFolder.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

using SectionKind = LibrarySection::Kind;

const QUuid sectionTitlesFolderID{u"0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9"_qs};

// Builds the one folder used throughout; nullopt for the colour or emoji stands for a folder that
// has none stored.
NoteFolder sectionTitlesFolder(const std::optional<QString> &colorHex,
                               const std::optional<QString> &emoji = std::nullopt)
{
    NoteFolder folder;
    folder.id = sectionTitlesFolderID;
    folder.name = u"Trips"_qs;
    folder.colorHex = colorHex;
    folder.glyphEmoji = emoji;
    return folder;
}

LibrarySection sectionTitlesFolderSection()
{
    return LibrarySection::folder(sectionTitlesFolderID);
}

// Drops the alpha, so tests that care about it compare the Rgb itself.
ColorMath::Hsv sectionTitlesHsv(const Rgb &color)
{
    return ColorMath::hsvFromRgb(color.red, color.green, color.blue);
}

} // namespace

// Titles are compared in English, so each test runs under a US English default locale. GoogleTest
// makes a new fixture for each test, which means the saved values are taken afresh every time.
class LibraryViewStateSectionTitles : public testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Read before the test body runs, since a test may switch the appearance.
        m_wasDark = appIsInDarkMode();
    }
    void TearDown() override
    {
        QLocale::setDefault(m_previous);
        setAppIsInDarkMode(m_wasDark);
    }

private:
    // Built together with the fixture, before SetUp sets the new default, so it holds the locale
    // to go back to.
    QLocale m_previous;
    bool m_wasDark = false;
};

TEST_F(LibraryViewStateSectionTitles, TitlesNameCategoriesAndFoldersAsStored)
{
    const std::pair<SectionKind, QString> categories[] = {
        {SectionKind::all, u"All Notes"_qs},
        {SectionKind::favorites, u"Favorites"_qs},
        {SectionKind::stacks, u"Stacks"_qs},
        {SectionKind::reminders, u"Reminders"_qs},
        {SectionKind::locked, u"Locked"_qs},
        {SectionKind::recentlyEdited, u"Recently Edited"_qs},
        {SectionKind::recentlyDeleted, u"Recently Deleted"_qs},
        {SectionKind::archived, u"Archived"_qs},
        {SectionKind::unfiled, u"Unfiled"_qs},
    };
    // Has an emoji and a colour so that a category which wrongly looked at the folder would show
    // it.
    const NoteFolder folder = sectionTitlesFolder(u"E8B2C8"_qs, u"🌴"_qs);
    for (const auto &[kind, title] : categories) {
        // A folder handed in by mistake changes nothing for a category.
        EXPECT_EQ(LibraryViewState::sectionTitle(kind, folder), title);
        EXPECT_EQ(LibraryViewState::sectionEmoji(kind, folder), std::nullopt);
    }
    EXPECT_EQ(LibraryViewState::sectionTitle(sectionTitlesFolderSection(), folder), u"Trips"_qs);
    NoteFolder renamed = folder;
    // The name is shown exactly as stored: spaces are kept, and a folder called like the Archived
    // category is still a folder.
    renamed.name = u"  Archived "_qs;
    EXPECT_EQ(LibraryViewState::sectionTitle(sectionTitlesFolderSection(), renamed),
              u"  Archived "_qs);
}

TEST_F(LibraryViewStateSectionTitles, MissingFolderIsFolderWithoutEmojiInTheFolderColour)
{
    const LibrarySection section = sectionTitlesFolderSection();
    EXPECT_EQ(LibraryViewState::sectionTitle(section, std::nullopt), u"Folder"_qs);
    EXPECT_EQ(LibraryViewState::sectionEmoji(section, std::nullopt), std::nullopt);
    // A missing folder and a folder with no stored colour get the same base colour. A stored but
    // unreadable colour is a different case and turns grey, as tested further down.
    EXPECT_EQ(LibraryViewState::sectionBaseColor(section, std::nullopt).hex(), u"A06CD5"_qs);
    EXPECT_EQ(LibraryViewState::sectionBaseColor(section, sectionTitlesFolder(std::nullopt)).hex(),
              u"A06CD5"_qs);
}

TEST_F(LibraryViewStateSectionTitles, EmojiIsTheFirstGraphemeOfTheTrimmedGlyph)
{
    // Blank glyphs count as none. Otherwise the first visible character is kept whole, even when
    // it is made of several code points: two flags in a row give the first flag, not half of it,
    // and a joined family stays together while the x after it is dropped.
    const struct
    {
        std::optional<QString> glyph;
        std::optional<QString> emoji;
    } cases[] = {
        {std::nullopt, std::nullopt}, {u"   "_qs, std::nullopt},
        {u" \n🌴 "_qs, u"🌴"_qs},       {u"🌴🐚"_qs, u"🌴"_qs},
        {u"🇫🇷🇩🇪"_qs, u"🇫🇷"_qs},       {u"👩‍👩‍👧x"_qs, u"👩‍👩‍👧"_qs},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LibraryViewState::sectionEmoji(sectionTitlesFolderSection(),
                                                 sectionTitlesFolder(u"E8B2C8"_qs, c.glyph)),
                  c.emoji)
            << c.glyph.value_or(u"(none)"_qs).toStdString();
    }
}

TEST_F(LibraryViewStateSectionTitles, FolderHexReadsLikeAScannedNumber)
{
    const QString grey = u"808080"_qs;
    // Number signs are removed wherever they stand, and exactly six characters must remain, with
    // spaces still counted. Only then are outer spaces and a 0x prefix skipped. So " ABCDE" has
    // six and reads as 0ABCDE, while "ABCDE" has five and turns grey; "0x1234" passes as 001234,
    // but "0x12345" has seven. A sign, an inner space or no digits at all also gives grey.
    const std::pair<QString, QString> cases[] = {
        {u"#e8b2c8"_qs, u"E8B2C8"_qs}, {u"##E8B2C8"_qs, u"E8B2C8"_qs},
        {u"E8#B2C8"_qs, u"E8B2C8"_qs}, {u"0x1234"_qs, u"001234"_qs},
        {u"0X00fF"_qs, u"0000FF"_qs},  {u" ABCDE"_qs, u"0ABCDE"_qs},
        {u"ABCDE "_qs, u"0ABCDE"_qs},  {u"E8B2C8FF"_qs, grey},
        {u"ABCDE"_qs, grey},           {u""_qs, grey},
        {u"GHIJKL"_qs, grey},          {u"AB CDE"_qs, grey},
        {u"      "_qs, grey},          {u"   0x "_qs, grey},
        {u"-12345"_qs, grey},          {u"0x12345"_qs, grey},
    };
    for (const auto &[stored, hex] : cases) {
        const Rgb color = LibraryViewState::sectionBaseColor(sectionTitlesFolderSection(),
                                                             sectionTitlesFolder(stored));
        EXPECT_EQ(color.hex(), hex) << stored.toStdString();
        // Stored colours carry no alpha here: even the eight-digit form is refused, not read as a
        // colour with transparency.
        EXPECT_EQ(color.alpha, 1);
    }
    // The grey is exactly half, not the nearest byte.
    EXPECT_EQ(LibraryViewState::sectionBaseColor(sectionTitlesFolderSection(),
                                                 sectionTitlesFolder(u"nope"_qs)),
              (Rgb{0.5, 0.5, 0.5, 1}));
}

TEST_F(LibraryViewStateSectionTitles, PaletteAdjustsPerAppearanceKeepingHue)
{
    // Saturation and brightness expected after each adjustment. For E8B2C8 the saturation is (232
    // - 178) / 232 = 0.233, which becomes 0.62 in light and 0.50 in dark, while the dark
    // brightness stays 232 / 255 = 0.910. Archived is nearly grey at 13 / 201 = 0.065: light gives
    // it 0.10, dark leaves it, and its brightness of 0.788 is raised to 0.80.
    const struct
    {
        LibrarySection section;
        QString base;
        double lightS, lightB, darkS, darkB;
    } palette[] = {
        {SectionKind::all, u"9FC6E8"_qs, 0.62, 0.66, 0.315, 0.910},
        {SectionKind::favorites, u"E8DC7A"_qs, 0.62, 0.66, 0.474, 0.910},
        {SectionKind::stacks, u"D99554"_qs, 0.62, 0.66, 0.613, 0.851},
        {SectionKind::reminders, u"E8B2C8"_qs, 0.62, 0.66, 0.50, 0.910},
        {SectionKind::locked, u"C2B2EB"_qs, 0.62, 0.66, 0.50, 0.922},
        {SectionKind::recentlyEdited, u"B1D7AA"_qs, 0.62, 0.66, 0.50, 0.843},
        {SectionKind::recentlyDeleted, u"D96B72"_qs, 0.62, 0.66, 0.507, 0.851},
        {SectionKind::archived, u"BCC0C9"_qs, 0.10, 0.66, 0.065, 0.80},
        {SectionKind::unfiled, u"E7D9B9"_qs, 0.62, 0.66, 0.50, 0.906},
        {sectionTitlesFolderSection(), u"A06CD5"_qs, 0.62, 0.66, 0.493, 0.835},
    };
    for (const auto &row : palette) {
        const Rgb base = LibraryViewState::sectionBaseColor(row.section, std::nullopt);
        // Stops at a wrong base colour, because all the figures that follow are derived from it.
        ASSERT_EQ(base.hex(), row.base);
        const ColorMath::Hsv parsed = sectionTitlesHsv(base);
        const ColorMath::Hsv light =
            sectionTitlesHsv(LibraryViewState::lightAppearanceAccent(base));
        const ColorMath::Hsv dark = sectionTitlesHsv(LibraryViewState::darkAppearanceAccent(base));
        // The table is rounded to three decimals, hence the wider tolerance. The hue is compared
        // with the parsed base instead and must match almost exactly.
        EXPECT_NEAR(light.saturation, row.lightS, 0.001) << row.base.toStdString();
        EXPECT_NEAR(light.value, row.lightB, 0.001) << row.base.toStdString();
        EXPECT_NEAR(dark.saturation, row.darkS, 0.001) << row.base.toStdString();
        EXPECT_NEAR(dark.value, row.darkB, 0.001) << row.base.toStdString();
        EXPECT_NEAR(light.hue, parsed.hue, 1e-9) << row.base.toStdString();
        EXPECT_NEAR(dark.hue, parsed.hue, 1e-9) << row.base.toStdString();
    }
}

TEST_F(LibraryViewStateSectionTitles, SaturationThresholdsAndTheGreyFallback)
{
    // Binary-exact saturations either side of each threshold, on a red hue.
    const struct
    {
        // Light gives a near-grey 0.10, lifts the middle range to 0.62 and keeps what is already
        // above that. Dark leaves near-greys alone, lifts weak colours to 0.50 and keeps the rest,
        // so its result isn't monotonic: 0.25 becomes 0.50 while 0.3125 stays.
        double saturation, light, dark;
    } cases[] = {
        {0.0625, 0.10, 0.0625}, {0.125, 0.62, 0.50}, {0.25, 0.62, 0.50},
        {0.3125, 0.62, 0.3125}, {0.75, 0.75, 0.75},
    };
    for (const auto &c : cases) {
        // With red at 1 and the other two at 1 - s, the HSV saturation is (1 - (1 - s)) / 1 = s,
        // so each row's input is what the function sees.
        const Rgb color{1.0, 1.0 - c.saturation, 1.0 - c.saturation, 1};
        EXPECT_NEAR(sectionTitlesHsv(LibraryViewState::lightAppearanceAccent(color)).saturation,
                    c.light, 1e-9)
            << c.saturation;
        EXPECT_NEAR(sectionTitlesHsv(LibraryViewState::darkAppearanceAccent(color)).saturation,
                    c.dark, 1e-9)
            << c.saturation;
    }
    // Pure grey has saturation 0 and no real hue. Light still applies its 0.10, and the brightness
    // of 0.5 stays because it is already below the 0.66 that brighter colours are brought down to.
    const Rgb grey{0.5, 0.5, 0.5, 1};
    const ColorMath::Hsv light = sectionTitlesHsv(LibraryViewState::lightAppearanceAccent(grey));
    EXPECT_NEAR(light.saturation, 0.10, 1e-9);
    EXPECT_NEAR(light.value, 0.5, 1e-9);
    EXPECT_EQ(light.hue, 0); // a faint red
    // Dark keeps the grey neutral and raises it from 0.5 to 0.8. The alpha of 0.3 going in shows
    // that the result is opaque whatever the input was.
    const Rgb dark = LibraryViewState::darkAppearanceAccent(grey.withAlpha(0.3));
    EXPECT_EQ(dark, (Rgb{0.8, 0.8, 0.8, 1}));
}

TEST_F(LibraryViewStateSectionTitles, GlyphHexFollowsTheApplicationAppearance)
{
    // The base colour doesn't depend on the appearance, so one value serves for both halves of the
    // test.
    const Rgb archived = LibraryViewState::sectionBaseColor(SectionKind::archived, std::nullopt);
    setAppIsInDarkMode(false);
    const QString light =
        LibraryViewState::sectionGlyphColorHex(SectionKind::archived, std::nullopt);
    EXPECT_EQ(light, LibraryViewState::lightAppearanceAccent(archived).hex());
    EXPECT_EQ(LibraryViewState::sectionAccentColor(SectionKind::archived, std::nullopt),
              LibraryViewState::lightAppearanceAccent(archived));
    // The same call must now give the other colour, so the appearance has to be read on each call
    // and not remembered from the first.
    setAppIsInDarkMode(true);
    const QString dark =
        LibraryViewState::sectionGlyphColorHex(SectionKind::archived, std::nullopt);
    EXPECT_EQ(dark, LibraryViewState::darkAppearanceAccent(archived).hex());
    EXPECT_NE(light, dark);
    // The glyph colour is plain hex: six upper-case digits with no number sign in front.
    EXPECT_EQ(dark.size(), 6);
    EXPECT_EQ(dark, dark.toUpper());
}
