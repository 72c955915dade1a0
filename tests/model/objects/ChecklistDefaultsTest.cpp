/*
 * Checks the stored settings that new checklists start from: how they read when absent or of the
 * wrong type, and how save() writes them from one checklist. Each test has its own in-memory
 * store, so nothing carries over between them. Reading goes through typed getters, while the keys
 * are also used directly to plant bad values and to look at what was stored.
 */
#include "model/objects/ChecklistDefaults.h"
#include "model/objects/FloatingChecklist.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <gtest/gtest.h>

TEST(ChecklistDefaultsTest, AbsentOrMistypedValuesReadAsTheFirstChecklists)
{
    MemoryUserDefaults defaults;
    // With nothing stored, the three switches are on, the style is checkmark, the colour follows
    // the note and there is no custom colour.
    EXPECT_TRUE(ChecklistDefaults::showsBackground(defaults));
    EXPECT_TRUE(ChecklistDefaults::moveCompletedItems(defaults));
    EXPECT_TRUE(ChecklistDefaults::completionWave(defaults));
    EXPECT_EQ(ChecklistDefaults::completionStyle(defaults), ChecklistCompletionStyle::checkmark);
    EXPECT_EQ(ChecklistDefaults::colorTheme(defaults), FloatingObjectColorTheme::followNote);
    EXPECT_EQ(ChecklistDefaults::customColorHex(defaults), std::nullopt);

    // Neither a string nor a number is converted: 0 does not turn the wave off. Names that match
    // no style or theme fall back to the same defaults as absent keys.
    defaults.setValue(ChecklistDefaults::showsBackgroundKey, QStringLiteral("no"));
    defaults.setValue(ChecklistDefaults::completionWaveKey, 0);
    defaults.setValue(ChecklistDefaults::completionStyleKey, QStringLiteral("XMark"));
    defaults.setValue(ChecklistDefaults::colorThemeKey, QStringLiteral("purple"));
    EXPECT_TRUE(ChecklistDefaults::showsBackground(defaults)) << "a string is no Boolean";
    EXPECT_TRUE(ChecklistDefaults::completionWave(defaults)) << "a number is no Boolean";
    EXPECT_EQ(ChecklistDefaults::completionStyle(defaults), ChecklistCompletionStyle::checkmark);
    EXPECT_EQ(ChecklistDefaults::colorTheme(defaults), FloatingObjectColorTheme::followNote);
}

TEST(ChecklistDefaultsTest, SavingWritesTheSixKeysFromOneChecklist)
{
    MemoryUserDefaults defaults;
    FloatingChecklist checklist;
    // Every value differs from its default, so a key that save() left out would read as the
    // default and fail below.
    checklist.showsBackground = false;
    checklist.moveCompletedItemsToBottom = false;
    checklist.completionWaveEnabled = false;
    checklist.completionStyle = ChecklistCompletionStyle::filledBox;
    checklist.colorTheme = FloatingObjectColorTheme::violet;
    checklist.customColorHex = QStringLiteral("1E90FF");
    ChecklistDefaults::save(checklist, defaults);

    EXPECT_FALSE(ChecklistDefaults::showsBackground(defaults));
    EXPECT_FALSE(ChecklistDefaults::moveCompletedItems(defaults));
    EXPECT_FALSE(ChecklistDefaults::completionWave(defaults));
    // Reads the raw strings as well, since the getters alone would not show under which names the
    // choices are stored.
    EXPECT_EQ(defaults.value<QString>(ChecklistDefaults::completionStyleKey), "filledBox");
    EXPECT_EQ(defaults.value<QString>(ChecklistDefaults::colorThemeKey), "violet");
    EXPECT_EQ(ChecklistDefaults::completionStyle(defaults), ChecklistCompletionStyle::filledBox);
    EXPECT_EQ(ChecklistDefaults::colorTheme(defaults), FloatingObjectColorTheme::violet);
    EXPECT_EQ(ChecklistDefaults::customColorHex(defaults), QStringLiteral("1E90FF"));

    // Saving without a custom colour has to remove the key. Otherwise the colour from the first
    // save would stay and apply to later checklists.
    checklist.customColorHex.reset();
    ChecklistDefaults::save(checklist, defaults);
    EXPECT_FALSE(defaults.contains(ChecklistDefaults::customColorHexKey));
}
