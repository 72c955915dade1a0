/*
 * Pins the strings that the preference enumerations are stored and shown under. Templated helpers
 * walk the cases of a type, collect the raw values and send each one through JSON and back. The
 * decoding tests then show where the types part ways: some refuse an unknown string, some replace
 * it with a default or a successor, and some ignore the stored value altogether. The last tests
 * cover the drag payload of an insert button and the shortcuts behind the older fixed options.
 */
#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/preferences/CloseButtonXStyle.h"
#include "model/preferences/GlobalShortcutOption.h"
#include "model/preferences/PreferenceEnums.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What decoding one JSON value gives: the raw value of the case, or the error text.
template<class E> QString decodedCase(const QJsonValue &value)
{
    // The prefix keeps the outcomes apart in one string: "=fan" is a decoded case, "!expected a
    // string" is a failure.
    const auto result = Json<E>::read(value);
    return result ? u"="_s + Enums::rawValue(*result) : u"!"_s + result.error().describe();
}

// Follows allCases, so comparing the result with a list fixes the order of the cases as well as
// their spelling.
template<class E> QStringList rawValues()
{
    QStringList raws;
    for (E value : Enums::allCases<E>())
        raws.append(Enums::rawValue(value));
    return raws;
}

// Every case writes its raw value and reads back as itself.
template<class E> void expectRoundTrips()
{
    // Only cases listed in allCases are visited; one missing from it would go unchecked here.
    for (E value : Enums::allCases<E>()) {
        EXPECT_EQ(Json<E>::write(value), QJsonValue(Enums::rawValue(value)));
        EXPECT_EQ(Json<E>::read(Json<E>::write(value)), value);
        // The direct lookup is checked apart from the JSON reader because the two differ for some
        // types: a reader may accept strings that fromRaw refuses.
        EXPECT_EQ(Enums::fromRaw<E>(Enums::rawValue(value)), value);
    }
}

} // namespace

TEST(EnumerationTest, RawValuesInCaseOrder)
{
    EXPECT_EQ(rawValues<NoteFontStyle>(),
              (QStringList{u"system"_s, u"rounded"_s, u"serif"_s, u"monospaced"_s}));
    EXPECT_EQ(rawValues<TitleAlignment>(), (QStringList{u"left"_s, u"center"_s, u"right"_s}));
    EXPECT_EQ(rawValues<DefaultListStyle>(), (QStringList{u"none"_s, u"checklist"_s, u"bullet"_s}));
    EXPECT_EQ(rawValues<ImagePlacement>(), (QStringList{u"inline"_s, u"floating"_s}));
    EXPECT_EQ(rawValues<ImageDoubleClickAction>(),
              (QStringList{u"crop"_s, u"addCaption"_s, u"quickLook"_s}));
    EXPECT_EQ(rawValues<FullPictureGridSize>(), (QStringList{u"small"_s, u"medium"_s, u"large"_s}));
    EXPECT_EQ(rawValues<FanBubbleCorner>(), (QStringList{u"bottomLeft"_s, u"bottomRight"_s}));
    EXPECT_EQ(rawValues<DockClickAction>(), (QStringList{u"peekLastNote"_s, u"openLibrary"_s}));
    EXPECT_EQ(rawValues<CloseButtonXStyle>(),
              (QStringList{u"line"_s, u"chonky"_s, u"rounded"_s, u"pixel"_s, u"outline"_s, u"dot"_s,
                           u"square"_s, u"heart"_s}));
    EXPECT_EQ(rawValues<MenuBarIcon>(), (QStringList{u"mirvoN"_s, u"noteText"_s, u"fan"_s,
                                                     u"squareAndPencil"_s, u"pencil"_s}));
    EXPECT_EQ(rawValues<NoteToolbarIcon>(), (QStringList{u"favorite"_s, u"mic"_s, u"reminders"_s,
                                                         u"lock"_s, u"folder"_s, u"newNote"_s}));
    // For this long list only the count, the first entry and the last three are fixed. With 26
    // entries, mid(23) returns indexes 23 to 25.
    const QStringList insertButtons = rawValues<InsertButtonID>();
    EXPECT_EQ(insertButtons.size(), 26);
    EXPECT_EQ(insertButtons.first(), u"checklist"_s);
    EXPECT_EQ(insertButtons.mid(23), (QStringList{u"shortcut"_s, u"rating"_s, u"keyword"_s}));
    EXPECT_EQ(rawValues<GlobalShortcutOption>().size(), 10);

    expectRoundTrips<NoteFontStyle>();
    expectRoundTrips<TitleAlignment>();
    expectRoundTrips<DefaultListStyle>();
    expectRoundTrips<ImagePlacement>();
    expectRoundTrips<ImageDoubleClickAction>();
    // This type decodes everything to "fan", so the round trip holds only while "fan" is its
    // single case. A second case would come back as the first.
    expectRoundTrips<FullPictureLayoutMode>();
    expectRoundTrips<FullPictureDefaultMode>();
    expectRoundTrips<FullPictureGridSize>();
    expectRoundTrips<FanBubbleCorner>();
    expectRoundTrips<DockClickAction>();
    expectRoundTrips<CloseButtonXStyle>();
    expectRoundTrips<MenuBarIcon>();
    expectRoundTrips<NoteToolbarIcon>();
    expectRoundTrips<InsertButtonID>();
    expectRoundTrips<GlobalShortcutOption>();
    expectRoundTrips<NoteFontSource>();
}

TEST(EnumerationTest, EachDecodesByItsOwnRule)
{
    // Strict: labels and capitalised raw values fail, as do non-strings.
    EXPECT_EQ(decodedCase<NoteFontStyle>(u"monospaced"_s), u"=monospaced"_s);
    // "Mono" is the label of this case, while its raw value is "monospaced". The error quotes the
    // refused string.
    EXPECT_EQ(decodedCase<NoteFontStyle>(u"Mono"_s), u"!unknown value \"Mono\""_s);
    EXPECT_EQ(decodedCase<TitleAlignment>(u"center"_s), u"=center"_s);
    EXPECT_EQ(decodedCase<TitleAlignment>(u"Center"_s), u"!unknown value \"Center\""_s);
    // The type of the JSON value is reported separately from an unknown name.
    EXPECT_EQ(decodedCase<DockClickAction>(1), u"!expected a string"_s);
    EXPECT_EQ(decodedCase<InsertButtonID>(u"Table"_s), u"!unknown value \"Table\""_s);
    EXPECT_EQ(decodedCase<GlobalShortcutOption>(u"CommandOptionN"_s),
              u"!unknown value \"CommandOptionN\""_s);

    // Unknown names fall back to the classic close button; non-strings still fail.
    EXPECT_EQ(decodedCase<CloseButtonXStyle>(u"outline"_s), u"=outline"_s);
    EXPECT_EQ(decodedCase<CloseButtonXStyle>(u"classic"_s), u"=line"_s);
    // CrissCross is the name of a case, but this spelling is not among the raw values, so it falls
    // back like any other unknown string.
    EXPECT_EQ(decodedCase<CloseButtonXStyle>(u"crissCross"_s), u"=line"_s);
    EXPECT_EQ(decodedCase<CloseButtonXStyle>(u"Heart"_s), u"=line"_s);
    EXPECT_EQ(decodedCase<CloseButtonXStyle>(true), u"!expected a string"_s);
    // The fallback belongs to JSON decoding alone. The direct lookup stays exact and gives nothing
    // for a name that decoding would turn into "line".
    EXPECT_FALSE(Enums::fromRaw<CloseButtonXStyle>(u"classic"));

    // Older menu-bar icons become the Mirvo mark; others fail with their own message.
    for (const QString &legacy : {u"docText"_s, u"mirvoTile"_s, u"pin"_s, u"stack"_s})
        EXPECT_EQ(decodedCase<MenuBarIcon>(legacy), u"=mirvoN"_s);
    // Matching is case-sensitive: "fan" is a raw value, "Fan" is neither that nor one of the
    // replaced names.
    EXPECT_EQ(decodedCase<MenuBarIcon>(u"Fan"_s), u"!Unknown menu bar icon: Fan"_s);
    // As with the close button, the replacement of old names does not reach the direct lookup.
    EXPECT_FALSE(Enums::fromRaw<MenuBarIcon>(u"pin"));

    // The single-layout values never fail, whatever is stored.
    for (const QJsonValue &stored : {QJsonValue(u"grid"_s), QJsonValue(7), QJsonValue()})
        EXPECT_EQ(decodedCase<FullPictureLayoutMode>(stored), u"=fan"_s);
    EXPECT_EQ(decodedCase<FullPictureDefaultMode>(QJsonValue(false)), u"=fan"_s);
}

// Labels are what the user reads and can't be derived from the case names: Rounded reads "Hollow"
// and Numbered reads "List". Changing a label must leave the raw value alone, since stored data
// depends on it.
TEST(EnumerationTest, Labels)
{
    EXPECT_EQ(Enums::label(NoteFontStyle::Monospaced), u"Mono"_s);
    EXPECT_EQ(Enums::label(ImageDoubleClickAction::AddCaption), u"Add Caption"_s);
    EXPECT_EQ(Enums::label(DockClickAction::OpenLibrary), u"Opens Mirvo Library"_s);
    EXPECT_EQ(Enums::label(CloseButtonXStyle::Rounded), u"Hollow"_s);
    EXPECT_EQ(Enums::label(CloseButtonXStyle::CrissCross), u"Criss Cross"_s);
    EXPECT_EQ(Enums::label(MenuBarIcon::SquareAndPencil), u"Note with pencil"_s);
    EXPECT_EQ(Enums::label(InsertButtonID::Numbered), u"List"_s);
    EXPECT_EQ(Enums::label(InsertButtonID::FocusTimer), u"Timer"_s);
}

TEST(EnumerationTest, InsertButtonDragPayload)
{
    // The payload is the raw value as a JSON string, quotes included.
    EXPECT_EQ(InsertButtonDrag::encode(InsertButtonID::Table), QByteArray("\"table\""));
    EXPECT_EQ(InsertButtonDrag::decode("\"mindMap\""), InsertButtonID::MindMap);
    // Decoding takes exactly one quoted raw value. Refused here are a wrong capital, missing
    // quotes, a trailing bracket, an array around the string, empty input and two strings in a
    // row.
    for (const char *bytes : {"\"Table\"", "table", "\"table\"]", "[\"table\"]", "", "\"a\",\"b\""})
        EXPECT_FALSE(InsertButtonDrag::decode(bytes)) << bytes;
}

TEST(EnumerationTest, LegacyShortcutOptions)
{
    // None yields no shortcut at all, not an empty one.
    EXPECT_FALSE(shortcutFor(GlobalShortcutOption::None));
    // 0xC0000 is option 0x80000 plus control 0x40000. The characters are those of the key without
    // its modifiers.
    EXPECT_EQ(shortcutFor(GlobalShortcutOption::ControlOptionL),
              (CapturedShortcut{37, 0xC0000, u"l"_s}));
    EXPECT_EQ(shortcutFor(GlobalShortcutOption::CommandOptionGrave),
              (CapturedShortcut{50, 0x180000, u"`"_s}));
    EXPECT_EQ(shortcutFor(GlobalShortcutOption::CommandOptionOne),
              (CapturedShortcut{18, 0x180000, u"1"_s}));
}
