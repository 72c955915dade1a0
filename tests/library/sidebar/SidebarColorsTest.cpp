#include "SidebarTestHost.h"
#include "library/sidebar/SidebarColors.h"
#include "model/appearance/ColorMath.h"
#include "model/values/Rgb.h"

#include <QtGui/QFontDatabase>
#include <gtest/gtest.h>

namespace {

QString hexOf(const QColor &color)
{
    return Rgb::fromQColor(color).hex();
}

double saturationOf(const QColor &color)
{
    const Rgb rgb = Rgb::fromQColor(color);
    return ColorMath::hsvFromRgb(rgb.red, rgb.green, rgb.blue).saturation;
}

bool hasColorEmojiFont()
{
    return QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji"));
}

} // namespace

TEST(SidebarColors, HexTextsReadWithEveryHashDroppedAndAnythingElseGrey)
{
    const struct
    {
        const char *text;
        const char *hex;
    } cases[] = {
        {"#E8DC7A", "E8DC7A"},
        {"E8#DC7A", "E8DC7A"},
        {"e8dc7a", "E8DC7A"},
        {" E8DC7A", "808080"},
        {"12345", "808080"},
        // No hexadecimal-scanner leniency: a "0x" prefix is no colour.
        {"0x12AB", "808080"},
        {"", "808080"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hexOf(SidebarColors::libraryColorFromHex(QString::fromLatin1(c.text))),
                  QString::fromLatin1(c.hex))
            << c.text;
}

TEST(SidebarColors, AppearanceVariantsFitATintToTheScheme)
{
    const QColor blue = SidebarColors::libraryColorFromHex(u"9FC6E8");
    EXPECT_EQ(hexOf(SidebarColors::lightAppearanceVariant(blue, false)), u"4078A8");
    // Each variant leaves the other appearance alone.
    EXPECT_EQ(hexOf(SidebarColors::lightAppearanceVariant(blue, true)), u"9FC6E8");
    EXPECT_EQ(hexOf(SidebarColors::darkAppearanceVariant(blue, false)), u"9FC6E8");
    // Saturation 0.31 stays, brightness 0.91 stays above 0.8.
    EXPECT_EQ(hexOf(SidebarColors::darkAppearanceVariant(blue, true)), u"9FC6E8");
    // A pale tint (saturation between 0.1 and 0.3) is lifted to 0.5 in the dark.
    const QColor cream = SidebarColors::libraryColorFromHex(u"E7D9B9");
    EXPECT_NEAR(saturationOf(SidebarColors::darkAppearanceVariant(cream, true)), 0.5, 0.002);
    // A grey keeps at least a trace of saturation in the light.
    const QColor grey = SidebarColors::libraryColorFromHex(u"808080");
    EXPECT_NEAR(saturationOf(SidebarColors::lightAppearanceVariant(grey, false)), 0.1, 0.002);
}

TEST(SidebarColors, SectionTintsComeFromTheCategoryOrTheFolder)
{
    SidebarTestHost host;
    NoteStore &store = host.store();
    using Kind = LibrarySection::Kind;
    EXPECT_EQ(hexOf(SidebarColors::sectionTint(Kind::stacks, store)), u"D99554");
    EXPECT_EQ(hexOf(SidebarColors::sectionTint(Kind::archived, store)), u"BCC0C9");
    EXPECT_EQ(hexOf(SidebarColors::sectionTint(Kind::unfiled, store)), u"E7D9B9");
    // A folder that is gone, or has no colour, takes the accent.
    EXPECT_EQ(hexOf(SidebarColors::sectionTint(LibrarySection::folder(QUuid::createUuid()), store)),
              u"47A8A4");
    const NoteFolder plain = host.addFolder(QStringLiteral("Plain"));
    store.setFolderColor(plain.id, std::nullopt);
    EXPECT_EQ(hexOf(SidebarColors::sectionTint(LibrarySection::folder(plain.id), store)),
              u"47A8A4");
    store.setFolderColor(plain.id, QStringLiteral("C2B2EB"));
    EXPECT_EQ(hexOf(SidebarColors::sectionTint(LibrarySection::folder(plain.id), store)),
              u"C2B2EB");
    // An emoji of spaces only is no emoji.
    store.setFolderGlyphEmoji(plain.id, QStringLiteral("   "));
    EXPECT_EQ(hexOf(SidebarColors::sectionTint(LibrarySection::folder(plain.id), store)),
              u"C2B2EB");
}

TEST(SidebarColors, SelectionFillOfAGreyStaysGreyInBothSchemes)
{
    SidebarTestHost host;
    const LibrarySection archived(LibrarySection::Kind::archived); // BCC0C9, saturation 0.06
    for (const bool dark : {false, true}) {
        const QColor fill = SidebarColors::selectionFill(archived, host.store(), dark);
        EXPECT_LT(saturationOf(fill), 0.12) << dark;
        EXPECT_NEAR(fill.alphaF(), dark ? 0.45 : 0.9, 0.001) << dark;
    }
    // A saturated tint: vivid in the light (brightness 0.4 to 0.52), 0.75 in the dark.
    const LibrarySection stacks(LibrarySection::Kind::stacks);
    const Rgb light = Rgb::fromQColor(SidebarColors::selectionFill(stacks, host.store(), false));
    EXPECT_NEAR(ColorMath::hsvFromRgb(light.red, light.green, light.blue).value, 0.52, 0.002);
    const Rgb dark = Rgb::fromQColor(SidebarColors::selectionFill(stacks, host.store(), true));
    const auto darkHsv = ColorMath::hsvFromRgb(dark.red, dark.green, dark.blue);
    EXPECT_NEAR(darkHsv.value, 0.75, 0.002);
    EXPECT_NEAR(darkHsv.saturation, 0.55, 0.002);
}

TEST(SidebarColors, EmojiTintIsTheAverageOfSaturatedPixelsAndIsCached)
{
    if (!hasColorEmojiFont())
        GTEST_SKIP() << "needs fonts-noto-color-emoji";
    // A red apple is red; a small black square draws too little colour for a tint.
    const auto apple = SidebarColors::emojiDominantColor(QStringLiteral("🍎"));
    ASSERT_TRUE(apple.has_value());
    EXPECT_GT(apple->redF(), apple->greenF() + 0.2);
    EXPECT_FALSE(SidebarColors::emojiDominantColor(QStringLiteral("▪")).has_value());
    EXPECT_FALSE(SidebarColors::emojiDominantColor(QStringLiteral(" ")).has_value());

    // The none result is kept like any other.
    EXPECT_FALSE(SidebarColors::emojiTintColor(QStringLiteral("▪")).has_value());
    EXPECT_TRUE(SidebarColors::emojiTintIsCached(QStringLiteral("▪")));

    // Past 257 entries, a new emoji empties the cache first. The cache lives for the process:
    // the texts are taken from those it does not hold yet.
    int next = 0;
    const auto uncached = [&next] {
        QString text;
        do
            text = QString(QChar(0x4E00 + next++));
        while (SidebarColors::emojiTintIsCached(text));
        return text;
    };
    while (SidebarColors::emojiTintCacheSize() < 257)
        SidebarColors::emojiTintColor(uncached());
    EXPECT_EQ(SidebarColors::emojiTintCacheSize(), 257);
    const QString fresh = uncached();
    SidebarColors::emojiTintColor(fresh);
    EXPECT_EQ(SidebarColors::emojiTintCacheSize(), 1);
    EXPECT_TRUE(SidebarColors::emojiTintIsCached(fresh));
}

TEST(SidebarColors, FolderWithEmojiTakesItsFirstEmojiTintElseItsColour)
{
    if (!hasColorEmojiFont())
        GTEST_SKIP() << "needs fonts-noto-color-emoji";
    SidebarTestHost host;
    NoteStore &store = host.store();
    const NoteFolder folder = host.addFolder(QStringLiteral("Fruit"));
    store.setFolderColor(folder.id, QStringLiteral("9FC6E8"));
    // The store keeps one character; the tint reads the first even from a longer text.
    EXPECT_EQ(SidebarColors::folderEmoji(QStringLiteral(" 🍎🍏 ")), QStringLiteral("🍎"));
    store.setFolderGlyphEmoji(folder.id, QStringLiteral("🍎"));
    const QColor tint = SidebarColors::sectionTint(LibrarySection::folder(folder.id), store);
    EXPECT_EQ(tint, *SidebarColors::emojiTintColor(QStringLiteral("🍎")));
    // An emoji without a tint: the stored colour shows.
    store.setFolderGlyphEmoji(folder.id, QStringLiteral("▪"));
    EXPECT_EQ(hexOf(SidebarColors::sectionTint(LibrarySection::folder(folder.id), store)),
              u"9FC6E8");
}

TEST(SidebarColors, PaletteHoldsTheSevenFolderColoursInMenuOrder)
{
    QStringList hexes;
    for (const auto &entry : SidebarColors::folderColorPalette())
        hexes << entry.hex;
    EXPECT_EQ(hexes,
              QStringList({"E8DC7A", "9FC6E8", "E8B2C8", "B1D7AA", "BCC0C9", "C2B2EB", "E7D9B9"}));
    EXPECT_EQ(SidebarColors::folderColorPalette().first().name, u"Yellow");
}
