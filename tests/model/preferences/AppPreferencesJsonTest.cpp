/*
 * Follows preferences from JSON bytes to a usable record and back. Bytes are parsed, then read
 * into a record in which an unreadable member takes a fallback, and only then does
 * migratedAndSanitized() raise the schema version and repair values. Some tests stop after the
 * read to look at what was stored, others run the whole path through loadFixture(). Many compare
 * entire records with ==, so a side effect on another compared field fails them too.
 */
#include "TestSupport.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"

#include <QtCore/QJsonDocument>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using S = CapturedShortcut;

// Merges both ways to fail, bytes that don't parse and JSON that isn't an object, into one result.
// The record comes back before migration, so a caller can still see the schema version that was
// read.
JsonResult<AppPreferences> readDocument(const QByteArray &bytes)
{
    const auto json = parseJsonDocument(bytes);
    if (!json)
        return std::unexpected(json.error());
    return Json<AppPreferences>::read(*json);
}

// A failed read is reported but doesn't end the test: it goes on with a default record, so later
// failures in the same test may only be consequences of the first.
AppPreferences loadFixture(const QString &name)
{
    const auto read = readDocument(readTestData(name));
    EXPECT_TRUE(read) << name.toStdString();
    return read ? read->migratedAndSanitized() : AppPreferences();
}

QJsonObject written(const AppPreferences &p)
{
    return Json<AppPreferences>::write(p).toObject();
}

} // namespace

TEST(AppPreferencesJsonTest, NewRecordWritesItsDefaults)
{
    const QJsonObject json = written(AppPreferences());
    EXPECT_EQ(json.value(u"schemaVersion"), 4);
    EXPECT_EQ(json.value(u"defaultColor"), u"blue"_s);
    EXPECT_EQ(json.value(u"defaultWidth"), 305);
    EXPECT_EQ(json.value(u"defaultHeight"), 455);
    EXPECT_EQ(json.value(u"defaultFontSize"), 20);
    EXPECT_EQ(json.value(u"closeButtonXStyle"), u"line"_s);
    EXPECT_EQ(json.value(u"newNoteLocalShortcut"), (QJsonObject{{u"keyCode"_s, 45},
                                                                {u"modifierRawValue"_s, 1048576},
                                                                {u"characters"_s, u"n"_s}}));
    // Date::distantPast() as a number, which is what a record that was never modified holds.
    EXPECT_EQ(json.value(u"preferencesModifiedAt"), -63114076800.0);
    EXPECT_EQ(json.value(u"defaultTitleLeftAligned"), false);
    for (const char *absent : {"newNoteShortcut", "globalShortcut", "phoneNumber",
                               "customDefaultColorHex", "fanBubbleOriginX"})
        EXPECT_FALSE(json.contains(QLatin1StringView(absent))) << absent;
    // Every field has its member, plus the one written for older versions.
    EXPECT_EQ(json.size(), 108 - 5 - 2 + 1);

    // Fills optionals, sets and maps, so the round trip below covers more than defaults.
    AppPreferences changed;
    changed.hiddenThemes = {u"matrix"_s, u"dracula"_s};
    changed.phoneNumber = u"+1 555"_s;
    changed.fanBubbleOriginX = 12.5;
    changed.fanBubbleOriginY = -3;
    changed.folderNoteOrders.insert(u"F"_s, {QUuid::createUuid()});
    changed.closeButtonXStyleByNote.insert(u"N"_s, CloseButtonXStyle::CrissCross);
    changed.defaultTitleAlignment = TitleAlignment::Left;
    const QJsonObject changedJson = written(changed);
    // A QSet has no fixed order, so the array is sorted on writing: matrix and dracula go in, and
    // dracula comes first in the file.
    EXPECT_EQ(changedJson.value(u"hiddenThemes"), (QJsonArray{u"dracula"_s, u"matrix"_s}));
    EXPECT_EQ(changedJson.value(u"defaultTitleLeftAligned"), true);
    // read() returns a result, which equals a record only if it holds one, so a failed read fails
    // here as well.
    EXPECT_EQ(Json<AppPreferences>::read(changedJson), changed);
    EXPECT_EQ(Json<AppPreferences>::read(written(AppPreferences())), AppPreferences());
}

TEST(AppPreferencesJsonTest, EmptyDocumentIsVersionOneAndOnlyNonObjectsFail)
{
    const auto read = readDocument("{}");
    ASSERT_TRUE(read);
    AppPreferences expected;
    // A missing version counts as 1, not as the current 4, and randomIncludesThemes reads as off.
    // These are the only two differences from a new record.
    expected.schemaVersion = 1;
    expected.randomIncludesThemes = false;
    EXPECT_EQ(*read, expected);
    // Migrating this record changes nothing but the version. In particular the size stays 305 by
    // 455, although version 0 with 300 by 240 is enlarged in RepairClampsAndCleans.
    expected.schemaVersion = 4;
    EXPECT_EQ(read->migratedAndSanitized(), expected);

    for (const QJsonValue &document :
         {QJsonValue(QJsonArray()), QJsonValue(u"x"_s), QJsonValue(42)})
        EXPECT_FALSE(Json<AppPreferences>::read(document));
    // In a document without a version, a member nobody knows leaves the record equal to the one
    // read from an empty object.
    EXPECT_EQ(readDocument(R"({"somethingElse": true})"), readDocument("{}"));
}

// Each member in turn holds a value of the wrong JSON type; the rest of the document is what a
// new record writes. The member takes its fallback and nothing else changes.
TEST(AppPreferencesJsonTest, EveryUnreadableMemberTakesItsFallback)
{
    // One damaged member. The expected record starts as a new one and is edited only by fallback,
    // so an empty fallback means the member must return to its default.
    struct Case
    {
        QString key;
        // Changes other members before the damage. Needed where the fallback is taken from a
        // neighbour: with the neighbour at its default, following it and ignoring it would give
        // the same record.
        std::function<void(QJsonObject &)> neighbours;
        std::function<void(AppPreferences &)> fallback;
        QJsonValue wrong = QJsonValue::Undefined; // by default of the other JSON type
    };
    QList<Case> cases;
    const QJsonObject defaults = written(AppPreferences());
    // Gives every member a new record writes its own row, so a newly added field is covered
    // without touching this test. It also covers defaultTitleLeftAligned, whose damage must change
    // nothing while defaultTitleAlignment is readable.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        cases.append({it.key(), {}, {}});
    // A new record doesn't write these members, so the loop above misses them. The wrong value is
    // given outright because the automatic choice for an absent member is a string, which is the
    // right type for the phone number and the colours.
    for (const char *key :
         {"phoneNumber", "customDefaultColorHex", "customDefaultTextColorHex", "revealPillColorHex",
          "lastCustomDefaultColorHex", "newNoteShortcut", "globalShortcut"})
        cases.append({QLatin1StringView(key), {}, {}, 12345});
    // Absent from a new record as well, but these hold numbers, so a string is the wrong type.
    for (const char *key : {"fanBubbleOriginX", "fanBubbleOriginY"})
        cases.append({QLatin1StringView(key), {}, {}, u"wrong"_s});
    // Members whose fallback is not the new record's value.
    const auto set = [](const char *key, QJsonValue value) {
        // Captures by copy because the function runs later, in the loop over the cases, when the
        // arguments of set() no longer exist. The key pointer stays valid since the callers pass
        // string literals.
        return [=](QJsonObject &json) {
            json.insert(QLatin1StringView(key), value);
        };
    };
    // An unreadable version counts as 1, just like a missing one, so that migration runs from the
    // start.
    cases.append({u"schemaVersion"_s, {}, [](AppPreferences &p) {
                      p.schemaVersion = 1;
                  }});
    cases.append({u"randomIncludesThemes"_s, {}, [](AppPreferences &p) {
                      p.randomIncludesThemes = false;
                  }});
    // Falls back to hasSeenOnboarding, which is therefore true in both the document and the
    // expected record.
    cases.append(
        {u"hasChosenDefaultTheme"_s, set("hasSeenOnboarding", true), [](AppPreferences &p) {
             p.hasSeenOnboarding = p.hasChosenDefaultTheme = true;
         }});
    cases.append(
        {u"hasPresentedNoteDesignSample"_s, set("hasSeenOnboarding", true), [](AppPreferences &p) {
             p.hasSeenOnboarding = p.hasPresentedNoteDesignSample = true;
         }});
    // The last custom colour falls back to the current one. The wrong value is explicit for the
    // same reason as above: the member is absent from the defaults.
    cases.append({u"lastCustomDefaultColorHex"_s, set("customDefaultColorHex", u"abcdef"_s),
                  [](AppPreferences &p) {
                      p.customDefaultColorHex = p.lastCustomDefaultColorHex = u"abcdef"_s;
                  },
                  12345});
    // Without a readable font choice, the font style decides: "serif" becomes the choice for the
    // Serif preset.
    cases.append(
        {u"defaultFontChoice"_s, set("defaultFontStyle", u"serif"_s), [](AppPreferences &p) {
             p.defaultFontStyle = NoteFontStyle::Serif;
             p.defaultFontChoice = NoteFontChoice::forPreset(NoteFontStyle::Serif);
         }});
    // The older boolean supplies the alignment here: true becomes Left.
    cases.append(
        {u"defaultTitleAlignment"_s, set("defaultTitleLeftAligned", true), [](AppPreferences &p) {
             p.defaultTitleAlignment = TitleAlignment::Left;
         }});
    cases.append({u"springAutoHideSeconds"_s, {}, {}});
    // Follows springEnabled, so switching that off must switch this off too.
    cases.append({u"alwaysShowFanBubble"_s, set("springEnabled", false), [](AppPreferences &p) {
                      p.springEnabled = p.alwaysShowFanBubble = false;
                  }});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        // Each row damages a fresh copy, so nothing carries over from the row before.
        QJsonObject json = defaults;
        if (c.neighbours)
            c.neighbours(json);
        // Looked up after the neighbours have run and before the damage, since its type decides
        // the wrong value below.
        const QJsonValue original = json.value(c.key);
        // An explicit wrong value wins. Otherwise a string member gets the number 12345, and a
        // number, boolean, array or object gets a string. Undefined has to be tested for first:
        // inserting it would remove the member instead of damaging it.
        json.insert(c.key, !c.wrong.isUndefined() ? c.wrong
                           : original.isString()  ? QJsonValue(12345)
                                                  : QJsonValue(u"wrong"_s));
        // Rows without a fallback expect an untouched new record. That doesn't hold for the
        // version and randomIncludesThemes, so the rows the loop made for them are skipped.
        AppPreferences expected;
        if (c.fallback)
            c.fallback(expected);
        else if (c.key == u"schemaVersion" || c.key == u"randomIncludesThemes")
            continue; // covered by their own rows
        EXPECT_EQ(Json<AppPreferences>::read(json), expected);
    }
}

// The oldest file goes through every migration step, so size, shortcuts and flags are all checked
// here.
TEST(AppPreferencesJsonTest, SchemaOneMigratesEverything)
{
    const AppPreferences p = loadFixture(u"preferences-schema1.json"_s);
    EXPECT_EQ(p.schemaVersion, 4);
    // The enlarged width for versions before 2; RepairClampsAndCleans shows 300 turning into 330
    // for version 0.
    EXPECT_EQ(p.defaultWidth, 330);
    EXPECT_EQ(p.defaultHeight, 480);
    EXPECT_EQ(p.defaultColor, StickyColor::Blue); // an unlisted theme
    // Versions 1 and 2 both end up with Option+F here, while the version 3 file comes out with
    // Command+Option+`.
    EXPECT_EQ(p.fullPictureShortcut, (S{3, S::optionBit, u"f"_s}));
    EXPECT_EQ(p.peekNoteShortcut, (S{50, S::optionBit, u"`"_s}));
    EXPECT_EQ(p.fanDoubleTapModifier, JotDoubleTapModifier::Control);
    EXPECT_EQ(p.newNoteGlobalShortcut, (S{37, 0xC0000, u"l"_s}));
    EXPECT_EQ(p.defaultTitleAlignment, TitleAlignment::Left);
    EXPECT_TRUE(p.hasChosenDefaultTheme);
    EXPECT_TRUE(p.hasPresentedNoteDesignSample);
    EXPECT_EQ(p.springAutoHideSeconds, 2);
    EXPECT_EQ(p.dockIconColor, u"grey"_s);
    EXPECT_EQ(p.menuBarIcon, MenuBarIcon::MirvoN);
}

TEST(AppPreferencesJsonTest, SchemaTwoKeepsItsSizeButMovesShortcuts)
{
    const AppPreferences p = loadFixture(u"preferences-schema2.json"_s);
    EXPECT_EQ(p.schemaVersion, 4);
    // The size step applies only to versions before 2, so this file's own size survives.
    EXPECT_EQ(p.defaultWidth, 620);
    EXPECT_EQ(p.defaultHeight, 370);
    EXPECT_EQ(p.defaultColor, StickyColor::Nord);
    EXPECT_EQ(p.fullPictureShortcut, (S{3, S::optionBit, u"f"_s}));
    EXPECT_EQ(p.fanDoubleTapModifier, JotDoubleTapModifier::Control);
    EXPECT_EQ(p.peekNoteShortcut, (S{50, S::optionBit, u"`"_s}));
    EXPECT_EQ(p.newNoteGlobalShortcut, (S{50, S::commandBit, u"`"_s}));
    EXPECT_FALSE(p.springEnabled);
    EXPECT_FALSE(p.alwaysShowFanBubble);
    EXPECT_TRUE(p.fanRevealOnHover);
}

TEST(AppPreferencesJsonTest, SchemaThreeOnlyMovesThePeekShortcut)
{
    // Read without loadFixture() because the checks below need both the record as read and the
    // repaired one.
    const auto read = readDocument(readTestData(u"preferences-schema3.json"_s));
    ASSERT_TRUE(read);
    const AppPreferences p = read->migratedAndSanitized();
    EXPECT_EQ(p.schemaVersion, 4);
    EXPECT_EQ(p.fullPictureShortcut, (S{50, S::commandBit | S::optionBit, u"`"_s}));
    EXPECT_EQ(p.fanDoubleTapModifier, JotDoubleTapModifier::Shift);
    EXPECT_EQ(p.peekNoteShortcut, (S{50, S::optionBit, u"`"_s}));
    EXPECT_EQ(p.newNoteGlobalShortcut, AppPreferences().newNoteGlobalShortcut);
    // Reading keeps the text exactly as stored, white space included. The trimming below is the
    // repair's work; it leaves the # and the lower case alone.
    EXPECT_EQ(read->lastCustomDefaultColorHex, u"  #a1b2c3\n"_s);
    EXPECT_EQ(p.customDefaultColorHex, u"#a1b2c3"_s);
    EXPECT_EQ(p.lastCustomDefaultColorHex, u"#a1b2c3"_s);
    EXPECT_EQ(p.hiddenThemes, (QSet<QString>{u"matrix"_s, u"dracula"_s}));
    // Saved colours are normalized further than the default colour: upper case and no #.
    EXPECT_EQ(p.savedNoteColorHexes, (QStringList{u"AABBCC"_s, u"DDEEFF"_s}));
}

TEST(AppPreferencesJsonTest, NewerSchemaKeepsItsVersionAndUnknownMembers)
{
    const AppPreferences p = loadFixture(u"preferences-schema5.json"_s);
    // Migration only ever raises the version. Lowering 5 to 4 would mislabel a file that a newer
    // build has to read again.
    EXPECT_EQ(p.schemaVersion, 5);
    // Peek stays on Command+`, whereas files from versions 1 to 3 end with Option+`: the step is
    // not run on a newer file.
    EXPECT_EQ(p.peekNoteShortcut, (S{50, S::commandBit, u"`"_s}));
    EXPECT_EQ(p.fanDoubleTapModifier, JotDoubleTapModifier::Option);
    EXPECT_EQ(p.defaultOpacity, 1);
    // 50 is the upper limit for the font size; AdoptingSyncedFieldsTakesOnlyThoseRepaired shows 90
    // coming down to it.
    EXPECT_EQ(p.defaultFontSize, 50);
    EXPECT_FALSE(p.customDefaultColorHex);

    const QJsonObject json = written(p);
    EXPECT_EQ(json.value(u"schemaVersion"), 5);
    // Members this build doesn't know are carried through the record and written back with their
    // nested values, so saving here doesn't erase a newer build's settings.
    EXPECT_EQ(json.value(u"futureFeature"), (QJsonObject{{u"enabled"_s, true}, {u"level"_s, 3}}));
    EXPECT_EQ(json.value(u"futureList"), (QJsonArray{u"a"_s, u"b"_s}));
    EXPECT_EQ(Json<AppPreferences>::read(json), p);
}

TEST(AppPreferencesJsonTest, DamagedFileKeepsEveryReadableMember)
{
    const auto read = readDocument(readTestData(u"preferences-damaged.json"_s));
    ASSERT_TRUE(read);
    // Checked before migration, because afterwards the version is 4 whatever was read.
    EXPECT_EQ(read->schemaVersion, 1);
    const AppPreferences p = read->migratedAndSanitized();
    const AppPreferences defaults;
    EXPECT_EQ(p.schemaVersion, 4);
    EXPECT_EQ(p.defaultColor, StickyColor::Blue);
    EXPECT_EQ(p.defaultWidth, defaults.defaultWidth);
    EXPECT_EQ(p.defaultHeight, defaults.defaultHeight);
    EXPECT_EQ(p.menuBarIcon, MenuBarIcon::MirvoN);
    EXPECT_EQ(p.insertButtonOrder, AppPreferences::defaultInsertButtonOrder());
    // Has to stop the test on failure, as at() below must not be called past the end.
    ASSERT_EQ(p.folders.size(), 2);
    EXPECT_EQ(p.folders.at(0).name, u"Work"_s);
    EXPECT_EQ(p.folders.at(1).name, u"Home"_s);
    EXPECT_EQ(p.lastFullPictureFolderFilter, FolderFilter::all()); // its folder is gone
    EXPECT_EQ(p.newNoteGlobalShortcut, (S{50, S::commandBit, u"`"_s}));
    EXPECT_EQ(p.springAutoHideSeconds, 2);
    // A new record's style is written as "line", so Classic is not simply the new record's
    // default.
    EXPECT_EQ(p.closeButtonXStyle, CloseButtonXStyle::Classic);
    EXPECT_EQ(p.closeButtonXStyleByNote,
              (QMap<QString, CloseButtonXStyle>{{u"A"_s, CloseButtonXStyle::Heart},
                                                {u"B"_s, CloseButtonXStyle::Classic}}));
    EXPECT_TRUE(p.hiddenThemes.isEmpty());
    EXPECT_TRUE(p.fanPanelOrigins.isEmpty());
    // The same result as in the Serif row of EveryUnreadableMemberTakesItsFallback, where the
    // choice is derived from the font style.
    EXPECT_EQ(p.defaultFontChoice, NoteFontChoice::forPreset(NoteFontStyle::Serif));
    EXPECT_FALSE(p.hasChosenDefaultTheme);
    EXPECT_TRUE(p.hasPresentedNoteDesignSample);
    EXPECT_EQ(p.defaultFloatingImages, QJsonArray());
    EXPECT_TRUE(p.noteOrder.isEmpty());
    EXPECT_EQ(p.preferencesModifiedAt, Date::distantPast());
}

TEST(AppPreferencesJsonTest, RepairClampsAndCleans)
{
    AppPreferences p;
    p.defaultOpacity = 0.05;
    // Comparisons with NaN are false, so a plain range check could let it through; the repair
    // replaces it with 1.
    p.defaultTextOpacity = std::nan("");
    p.defaultFontSize = 4;
    p.dockIconColor = u"nord"_s;
    // Five digits are one too few, so the colour is dropped rather than padded.
    p.customDefaultTextColorHex = u"12345"_s;
    p.revealPillColorHex = u" ABCDEF "_s;
    // The three-digit short form isn't accepted and disappears; the other loses its # and becomes
    // upper case.
    p.savedNoteColorHexes = {u"abc"_s, u"#00ff00"_s};
    const AppPreferences repaired = p.migratedAndSanitized();
    EXPECT_EQ(repaired.defaultOpacity, 0.1);
    EXPECT_EQ(repaired.defaultTextOpacity, 1);
    EXPECT_EQ(repaired.defaultFontSize, 8);
    EXPECT_EQ(repaired.dockIconColor, u"grey"_s);
    EXPECT_FALSE(repaired.customDefaultTextColorHex);
    EXPECT_EQ(repaired.revealPillColorHex, u"ABCDEF"_s);
    EXPECT_EQ(repaired.savedNoteColorHexes, (QStringList{u"00FF00"_s}));
    // Repairing twice must give the same record as repairing once.
    EXPECT_EQ(repaired.migratedAndSanitized(), repaired);

    // The same small size under two versions: 2 keeps the width of 300, while 0, like other
    // versions before 2, gets 330.
    AppPreferences small = AppPreferences();
    small.schemaVersion = 2;
    small.defaultWidth = 300;
    small.defaultHeight = 240;
    EXPECT_EQ(small.migratedAndSanitized().defaultWidth, 300);
    small.schemaVersion = 0;
    EXPECT_EQ(small.migratedAndSanitized().defaultWidth, 330);
}

TEST(AppPreferencesJsonTest, DefaultObjectsAreCappedAndUnlinked)
{
    AppPreferences p;
    QList<FloatingImage> images(5);
    for (FloatingImage &image : images) {
        image.id = Identifier::make();
        image.footnoteID = Identifier::make();
    }
    // Leaves four distinct images out of five. Duplicates go before the limit of three is applied,
    // so images 0 and 2 open the kept list and a third follows. Cutting to three first would leave
    // only two.
    images[1].id = images[0].id;
    p.defaultFloatingImages = defaultFloatingImagesToJson(images);
    // Objects stored without an identifier are distinct objects, not duplicates of each other.
    const QJsonObject checklistWithoutID{
        {u"footnoteID"_s, Identifier::text(Identifier::make())},
        {u"items"_s,
         QJsonArray{QJsonObject{{u"id"_s, Identifier::text(Identifier::make())},
                                {u"footnoteID"_s, Identifier::text(Identifier::make())}}}}};
    // The same object twice, without an identifier at the top level but with one on its item.
    p.defaultFloatingObjects.insert(u"checklists"_s,
                                    QJsonArray{checklistWithoutID, checklistWithoutID});
    QJsonArray shapes;
    // Seven distinct shapes, two over the limit of five checked below.
    for (int i = 0; i < 7; ++i)
        shapes.append(QJsonObject{{u"id"_s, Identifier::text(Identifier::make())}});
    p.defaultFloatingObjects.insert(u"shapes"_s, shapes);

    const AppPreferences repaired = p.migratedAndSanitized();
    const QList<FloatingImage> keptImages =
        defaultFloatingImagesFromJson(repaired.defaultFloatingImages);
    ASSERT_EQ(keptImages.size(), 3);
    EXPECT_EQ(keptImages.at(0).id, images.at(0).id);
    EXPECT_EQ(keptImages.at(1).id, images.at(2).id);
    EXPECT_EQ(keptImages.at(0).footnoteID, std::nullopt);
    const DefaultFloatingObjectSet set =
        DefaultFloatingObjectSet::fromJson(repaired.defaultFloatingObjects);
    EXPECT_EQ(set.shapes.size(), 5);
    ASSERT_EQ(set.checklists.size(), 2);
    // Each checklist ends up with an identifier of its own, so the two can be told apart from here
    // on.
    EXPECT_NE(set.checklists.at(0).id, set.checklists.at(1).id);
    EXPECT_EQ(set.checklists.at(0).footnoteID, std::nullopt);
    // Footnote links are removed from the items inside a checklist as well, not just from the
    // checklist.
    EXPECT_EQ(set.checklists.at(0).items.first().footnoteID, std::nullopt);
    // Loading saves the file again whenever the repair changes something: it must settle.
    EXPECT_EQ(repaired.migratedAndSanitized(), repaired);
}

// A number that is not finite could never be saved; the repair and the setters keep it out.
TEST(AppPreferencesJsonTest, NonFiniteNumbersNeverReachTheFile)
{
    const double inf = std::numeric_limits<double>::infinity();
    AppPreferences p;
    p.defaultWidth = inf;
    p.defaultHeight = std::nan("");
    p.gridSidebarOffsetX = -inf;
    p.blockEditorHeight = inf;
    // Only x is bad, yet the expected record below has neither coordinate: the origin is kept or
    // dropped as a pair.
    p.fanBubbleOriginX = std::nan("");
    p.fanBubbleOriginY = 4;
    // Panel origins are judged one by one: "a" goes, "b" stays.
    p.fanPanelOrigins.insert(u"a"_s, Point{inf, 0});
    p.fanPanelOrigins.insert(u"b"_s, Point{1, 2});
    p.preferencesModifiedAt = Date(inf);
    const AppPreferences repaired = p.migratedAndSanitized();
    AppPreferences expected;
    expected.fanPanelOrigins.insert(u"b"_s, Point{1, 2});
    // Apart from "b", everything is back at its default. The comparison also shows that no NaN is
    // left in the fields it covers, since NaN never equals itself.
    EXPECT_EQ(repaired, expected);

    AppPreferences setters;
    // One bad number rejects the whole call, and the finite one beside it isn't stored either: the
    // record still equals a new one afterwards.
    EXPECT_FALSE(setters.setDefaultSize(inf, 100));
    EXPECT_FALSE(setters.setGridSidebarOffset(0, std::nan("")));
    EXPECT_FALSE(setters.setBlockEditorSize(1, inf));
    EXPECT_FALSE(setters.setFanBubbleOrigin(Point{inf, 1}));
    EXPECT_FALSE(setters.setFanPanelOrigin(u"k"_s, Point{1, -inf}));
    EXPECT_EQ(setters, AppPreferences());
    EXPECT_TRUE(setters.setDefaultSize(400, 300));
    EXPECT_TRUE(setters.setFanBubbleOrigin(Point{5, 6}));
    EXPECT_EQ(setters.defaultWidth, 400);
    EXPECT_EQ(setters.fanBubbleOriginY, 6);
}

TEST(AppPreferencesJsonTest, AdoptingSyncedFieldsTakesOnlyThoseRepaired)
{
    AppPreferences base;
    // Set on the base only, and hideDockIcon on the other record only. Neither is a synced field,
    // so the base's values must win both times.
    base.launchAtLogin = true;
    AppPreferences other;
    other.defaultColor = StickyColor::Sunset;
    // Over the limit on purpose: adopted values are repaired, so 90 arrives as 50.
    other.defaultFontSize = 90;
    other.customDefaultColorHex = u"#123456"_s;
    other.hideDockIcon = true;
    other.preferencesModifiedAt = Date(700000000);
    const AppPreferences adopted = base.adoptingSyncedFields(other);
    EXPECT_EQ(adopted.defaultColor, StickyColor::Sunset);
    EXPECT_EQ(adopted.defaultFontSize, 50);
    EXPECT_EQ(adopted.customDefaultColorHex, u"#123456"_s);
    // The modification time travels with the fields, so the result carries the time of the record
    // it adopted.
    EXPECT_EQ(adopted.preferencesModifiedAt, Date(700000000));
    EXPECT_FALSE(adopted.hideDockIcon);
    EXPECT_TRUE(adopted.launchAtLogin);
}

// Earlier builds stored the sync switches under another desktop's names.
TEST(AppPreferencesJsonTest, EarlierSyncKeysAreReadOnceAndWrittenUnderTheirNewNames)
{
    // An old name counts only while its new name is absent. The pairs are independent: in the
    // third row only the prompt is known, and sync stays off.
    const struct
    {
        const char *document;
        bool syncEnabled;
        bool seenPrompt;
    } cases[] = {
        {R"({})", false, false},
        {R"({"iCloudSyncEnabled": true, "hasSeenICloudPrompt": true})", true, true},
        {R"({"hasSeenICloudPrompt": true})", false, true},
        {R"({"cloudSyncEnabled": true, "hasSeenSyncPrompt": true})", true, true},
        // A new name beats the old one, even when it says less.
        {R"({"iCloudSyncEnabled": true, "cloudSyncEnabled": false,
             "hasSeenICloudPrompt": true, "hasSeenSyncPrompt": false})", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        const auto read = readDocument(QByteArray(c.document));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->cloudSyncEnabled, c.syncEnabled);
        EXPECT_EQ(read->hasSeenSyncPrompt, c.seenPrompt);
        const QJsonObject rewritten = written(*read);
        EXPECT_EQ(rewritten.value(u"cloudSyncEnabled"_s), QJsonValue(c.syncEnabled));
        EXPECT_EQ(rewritten.value(u"hasSeenSyncPrompt"_s), QJsonValue(c.seenPrompt));
        // The old names must not pass through like the unknown members of a newer file, or both
        // names would sit side by side in it.
        EXPECT_FALSE(rewritten.contains(u"iCloudSyncEnabled"_s));
        EXPECT_FALSE(rewritten.contains(u"hasSeenICloudPrompt"_s));
    }
}
