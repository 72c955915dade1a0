/*
 * Covers what a running store does with a preferences record fetched from the cloud. The local
 * file is written before the store starts, so each test sets a fetched record against a known
 * local date of 500000000; that comparison decides whether shared fields are taken over and
 * whether a save is armed.
 */
#include "StoreFixture.h"

namespace {

class FetchedPreferencesTest : public StoreFixture
{
protected:
    FetchedPreferencesTest()
    {
        AppPreferences local;
        local.defaultColor = StickyColor::Blue;
        local.preferencesModifiedAt = Date(500000000);
        writeFile(QStringLiteral("preferences.json"),
                  serializeJson(Json<AppPreferences>::write(local)));
        startStore();
    }
    // Another machine's record: new shared defaults and shortcuts of its own.
    static AppPreferences remote(Date modifiedAt)
    {
        AppPreferences other;
        other.defaultColor = StickyColor::Green;
        other.newNoteLocalShortcut = {3, CapturedShortcut::commandBit, QStringLiteral("f")};
        other.preferencesModifiedAt = modifiedAt;
        return other;
    }
};

TEST_F(FetchedPreferencesTest, PreferencesOfTheSameDateChangeNothing)
{
    const AppPreferences before = store->preferences();
    // Both dates are 500000000, and a tie keeps the local values even though the colour and
    // shortcut differ.
    store->applyFetchedPreferences(remote(Date(500000000)));
    EXPECT_EQ(store->preferences(), before);
    EXPECT_FALSE(store->isPreferencesSaveArmed());
}

TEST_F(FetchedPreferencesTest, NewerPreferencesBringOnlyTheSharedFieldsAndAreNotSentBack)
{
    const CapturedShortcut localShortcut = store->preferences().newNoteLocalShortcut;

    store->applyFetchedPreferences(remote(Date(500000100)));

    EXPECT_EQ(store->preferences().defaultColor, StickyColor::Green);
    EXPECT_EQ(store->preferences().newNoteLocalShortcut, localShortcut);
    EXPECT_EQ(store->preferences().preferencesModifiedAt, Date(500000100));
    // Marking adopted values dirty would upload them straight back, yet they still have to reach
    // the disk.
    EXPECT_FALSE(store->syncBookkeeping().dirtyPreferences);
    EXPECT_TRUE(store->isPreferencesSaveArmed());
}

} // namespace
