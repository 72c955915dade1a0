/*
 * Checks that a design reset returns font size and title alignment to their defaults while the
 * chosen colour and the hidden themes stay.
 */
#include "model/preferences/NoteDesignReset.h"

#include "model/preferences/AppPreferences.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NoteDesignResetTest, RestoresTheDesignFieldsAndKeepsTheColours)
{
    AppPreferences preferences;
    EXPECT_FALSE(NoteDesignReset::hasChanges(preferences, false));
    // The flag alone reports a change, even with preferences at their defaults.
    EXPECT_TRUE(NoteDesignReset::hasChanges(preferences, true)) << "the sample text counts";

    preferences.defaultFontSize = 28;
    preferences.defaultTitleAlignment = TitleAlignment::Left;
    preferences.defaultColor = StickyColor::Pink;
    preferences.hiddenThemes = {QStringLiteral("nord")};
    EXPECT_TRUE(NoteDesignReset::hasChanges(preferences, false));

    const AppPreferences reset = NoteDesignReset::reset(preferences);
    // Pink and the hidden theme are still set here, so this also shows that neither of them counts
    // as a change.
    EXPECT_FALSE(NoteDesignReset::hasChanges(reset, false));
    EXPECT_EQ(reset.defaultFontSize, AppPreferences().defaultFontSize);
    EXPECT_EQ(reset.defaultTitleAlignment, AppPreferences().defaultTitleAlignment);
    EXPECT_EQ(reset.defaultColor, StickyColor::Pink);
    EXPECT_EQ(reset.hiddenThemes, preferences.hiddenThemes);

    // Starting again from the defaults leaves the NaN as the only difference.
    preferences = AppPreferences();
    preferences.defaultOpacity = std::nan("");
    EXPECT_TRUE(NoteDesignReset::hasChanges(preferences, false)) << "a NaN is a change";
}
