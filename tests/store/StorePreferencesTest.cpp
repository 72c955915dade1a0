/*
 * Checks how the store loads, repairs, restores and saves preferences, using real files in a data
 * folder and a clock the tests move by hand. A test plants preferences.json, and where needed
 * notes.json or backups, before startStore, because loading happens there, and then compares the
 * store's values with the bytes on disk. A test that launches more than once resets the store
 * before it empties the folder. Ordinary changes wait for the save delay, so their file is read
 * after the scheduler has advanced.
 */
#include "StoreFixture.h"

namespace {

using StorePreferencesTest = StoreFixture;

const QString preferencesFile = QStringLiteral("preferences.json");

QByteArray preferencesBytes(const AppPreferences &preferences)
{
    return serializeJson(Json<AppPreferences>::write(preferences));
}

TEST_F(StorePreferencesTest, AFirstLaunchPlacesTheSpringByStageManager)
{
    // Emptying the folder makes each pass a first launch; a file left over could supply the corner
    // instead. The chosen corner stays in memory, with no save armed and no file made.
    for (const bool active : {false, true}) {
        QDir(dataFolder()).removeRecursively();
        stageManagerActive = active;
        startStore();
        EXPECT_EQ(store->preferences().fanBubbleCorner,
                  active ? FanBubbleCorner::BottomRight : FanBubbleCorner::BottomLeft);
        EXPECT_FALSE(store->isPreferencesSaveArmed());
        EXPECT_FALSE(QFile::exists(path(preferencesFile)));
        store.reset();
    }
}

TEST_F(StorePreferencesTest, LoadTimeLimitsAreWrittenBackOnlyWhenTheyChangeSomething)
{
    AppPreferences clean;
    const QByteArray cleanBytes = preferencesBytes(clean);
    // The replacements match compact JSON holding the defaults 305 and 455; if a default changed,
    // replace would find nothing and the case would load clean bytes. A width of 1000 comes back
    // as 600 and a height of 10 as 52, with the other side untouched.
    const struct
    {
        const char *name;
        QByteArray bytes;
        double width;
        double height;
        double textOpacity;
        bool rewritten;
    } cases[] = {
        {"in range", cleanBytes, 305, 455, 1.0, false},
        {"too wide", preferencesBytes(clean).replace("\"defaultWidth\":305", "\"defaultWidth\":1000"), 600, 455,
         1.0, true},
        {"too low", preferencesBytes(clean).replace("\"defaultHeight\":455", "\"defaultHeight\":10"),
         305, 52, 1.0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataFolder()).removeRecursively();
        writeFile(preferencesFile, c.bytes);
        startStore();
        EXPECT_EQ(store->preferences().defaultWidth, c.width);
        EXPECT_EQ(store->preferences().defaultHeight, c.height);
        EXPECT_EQ(store->preferences().defaultTextOpacity, c.textOpacity);
        // The clock has not moved since the launch, so a write left to the save delay would not be
        // seen here.
        EXPECT_EQ(fileBytes(preferencesFile) != c.bytes, c.rewritten);
        store.reset();
    }
}

TEST_F(StorePreferencesTest, AnUnreadableFileIsQuarantinedAndTheNewestBackupRestored)
{
    AppPreferences older;
    older.defaultFontSize = 30;
    AppPreferences newest;
    newest.defaultFontSize = 40;
    // This copy's file name sorts after the prefs-2023 names, because 'p' follows the digits.
    // Picking the last name in plain order would restore 11.
    AppPreferences staleFolderDeletionCopy;
    staleFolderDeletionCopy.defaultFontSize = 11;
    writeFile("Backups/prefs-20230101-000000.json", preferencesBytes(older));
    writeFile("Backups/prefs-precloud-folderdelete-20230102-000000.json",
              preferencesBytes(staleFolderDeletionCopy));
    writeFile("Backups/prefs-20230105-000000.json", preferencesBytes(newest));
    // The latest dated backup does not parse: 300 arrays are opened and none closed. The restore
    // has to step back past it to the one with font size 40.
    writeFile("Backups/prefs-20230106-000000.json", QByteArray(300, '['));
    writeFile(preferencesFile, "not json");

    startStore();
    EXPECT_EQ(store->preferences().defaultFontSize, 40);
    EXPECT_EQ(QDir(dataFolder()).entryList({"preferences.json.corrupt-*"}).size(), 1);
    EXPECT_EQ(JsonResult<AppPreferences>(Json<AppPreferences>::read(
                  *parseJsonDocument(fileBytes(preferencesFile))))
                  ->defaultFontSize,
              40);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, "Mirvo recovered your preferences");
    EXPECT_TRUE(alerts.first().informativeText.contains(path("Backups/prefs-20230105-000000.json")));
    EXPECT_TRUE(alerts.first().informativeText.contains("preferences.json.corrupt-"));
    EXPECT_TRUE(store->attachmentOwnershipIsUncertain());
}

TEST_F(StorePreferencesTest, AnUnreadableFileWithoutBackupsStartsFromDefaults)
{
    writeFile(preferencesFile, "not json");
    startStore();
    EXPECT_EQ(store->preferences(), AppPreferences());
    EXPECT_EQ(alertMessages(), QStringList{"Mirvo reset your preferences"});
    EXPECT_FALSE(QFile::exists(path(preferencesFile)));
}

TEST_F(StorePreferencesTest, DeadNoteIdentifiersArePrunedOnlyWhenTheNotesWereRead)
{
    const NoteRecord live = note("live");
    AppPreferences preferences;
    const QUuid dead = Identifier::make();
    preferences.notesWithVisibleTitles = {live.id, dead};
    preferences.closeButtonXStyleByNote.insert("not a uuid", CloseButtonXStyle::Heart);
    writeFile(preferencesFile, preferencesBytes(preferences));

    // With unreadable notes the store cannot tell a dead identifier from a live one, so both stay.
    // Pruning here would drop the live note's setting as well.
    writeFile("notes.json", "damaged");
    startStore();
    EXPECT_EQ(store->preferences().notesWithVisibleTitles, (QList<QUuid>{live.id, dead}));
    store.reset();

    // The same preferences now meet a readable notes file: the dead identifier goes, the key that
    // is no UUID goes with it, and the removal arms a save.
    QDir(dataFolder()).removeRecursively();
    writeFile(preferencesFile, preferencesBytes(preferences));
    writeNotesFile("notes.json", {live});
    startStore();
    EXPECT_EQ(store->preferences().notesWithVisibleTitles, QList<QUuid>{live.id});
    EXPECT_TRUE(store->preferences().closeButtonXStyleByNote.isEmpty());
    EXPECT_TRUE(store->isPreferencesSaveArmed());
}

TEST_F(StorePreferencesTest, AFileWithoutTheClickerHapticsKeyLearnsItFromTheClickers)
{
    // With the key left in, the store would have a stored value and nothing to derive. One clicker
    // with haptics off yields false; a note without clickers yields true.
    QJsonObject withoutKey = Json<AppPreferences>::write(AppPreferences()).toObject();
    withoutKey.remove("clickerHapticsEnabled");
    NoteRecord silent = note("clicks");
    FloatingClicker clicker;
    clicker.id = Identifier::make();
    clicker.hapticsEnabled = false;
    silent.floatingClickers = {clicker};
    for (const bool withSilentClicker : {false, true}) {
        SCOPED_TRACE(withSilentClicker);
        QDir(dataFolder()).removeRecursively();
        writeFile(preferencesFile, serializeJson(withoutKey));
        writeNotesFile("notes.json", withSilentClicker ? QList<NoteRecord>{silent}
                                                       : QList<NoteRecord>{note("plain")});
        startStore();
        EXPECT_EQ(store->preferences().clickerHapticsEnabled, !withSilentClicker);
        // Either way the file gains the key after the save delay.
        scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
        EXPECT_TRUE(parseJsonDocument(fileBytes(preferencesFile))
                        ->toObject()
                        .value("clickerHapticsEnabled")
                        .isBool());
        store.reset();
    }
}

TEST_F(StorePreferencesTest, ASynchronisedChangeStampsThePreferencesAndOthersOnlySave)
{
    startStore();
    const Date before = store->preferences().preferencesModifiedAt;
    // Moving the clock lets a fresh stamp be told from the one held before. Switching dark mode
    // arms a save but leaves the stamp alone; changing the font size moves it to launchTime + 5.
    scheduler.manualClock().setWallTime(Date(launchTime + 5));
    AppPreferences preferences = store->preferences();
    preferences.isDarkMode = !preferences.isDarkMode;
    store->setPreferences(preferences);
    EXPECT_EQ(store->preferences().preferencesModifiedAt, before);
    EXPECT_FALSE(store->syncBookkeeping().dirtyPreferences);
    EXPECT_TRUE(store->isPreferencesSaveArmed());

    preferences = store->preferences();
    preferences.defaultFontSize = 33;
    store->setPreferences(preferences);
    EXPECT_EQ(store->preferences().preferencesModifiedAt, Date(launchTime + 5));

    scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
    const auto saved = Json<AppPreferences>::read(*parseJsonDocument(fileBytes(preferencesFile)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, store->preferences());
}

} // namespace
