/*
 * Checks the one cloud record that carries the shared preferences. Preferences are turned into a
 * record and read back, then records with missing or mistyped values are read to see the fallback
 * for each. Reading is lenient about single settings but strict about the record as a whole: type,
 * name and modification date must all be right, or nothing is returned.
 */
#include "model/preferences/AppPreferences.h"
#include "sync/PreferencesCloudRecord.h"

#include <gtest/gtest.h>

namespace {

// The least that read accepts: the right type, the fixed record name and a real date. The tests
// add bad values to it or break one of the three.
CloudRecord datedRecord()
{
    CloudRecord record;
    record.recordType = u"AppPreferences"_qs;
    record.recordName = u"shared-preferences"_qs;
    record.set(u"preferencesModifiedAt"_qs, Date(700000000));
    return record;
}

TEST(PreferencesCloudRecord, TheSyncedFieldsAndTheDateComeBackUnchanged)
{
    // Colour, opacity, list style and archiving differ from the reader's fallbacks, so a field
    // lost on the way would show up as a changed value.
    AppPreferences preferences;
    preferences.defaultColor = StickyColor::Pink;
    preferences.defaultOpacity = 0.7;
    preferences.isDefaultTextOpacityLinked = true;
    preferences.defaultFontStyle = NoteFontStyle::Serif;
    preferences.defaultFontChoice = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    preferences.defaultListStyle = DefaultListStyle::Bullet;
    preferences.autoArchiveOnDelete = false;
    preferences.customDefaultColorHex = u"A1B2C3"_qs;
    preferences.preferencesModifiedAt = Date(712345678.25);
    const CloudRecord record = PreferencesCloudRecord::make(preferences);
    // There are 21 synced keys for this record type; the two unset colours get no field, which
    // leaves 19.
    EXPECT_EQ(record.fields.size(), 19); // two optional colours hold nothing
    EXPECT_FALSE(record.has(u"lastCustomDefaultColorHex"_qs));
    const std::optional<AppPreferences> read = PreferencesCloudRecord::read(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->defaultColor, StickyColor::Pink);
    EXPECT_EQ(read->defaultOpacity, 0.7);
    EXPECT_TRUE(read->isDefaultTextOpacityLinked);
    EXPECT_EQ(read->defaultFontChoice, preferences.defaultFontChoice);
    EXPECT_EQ(read->defaultListStyle, DefaultListStyle::Bullet);
    EXPECT_FALSE(read->autoArchiveOnDelete);
    EXPECT_EQ(read->customDefaultColorHex, u"A1B2C3");
    EXPECT_FALSE(read->lastCustomDefaultColorHex);
    EXPECT_EQ(read->preferencesModifiedAt, Date(712345678.25));
}

TEST(PreferencesCloudRecord, MissingAndMistypedValuesTakeTheReadersFallbacks)
{
    CloudRecord record = datedRecord();
    record.set(u"defaultColor"_qs, u"mauve"_qs);
    record.set(u"defaultListStyle"_qs, u"Checklist"_qs);
    // A number is accepted as a flag, so 1.0 reads as true. The text "1" below is not, and that
    // setting falls back to false.
    record.set(u"hasCustomDefaultOpacity"_qs, 1.0);
    record.set(u"hasCustomDefaultTextOpacity"_qs, u"1"_qs);
    record.set(u"defaultFontStyle"_qs, u"serif"_qs);
    // The font choice cannot be parsed, so it is derived from the font style beside it: "serif"
    // gives "preset:serif".
    record.set(u"defaultFontChoice"_qs, QByteArrayLiteral("not json"));
    const std::optional<AppPreferences> read = PreferencesCloudRecord::read(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->defaultColor, StickyColor::Yellow);
    EXPECT_EQ(read->defaultListStyle, DefaultListStyle::None);
    EXPECT_TRUE(read->hasCustomDefaultOpacity);
    EXPECT_FALSE(read->hasCustomDefaultTextOpacity);
    EXPECT_EQ(read->defaultOpacity, 0.9);
    EXPECT_TRUE(read->isDefaultTextOpacityLinked);
    EXPECT_TRUE(read->autoArchiveOnDelete);
    EXPECT_EQ(read->defaultFontChoice.id, u"preset:serif");

    // With only the date present, every setting checked below comes from the reader's own
    // defaults.
    const std::optional<AppPreferences> bare = PreferencesCloudRecord::read(datedRecord());
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->defaultTextOpacity, 0.9);
    EXPECT_EQ(bare->defaultWidth, 305);
    EXPECT_EQ(bare->defaultHeight, 455);
    EXPECT_EQ(bare->defaultFontSize, 20);
    EXPECT_TRUE(bare->isDefaultTextOpacityLinked);
    // One combined check: it fails if a single one of the four flags is true.
    EXPECT_FALSE(bare->defaultHideHeader || bare->defaultBold || bare->defaultItalic ||
                 bare->defaultUnderline);
    EXPECT_FALSE(bare->customDefaultTextColorHex);
}

TEST(PreferencesCloudRecord, OnlyTheDatedPreferencesRecordReads)
{
    // Each of the three records breaks just one condition, so none can be refused for another's
    // reason.
    CloudRecord otherType = datedRecord();
    otherType.recordType = u"NoteRecord"_qs;
    CloudRecord otherName = datedRecord();
    otherName.recordName = u"preferences"_qs;
    CloudRecord textDate = datedRecord();
    // A date written as text counts as missing, although it looks like one.
    textDate.set(u"preferencesModifiedAt"_qs, u"2024-01-01"_qs);
    for (const CloudRecord &record : {otherType, otherName, textDate})
        EXPECT_FALSE(PreferencesCloudRecord::read(record)) << record.recordName.toStdString();
}

} // namespace
