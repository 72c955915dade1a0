/*
 * Launches a note store over a data folder that the test has prepared, then checks the notes it
 * holds, the alerts it raised and the bytes it left behind. Files go in before startStore(),
 * because that is the call that reads them, repairs them or falls back to the recovery copy or a
 * backup. The fixture supplies the shared state: the folder, the alert list, the scheduler and the
 * notesPrefetch pointer, which must also be set before the launch. Tests that launch more than
 * once reset the store in between, and those that expect no write flush first so that a delayed
 * save cannot hide.
 */
#include "StoreFixture.h"
#include "store/cloud/LocalStoreReplacement.h"
#include "store/files/NotesFilePrefetch.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using StoreLoadingTest = StoreFixture;

const QString notesFile = QStringLiteral("notes.json");

// Starts with no files at all, so an empty store here is the normal case and raises no alert,
// unlike a folder whose files cannot be read.
TEST_F(StoreLoadingTest, AFirstLaunchStartsEmptyWritesNothingAndMarksTheReplacement)
{
    NoteStore &store = startStore();
    EXPECT_TRUE(store.notes().isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
    // Forces out any save the launch may have armed. Without it the missing files below could just
    // mean that a save was still waiting.
    store.flushPendingSaves();
    EXPECT_FALSE(QFile::exists(path(notesFile)));
    EXPECT_FALSE(QFile::exists(path("preferences.json")));
    // The fallback passed here is false, so a key that was never written fails the check and only
    // a stored true passes.
    EXPECT_TRUE(defaults.value<bool>(LocalStoreReplacement::pendingKey, false));
}

TEST_F(StoreLoadingTest, ADataFolderThatCannotBeMadeSuspendsSavesAndSaysSo)
{
    // A file where the data folder belongs stops even a root test run.
    QFile blocker(dataFolder());
    // Opening for writing is what creates the file; closed at once, it stays behind as an empty
    // file at the folder's own path.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    NoteStore &store = startStore();
    EXPECT_TRUE(store.isDataFolderUnavailable());
    EXPECT_TRUE(store.savesSuspended());
    EXPECT_EQ(alertMessages(), QStringList{"Mirvo can't open its data folder"});
    // Nothing may be added that could not be kept.
    const NoteRecord refused = store.createNote(Rect(0, 0, 300, 300));
    // createNote() hands back a record even when it refuses, so a refusal shows only by looking
    // the identifier up in the store.
    EXPECT_FALSE(store.noteByID(refused.id));
    // With the note refused there is nothing left unsaved, so the flush reports success although
    // saves are suspended.
    EXPECT_TRUE(store.flushPendingSaves());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Mirvo"});
}

TEST_F(StoreLoadingTest, ANewerFormatIsReadOnlyAndLeavesBothFilesUntouched)
{
    // Version 4 is treated as newer, while other tests here load version 2. The notes list is
    // valid and empty, so it is the version number alone that makes the store read-only.
    const QByteArray notesBytes = R"({"formatVersion":4,"notes":[]})";
    // A preferences file the load-time limits would otherwise rewrite at once.
    const QByteArray preferencesBytes = R"({"defaultWidth":1000,"futureKey":"kept"})";
    writeFile(notesFile, notesBytes);
    writeFile("preferences.json", preferencesBytes);

    NoteStore &store = startStore();
    EXPECT_TRUE(store.isReadOnlyForNewerFormat());
    EXPECT_TRUE(store.notes().isEmpty());
    EXPECT_EQ(alertMessages(), QStringList{"Your notes were saved by a newer version of Mirvo"});

    const NoteRecord refused = store.createNote(Rect(0, 0, 300, 300));
    store.createNote(Rect(0, 0, 300, 300));
    // Lets queued events run before the alerts are counted, so a refusal alert that is shown late
    // is not missed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(store.noteByID(refused.id));
    EXPECT_TRUE(store.notes().isEmpty());
    // One refusal alert while it is up; another after it was closed.
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts.at(1).message, "Mirvo can't create notes right now");
    // Answers the refusal alert, which closes it. Only then may the next refused note raise a new
    // one, making three: the launch alert and two refusals.
    alerts.at(1).finished(0);
    store.createNote(Rect(0, 0, 300, 300));
    QCoreApplication::processEvents();
    EXPECT_EQ(alerts.size(), 3);

    AppPreferences preferences = store.preferences();
    // Toggling guarantees a value that differs from the loaded one, so the store has a real change
    // it must hold back from the file.
    preferences.isDarkMode = !preferences.isDarkMode;
    store.setPreferences(preferences);
    // Three chances to write follow: a second for delayed saves, an explicit flush and the end of
    // the store. Both files must come through all of them byte for byte.
    scheduler.advanceSeconds(1);
    store.flushPendingSaves();
    // The local reference hides the fixture's member of the same name, hence this->. After the
    // reset the reference dangles and must not be used.
    this->store.reset();
    EXPECT_EQ(fileBytes(notesFile), notesBytes);
    EXPECT_EQ(fileBytes("preferences.json"), preferencesBytes);
}

// Follows the whole recovery path: the bad file is moved aside, the recovery copy is loaded, and
// its notes are written back as the new primary file.
TEST_F(StoreLoadingTest, AnUnreadablePrimaryIsQuarantinedAndTheRecoveryCopyRestored)
{
    const QList<NoteRecord> saved{note("first"), note("second")};
    writeFile(notesFile, "not json");
    writeNotesFile("notes.recovery.json", saved);

    NoteStore &store = startStore();
    // The quarantine name ends in the launch time in whole seconds; the cast to qint64 drops any
    // fraction. The fixture's fixed launch time makes the name predictable.
    const QString quarantined =
        path("notes.json.corrupt-") + QString::number(qint64(Date(launchTime).unixSeconds()));
    // The text "not json" is 8 bytes long, so this size shows that the damaged content was kept
    // and not an empty file put in its place.
    EXPECT_EQ(QFile(quarantined).size(), 8);
    EXPECT_EQ(store.notes(), saved);
    EXPECT_EQ(notesOnDisk(), saved);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, "Mirvo recovered your notes from a backup");
    // The alert must end with the full path on a line of its own, so the user can find the file
    // that was moved aside.
    EXPECT_TRUE(alerts.first().informativeText.endsWith(u'\n' + quarantined));
    EXPECT_TRUE(store.attachmentOwnershipIsUncertain());
}

TEST_F(StoreLoadingTest, ANotesFileReadAheadLoadsAsTheFileItself)
{
    const QList<NoteRecord> saved{note("first"), note("second")};
    writeNotesFile(notesFile, saved);
    // waitForRead() is not called, so the launch may meet a read that is still running and must
    // give the same notes either way.
    NotesFilePrefetch prefetch(dataFolder());
    notesPrefetch = &prefetch;
    EXPECT_EQ(startStore().notes(), saved);
    EXPECT_TRUE(alerts.isEmpty());
}

// The read-ahead holds bytes that do not parse. They must lead to the same quarantine, recovery
// and alert as a damaged file read directly, with exactly one file moved aside.
TEST_F(StoreLoadingTest, ADamagedNotesFileReadAheadStillGetsItsRecovery)
{
    const QList<NoteRecord> saved{note("recovered")};
    writeFile(notesFile, "not json");
    writeNotesFile("notes.recovery.json", saved);
    NotesFilePrefetch prefetch(dataFolder());
    notesPrefetch = &prefetch;
    NoteStore &store = startStore();
    EXPECT_EQ(store.notes(), saved);
    EXPECT_EQ(QDir(dataFolder()).entryList({"notes.json.corrupt-*"}).size(), 1);
    EXPECT_EQ(alertMessages(), QStringList{"Mirvo recovered your notes from a backup"});
}

TEST_F(StoreLoadingTest, ANotesFileChangedSinceItWasReadAheadIsReadAgain)
{
    // Replaced as a save replaces it, written in place by another program, or first made.
    const QList<NoteRecord> later{note("later")};
    // Runs the same check for two ways of changing the file: through the fixture's writer, and by
    // truncating and rewriting the existing file. The case of a file first made after the read
    // follows the loop.
    for (const auto &change : std::initializer_list<std::function<void()>>{
             [&] { writeNotesFile(notesFile, later); },
             [&] {
                 QFile file(path(notesFile));
                 // A failed ASSERT_TRUE returns from this lambda alone, not from the test, and
                 // needs the lambda to return void.
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                 // The bytes are sure to be on disk only once the QFile is destroyed at the end of
                 // the lambda, which is before the store starts.
                 file.write(*NotesFile::encode(later, crypto));
             },
         }) {
        writeNotesFile(notesFile, {note("earlier")});
        NotesFilePrefetch prefetch(dataFolder());
        // Makes sure the old content has been read before the change. Without the wait the read
        // could pick up the new file and the test would pass without proving anything.
        prefetch.waitForRead();
        change();
        notesPrefetch = &prefetch;
        EXPECT_EQ(startStore().notes(), later);
        // Ends the store before the prefetch of this round goes out of scope and before the next
        // round writes the file again.
        store.reset();
    }
    // With the file gone, the next prefetch finds nothing. That result must not be taken for an
    // empty store once the file has been made.
    QFile::remove(path(notesFile));
    NotesFilePrefetch missing(dataFolder());
    missing.waitForRead();
    writeNotesFile(notesFile, later);
    // Until this assignment the pointer still holds the address of the last round's prefetch,
    // which is already destroyed, so it must be set before the next launch.
    notesPrefetch = &missing;
    EXPECT_EQ(startStore().notes(), later);
}

TEST_F(StoreLoadingTest, AStoreOfAnotherFolderReadsItsOwnNotesFile)
{
    const QTemporaryDir other;
    QDir().mkpath(other.filePath("Mirvo"));
    ASSERT_TRUE(StoreFiles::writeFileAtomically(other.filePath("Mirvo/notes.json"),
                                                *NotesFile::encode({note("other")}, crypto)));
    const QList<NoteRecord> own{note("own")};
    writeNotesFile(notesFile, own);
    // Both folders hold a valid notes file, so nothing fails to parse. The store must notice that
    // this read belongs to another folder, or it would load "other" in place of "own".
    NotesFilePrefetch prefetch(other.filePath("Mirvo"));
    notesPrefetch = &prefetch;
    EXPECT_EQ(startStore().notes(), own);
}

// Walks the last step of the fallback: primary and recovery copy both fail, so the backups are
// tried from the newest back until one can be read.
TEST_F(StoreLoadingTest, BothFilesUnreadableFallBackToTheNewestReadableBackup)
{
    const QList<NoteRecord> older{note("older")};
    const QList<NoteRecord> newer{note("newer")};
    writeNotesFile("Backups/notes-20230101-000000.json", older);
    writeNotesFile("Backups/notes-20230102-000000.json", newer);
    // The newest backup by name is 300 opening braces and does not parse, so the one dated
    // 20230102 must win over both this one and the older 20230101.
    writeFile("Backups/notes-20230103-000000.json", QByteArray(300, '{'));
    writeFile(notesFile, "[1,2");
    // This is valid JSON but carries neither a version nor notes, so it counts as unreadable and
    // is quarantined just like the cut-off primary file.
    writeFile("notes.recovery.json", "{}");

    NoteStore &store = startStore();
    EXPECT_EQ(store.notes(), newer);
    EXPECT_EQ(notesOnDisk(), newer);
    EXPECT_EQ(QDir(dataFolder()).entryList({"notes.recovery.json.corrupt-*"}).size(), 1);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().informativeText.contains("restored from a backup saved on"));
}

TEST_F(StoreLoadingTest, NothingReadableStartsEmptyAndWritesNoNotesFile)
{
    writeFile(notesFile, "not json");
    NoteStore &store = startStore();
    EXPECT_TRUE(store.notes().isEmpty());
    EXPECT_EQ(alertMessages(), QStringList{"Mirvo couldn't read your notes"});
    store.flushPendingSaves();
    // The damaged file was moved aside and no empty one took its place, so a later launch cannot
    // mistake the loss for a store that was saved empty.
    EXPECT_FALSE(QFile::exists(path(notesFile)));
}

TEST_F(StoreLoadingTest, TheFileFormsThatLoad)
{
    const NoteRecord kept = note("kept");
    const auto array = [&] {
        QJsonArray records;
        records.append(*kept.toJson(crypto));
        return serializeJson(records);
    }();
    // A bare array loads without a version, but an object must state one. A single record that
    // fails makes the whole file unreadable; the others are not loaded without it.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"version 2",
         R"({"formatVersion":2,"notes":[)" + serializeJson(*kept.toJson(crypto)) + "]}", true},
        {"bare array", array, true},
        {"object without a version", R"({"notes":[]})", false},
        {"a record that fails", R"({"formatVersion":3,"notes":[{"fontChoice":5}]})", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the files quarantined by the case before, so that the count of exactly one below
        // belongs to this case.
        QDir(dataFolder()).removeRecursively();
        alerts.clear();
        writeFile(notesFile, c.bytes);
        NoteStore &store = startStore();
        if (c.loads) {
            EXPECT_EQ(store.notes(), QList<NoteRecord>{kept});
            EXPECT_TRUE(alerts.isEmpty());
            // Nothing needed repair, so the file keeps its form.
            EXPECT_EQ(fileBytes(notesFile), c.bytes);
        } else {
            EXPECT_TRUE(store.notes().isEmpty());
            EXPECT_EQ(QDir(dataFolder()).entryList({"notes.json.corrupt-*"}).size(), 1);
        }
        store.flushPendingSaves();
        this->store.reset();
    }
}

// Records written by hand, each read as worked out from the reading rules: members in any
// order, names that differ only in case, duplicates (the last one counts), values of the wrong
// type (the fallback, or the legacy member) and members no version reads (kept as they were).
TEST_F(StoreLoadingTest, HandWrittenRecordsReadMemberByMember)
{
    // The same two identifiers appear as text in the records below, so the checks can compare
    // parsed values. Identifier::parse returns an optional, hence the dereference.
    const QUuid id = *Identifier::parse(u"00000000-0000-4000-8000-000000000001"_s);
    const QUuid folder = *Identifier::parse(u"00000000-0000-4000-8000-000000000002"_s);
    const struct
    {
        const char *name;
        QByteArray record;
        std::function<void(const NoteRecord &)> check;
    } cases[] = {
        {"members out of order",
         R"({"text":"body","frame":[[10,20],[300,400]],"isOpen":false,"color":"blue",)"
         R"("id":"00000000-0000-4000-8000-000000000001","title":"T","fontSize":12})",
         [&](const NoteRecord &note) {
             EXPECT_EQ(note.id, id);
             EXPECT_EQ(note.title, u"T"_s);
             EXPECT_EQ(note.text, u"body"_s);
             EXPECT_EQ(note.frame, Rect(10, 20, 300, 400));
             EXPECT_FALSE(note.isOpen);
             EXPECT_EQ(note.color, StickyColor::Blue);
             EXPECT_EQ(note.fontSize, 12);
             EXPECT_TRUE(note.unknownMembers.isEmpty());
         }},
        {"duplicates and names in another case",
         R"({"title":"first","Title":"other","title":"second","opacity":0.5,"opacity":"bad",)"
         R"("TEXT":"loud"})",
         [](const NoteRecord &note) {
             EXPECT_EQ(note.title, u"second"_s);
             // The last "opacity" is the text "bad". It replaces 0.5 before the type is looked at,
             // so the result is the fallback 0.9 and not the earlier valid number.
             EXPECT_EQ(note.opacity, 0.9);
             // Member names match by exact case: "TEXT" does not fill the text, and is kept among
             // the unknown members instead.
             EXPECT_EQ(note.text, QString());
             EXPECT_EQ(note.unknownMembers, QJsonObject({{"TEXT", "loud"}, {"Title", "other"}}));
         }},
        {"wrong types",
         R"({"title":5,"isOpen":"yes","fontSize":"big","frame":[1,2],"lastViewedAt":"now",)"
         R"("folderIDs":"none","folderID":"00000000-0000-4000-8000-000000000002",)"
         R"("reminders":{},"floatingImages":[5,"x"],"headingRuns":null,"customColorHex":null})",
         [&](const NoteRecord &note) {
             EXPECT_EQ(note.title, QString());
             EXPECT_TRUE(note.isOpen);
             EXPECT_EQ(note.fontSize, 18);
             // [1,2] is not a pair of points like [[10,20],[300,400]], so the frame as a whole
             // falls back to its default.
             EXPECT_EQ(note.frame, Rect(100, 100, 305, 455));
             // "folderIDs" has the wrong type, so the older single "folderID" is read and becomes
             // a set of one.
             EXPECT_EQ(note.folderIDs, QSet<QUuid>{folder});
             EXPECT_TRUE(note.reminders.isEmpty());
             EXPECT_TRUE(note.floatingImages.isEmpty());
             // Present though null: an empty list, not an absent one.
             EXPECT_EQ(note.headingRuns, QList<HeadingRun>());
             EXPECT_EQ(note.customColorHex, std::nullopt);
             // Members with a known name but a bad value are dropped, not kept as unknown, so they
             // cannot return in a later save.
             EXPECT_TRUE(note.unknownMembers.isEmpty());
         }},
        {"members no version reads",
         R"({"zNewer":{"x":[1,null]},"title":"kept","aOlder":true,"ünknown":"é",)"
         R"("isBodyUnsealed":true})",
         [](const NoteRecord &note) {
             EXPECT_EQ(note.title, u"kept"_s);
             // A file may not claim that a body is unsealed: the member is ignored, and it is not
             // listed among the unknown ones either.
             EXPECT_FALSE(note.isBodyUnsealed);
             EXPECT_EQ(note.unknownMembers,
                       QJsonObject({{"aOlder", true},
                                    {"zNewer", QJsonObject{{"x", QJsonArray{1, QJsonValue()}}}},
                                    {u"ünknown"_s, u"é"_s}}));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataFolder()).removeRecursively();
        writeFile(notesFile, R"({"formatVersion":2,"notes":[)" + c.record + "]}");
        NoteStore &store = startStore();
        EXPECT_TRUE(alerts.isEmpty());
        // Must stop the test on failure, because calling first() on an empty list is undefined.
        ASSERT_EQ(store.notes().size(), 1);
        c.check(store.notes().first());
        store.flushPendingSaves();
        this->store.reset();
    }
}

// Covers values out of range and repeated identifiers. Values are moved to the nearest limit:
// opacity 0.05 becomes 0.1, font size 70 becomes 50, and a 100 by 40 frame grows to 220 by 52 with
// its origin unchanged.
TEST_F(StoreLoadingTest, LoadRepairsRecordsAndRewritesOnlyWhatItChanged)
{
    NoteRecord damaged = note("damaged");
    damaged.opacity = 0.05;
    damaged.fontSize = 70;
    damaged.frame = Rect(10, 20, 100, 40);
    NoteRecord clean = note("clean");
    NoteRecord duplicate = clean;
    duplicate.text = "a later copy";
    // Four records go in and three come out. The second "clean" is identical and is dropped, while
    // the last shares its identifier but not its text, so it stays under a new identifier.
    writeNotesFile(notesFile, {damaged, clean, clean, duplicate});

    NoteStore &store = startStore();
    ASSERT_EQ(store.notes().size(), 3) << "an exact copy goes, a different note stays";
    EXPECT_EQ(store.notes().at(0).opacity, 0.1);
    EXPECT_EQ(store.notes().at(0).fontSize, 50);
    EXPECT_EQ(store.notes().at(0).frame, Rect(10, 20, 220, 52));
    EXPECT_EQ(store.notes().at(1), clean);
    EXPECT_EQ(store.notes().at(2).text, duplicate.text);
    EXPECT_NE(store.notes().at(2).id, clean.id);
    EXPECT_EQ(notesOnDisk(), store.notes());

    // The rewritten file needs no repair: a second launch writes nothing.
    const QByteArray repairedBytes = fileBytes(notesFile);
    this->store.reset();
    // Removing the recovery copy turns it into a tell-tale: if the second launch saved the notes,
    // the copy would be there again.
    QFile::remove(path("notes.recovery.json"));
    startStore();
    EXPECT_EQ(fileBytes(notesFile), repairedBytes);
    EXPECT_FALSE(QFile::exists(path("notes.recovery.json")));
}

TEST_F(StoreLoadingTest, LaunchBackupsKeepTheNewestTen)
{
    // Makes twelve backups, from notes-20220101 to notes-20220112. The day is padded to two digits
    // so that sorting by name is also sorting by date.
    for (int day = 1; day <= 12; ++day)
        writeFile(QStringLiteral("Backups/notes-202201%1-000000.json").arg(day, 2, 10, QChar(u'0')),
                  "old");
    QList<NoteRecord> notes;
    for (int i = 0; i < 5; ++i)
        notes.append(note(QStringLiteral("note %1").arg(i)));
    writeNotesFile(notesFile, notes);
    startStore();
    const QStringList backups =
        QDir(path("Backups")).entryList({"notes-*.json"}, QDir::Files, QDir::Name);
    // The launch adds one backup to the twelve, making thirteen. Ten are kept, so the three oldest
    // go and the 4th of January becomes the first.
    ASSERT_EQ(backups.size(), 10);
    EXPECT_EQ(backups.last(), "notes-20230308-202640.json");
    EXPECT_EQ(backups.first(), "notes-20220104-000000.json");
}

} // namespace
