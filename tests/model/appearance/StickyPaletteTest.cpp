/*
 * Compares the sticky note palette with a JSON fixture and pins the rules that compute colours
 * from it. The main test walks the fixture's cases, turns each id into a colour and checks that
 * colour's properties against the row. The other tests cover the grouping and order of themes, the
 * strict reading of ids, the contrast adjustment of rainbow text and the matching of palette text
 * colours. The fixture is read again by each test that uses it, so the tests share no state.
 */
#include "TestSupport.h"
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteOutlineEffect.h"
#include "model/appearance/StickyColor.h"
#include "model/preferences/CloseButtonXStyle.h"

#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only an explicit JSON null becomes nullopt. A missing key reads as Undefined, for which isNull()
// is false, and gives a present value instead, so the fixture must write null for every colour
// that a theme does not have. The same holds for the opacity, rainbow, style and outline columns
// below.
std::optional<QString> optionalString(const QJsonValue &value)
{
    return value.isNull() ? std::nullopt : std::optional(value.toString());
}

QStringList strings(const QJsonArray &array)
{
    QStringList list;
    for (const QJsonValue &value : array)
        list.append(value.toString());
    return list;
}

QJsonObject fixture()
{
    // Text that does not parse gives an empty object. Its `cases` array is then empty too, and the
    // size assertion stops the test before the loop could pass with nothing to check.
    return QJsonDocument::fromJson(readTestData(QStringLiteral("sticky-palette.json"))).object();
}

} // namespace

// The fixture is derived from the palette's description, with every derived colour resolved
// by the written rules; each case is compared column by column.
TEST(StickyPaletteTest, EveryCaseMatchesTheFixture)
{
    const QJsonArray cases = fixture().value(QStringLiteral("cases")).toArray();
    ASSERT_EQ(cases.size(), 54);
    // Together with the fixture's own count this catches a colour that was added to the palette
    // without a row, which the loop over the rows would not notice.
    ASSERT_EQ(StickyPalette::everyColor().size(), 54);
    for (const QJsonValue &value : cases) {
        const QJsonObject c = value.toObject();
        const QString id = c.value(QStringLiteral("id")).toString();
        SCOPED_TRACE(id.toStdString());
        const auto color = StickyPalette::fromId(id);
        // The lines below dereference the optional, so an unknown id has to end the test here. The
        // cases after it are then not checked.
        ASSERT_TRUE(color);
        // The index pins each colour's enum value, so inserting or reordering enumerators fails
        // here.
        EXPECT_EQ(int(*color), c.value(QStringLiteral("index")).toInt());
        EXPECT_EQ(StickyPalette::id(*color), id);
        EXPECT_EQ(StickyPalette::displayName(*color),
                  c.value(QStringLiteral("displayName")).toString());
        const QString group = c.value(QStringLiteral("group")).toString();
        EXPECT_EQ(StickyPalette::isTheme(*color), group != QStringLiteral("paper"));
        EXPECT_EQ(StickyPalette::unlistedThemes().contains(*color),
                  group == QStringLiteral("unlisted"));
        EXPECT_EQ(StickyPalette::topHex(*color), c.value(QStringLiteral("top")).toString());
        EXPECT_EQ(StickyPalette::bottomHex(*color), c.value(QStringLiteral("bottom")).toString());
        EXPECT_EQ(StickyPalette::headerHex(*color), c.value(QStringLiteral("header")).toString());
        EXPECT_EQ(StickyPalette::accentHex(*color), c.value(QStringLiteral("accent")).toString());
        EXPECT_EQ(StickyPalette::textHex(*color), c.value(QStringLiteral("text")).toString());
        EXPECT_EQ(StickyPalette::darkPaperHex(*color),
                  optionalString(c.value(QStringLiteral("darkPaper"))));
        EXPECT_EQ(StickyPalette::darkAccentHex(*color),
                  optionalString(c.value(QStringLiteral("darkAccent"))));
        EXPECT_EQ(StickyPalette::darkHeaderHex(*color),
                  optionalString(c.value(QStringLiteral("darkHeader"))));
        const QJsonValue opacity = c.value(QStringLiteral("defaultOpacity"));
        EXPECT_EQ(StickyPalette::defaultOpacity(*color),
                  opacity.isNull() ? std::nullopt : std::optional(opacity.toDouble()));

        const QJsonObject chrome = c.value(QStringLiteral("chrome")).toObject();
        // The four hexes are positional and share one type, so a change in their order would still
        // compile. They must stay as resize, close, settings, radio.
        EXPECT_EQ(StickyPalette::chromeAccentPalette(*color),
                  (NoteChromeAccentPalette{chrome.value(QStringLiteral("resize")).toString(),
                                           chrome.value(QStringLiteral("close")).toString(),
                                           chrome.value(QStringLiteral("settings")).toString(),
                                           chrome.value(QStringLiteral("radio")).toString()}));

        const QJsonValue rainbow = c.value(QStringLiteral("rainbow"));
        EXPECT_EQ(StickyPalette::rainbowTextHexes(*color),
                  rainbow.isNull() ? std::nullopt : std::optional(strings(rainbow.toArray())));

        const QJsonValue style = c.value(QStringLiteral("closeButtonStyle"));
        const auto expectedStyle =
            style.isNull() ? std::nullopt : Enums::fromRaw<CloseButtonXStyle>(style.toString());
        EXPECT_EQ(StickyPalette::themeCloseButtonStyle(*color), expectedStyle);

        const QJsonValue outline = c.value(QStringLiteral("outline"));
        if (outline.isNull()) {
            EXPECT_FALSE(StickyPalette::outlineEffect(*color));
        } else {
            const QJsonObject o = outline.toObject();
            // Positional as well: lineWidth, glowRadius and glowOpacity are neighbouring doubles,
            // and so are glowLineWidth and glowInset, so the compiler would accept two of them
            // swapped.
            EXPECT_EQ(StickyPalette::outlineEffect(*color),
                      (NoteOutlineEffect{strings(o.value(QStringLiteral("colors")).toArray()),
                                         o.value(QStringLiteral("lineWidth")).toDouble(),
                                         o.value(QStringLiteral("glowRadius")).toDouble(),
                                         o.value(QStringLiteral("glowOpacity")).toDouble(),
                                         o.value(QStringLiteral("lightFromTop")).toBool(),
                                         o.value(QStringLiteral("glowLineWidth")).toDouble(),
                                         o.value(QStringLiteral("glowInset")).toDouble()}));
        }
    }
}

TEST(StickyPaletteTest, GroupsAndPickerOrder)
{
    const QJsonObject data = fixture();
    QStringList listed;
    for (StickyColor color : StickyPalette::listedThemes())
        listed.append(StickyPalette::id(color));
    EXPECT_EQ(listed, strings(data.value(QStringLiteral("listedThemes")).toArray()));
    EXPECT_EQ(StickyPalette::paperColors().size(), 7);
    EXPECT_EQ(StickyPalette::unlistedThemes().size(), 18);

    // The argument lists ids to hide. Of 54 colours, 7 papers and 18 unlisted themes leave 29
    // themes, and hiding nord leaves 28. The id that names no theme is ignored and does not lower
    // the count.
    const QList<StickyColor> picker =
        StickyPalette::pickerThemes({QStringLiteral("nord"), QStringLiteral("notATheme")});
    EXPECT_EQ(picker.size(), 28);
    EXPECT_FALSE(picker.contains(StickyColor::Nord));
    EXPECT_EQ(picker.first(), StickyColor::AcidPaper); // shown as "Acid"
    EXPECT_EQ(picker.last(), StickyColor::WhiteOnBlack);
}

TEST(StickyPaletteTest, IdsAreExactAndDecodeStrictly)
{
    EXPECT_FALSE(StickyPalette::fromId(u"Yellow"));
    // The id is spelled lavanderTown, and the other spelling is not accepted as an alias.
    EXPECT_FALSE(StickyPalette::fromId(u"lavenderTown"));
    EXPECT_EQ(StickyPalette::fromId(u"lavanderTown"), StickyColor::LavanderTown);
    EXPECT_EQ(Json<StickyColor>::read(QStringLiteral("catppuccin")), StickyColor::Catppuccin);
    EXPECT_EQ(Json<StickyColor>::write(StickyColor::Cyberpunk),
              QJsonValue(QStringLiteral("cyberpunk")));
    EXPECT_FALSE(Json<StickyColor>::read(QStringLiteral("Funky")));
    // A number is refused although each colour has an index: JSON holds colours by id only.
    EXPECT_FALSE(Json<StickyColor>::read(3));
}

TEST(StickyPaletteTest, ContrastingRainbowRaisesOnlyWhatFallsShort)
{
    // Both ends of the paper are passed because the text has to reach the contrast, here 4.5, over
    // the top and the bottom alike.
    const QStringList nordPaper = {StickyPalette::topHex(StickyColor::Nord),
                                   StickyPalette::bottomHex(StickyColor::Nord)};
    EXPECT_EQ(StickyPalette::contrastingRainbowTextHexes(StickyColor::Nord, nordPaper, 4.5),
              (QStringList{u"CF898F"_s, u"D18B74"_s, u"EBCB8B"_s, u"A3BE8C"_s, u"81A1C1"_s,
                           u"B690AF"_s}));
    // Light paper: the one short entry darkens toward black.
    EXPECT_EQ(StickyPalette::contrastingRainbowTextHexes(StickyColor::Unicorn1,
                                                         {u"FFFFFF"_s, u"FFFFFF"_s}, 4.5),
              (QStringList{u"7C5BA6"_s, u"3A807E"_s, u"B03487"_s}));
    // With no paper to compare against nothing can fall short, so the hexes come back unchanged. A
    // colour without rainbow text, such as Yellow, gives nullopt whatever the paper.
    EXPECT_EQ(StickyPalette::contrastingRainbowTextHexes(StickyColor::Nord, {}, 4.5),
              StickyPalette::rainbowTextHexes(StickyColor::Nord));
    EXPECT_FALSE(StickyPalette::contrastingRainbowTextHexes(StickyColor::Yellow, nordPaper, 4.5));
}

TEST(StickyPaletteTest, DarkSwatchAndPaletteTextColours)
{
    EXPECT_EQ(StickyPalette::darkSwatchHex(StickyColor::Yellow), u"81763C"_s);
    EXPECT_FALSE(StickyPalette::darkSwatchHex(StickyColor::Nord));

    const QSet<QString> &hexes = StickyPalette::paletteTextColorHexes();
    for (const char *hex : {"6B5A14", "DCC968", "D8DEE9", "FF00FF", "00F0FF", "B8FF42"})
        EXPECT_TRUE(hexes.contains(QLatin1StringView(hex))) << hex;
    EXPECT_EQ(StickyPalette::paletteTextColorComponents().size(), hexes.size());
    // A match allows three steps in each channel. 6B5A14 is in the set, so 6E5714 still counts,
    // while one more step in red, 6F5A14, does not. The second check also needs every other
    // palette colour to stay more than three steps away from 6F5A14.
    EXPECT_TRUE(StickyPalette::isPaletteTextColor(Rgb::fromBytes(0x6B + 3, 0x5A - 3, 0x14)));
    EXPECT_FALSE(StickyPalette::isPaletteTextColor(Rgb::fromBytes(0x6B + 4, 0x5A, 0x14)));
}
