/*
 * Checks how notes become items the desktop search can find: how a rebuild is cut into batches,
 * how failures delay it, what a quit or a switch-off leaves behind, and which words of a note may
 * reach an item. The indexer posts its later batches to a scheduler, so they wait until a test
 * runs it. Items, scheduler and defaults outlive a single indexer, which lets a second one play
 * the next launch, and the index version in the defaults decides whether that one rebuilds. The
 * last tests need no store: they build single items or query a table directly.
 */
#include "BlackedOutText.h"
#include "StoreFixture.h"
#include "TestSupport.h"
#include "platform/search/DesktopSearchItems.h"
#include "platform/search/DesktopSearchProvider.h"
#include "store/search/DesktopSearchIndexer.h"

#include <QtCore/QFileInfo>
#include <optional>

namespace {

// Puts a recording hook between the indexer and the items table, so that a test can see the size
// of each batch and make writes fail. Only the fixture's own indexer has the hook; the indexers
// that tests create themselves write without being recorded in batches.
class SearchIndexerFixture : public StoreFixture
{
protected:
    // The hook goes in before the store starts and the indexer is attached, so no batch can slip
    // past it. It answers before it returns, which means a batch is settled by the time the
    // indexer's call to it ends.
    void SetUp() override
    {
        indexer = std::make_unique<DesktopSearchIndexer>(items, scheduler, defaults);
        indexer->writeItems = [this](const QList<DesktopSearchItem> &batch,
                                     const std::function<void(bool)> &written) {
            // Counted before the outcome is known, so a failed batch shows up in the list too.
            batches.append(batch.size());
            // Post-decrement: with failWrites at 1 the first batch compares 1 and fails, the next
            // compares 0 and is written. The counter then runs on below zero, which still means
            // success, so a test sets it afresh instead of adding to it. A failing batch never
            // reaches the table.
            written(failWrites-- > 0 ? false : items.upsert(batch));
        };
        searchIndex = indexer.get();
        startStore();
        indexer->attach(*store);
    }

    // Returns the records as they were built, in insertion order. They are copies, so a note
    // deleted from the store later is still in the list, which some tests rely on.
    QList<NoteRecord> addNotes(int count)
    {
        QList<NoteRecord> notes;
        for (int i = 0; i < count; ++i) {
            notes.append(note(u"note %1"_qs.arg(i)));
            store->insertNote(notes.last());
        }
        return notes;
    }

    // Runs every batch the indexer posted.
    void runBatches() { scheduler.runDue(); }

    // An items file as a launch before left it, holding the item of a note since deleted.
    QString itemsFileWithAGoneNote()
    {
        const QString file = dir.filePath(u"search-items.json"_qs);
        // Items are keyed by the note's id in upper case without braces; any other spelling would
        // not be found again.
        const QString gone = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        // The table is a temporary: its upsert has to put the item into the file itself, as
        // nothing else saves it.
        EXPECT_TRUE(DesktopSearchItems(file).upsert({{gone, u"Gone"_qs, u""_qs, u"secret"_qs, 1}}));
        return file;
    }

    // Declared before the indexer that is built on it, and therefore destroyed after it.
    DesktopSearchItems items{QString()};
    std::unique_ptr<DesktopSearchIndexer> indexer;
    // Sizes of the batches handed to the hook, in order; tests clear it to judge one step alone.
    QList<qsizetype> batches;
    // How many of the coming batches are to fail.
    int failWrites = 0;
};

} // namespace

// A small first batch and then steps of at most 32: 70 notes give 1 + 32 + 32 + 5.
TEST_F(SearchIndexerFixture, AnOldVersionRebuildsInBatchesOfOneThen32AndStoresTheNewOne)
{
    const QList<NoteRecord> notes = addNotes(70);
    // Behind the version 5 that a finished rebuild stores, so a rebuild is due.
    defaults.setValue(DesktopSearchIndexer::indexVersionKey, 4);
    indexer->reindexIfNeeded(notes);
    EXPECT_TRUE(indexer->indexRequestInFlight());
    // The first batch is written inside the call, before the scheduler has run. Storing the new
    // version already here would make a run that is cut short look complete.
    EXPECT_EQ(batches, (QList<qsizetype>{1}));
    EXPECT_EQ(defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0), 4)
        << "the version waits for the last batch";
    runBatches();
    EXPECT_EQ(batches, (QList<qsizetype>{1, 32, 32, 5}));
    EXPECT_EQ(items.size(), 70);
    EXPECT_FALSE(indexer->indexRequestInFlight());
    EXPECT_EQ(defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0), 5);

    batches.clear();
    indexer->reindexIfNeeded(notes);
    EXPECT_TRUE(batches.isEmpty()) << "version 5 needs no rebuild";
}

TEST_F(SearchIndexerFixture, FailuresPauseNewRunsLongerEachTimeUpTo300Seconds)
{
    const QList<NoteRecord> notes = addNotes(2);
    // Empty until a completion arrives, so "not called" differs from "failed".
    std::optional<bool> outcome;
    const auto run = [&] {
        indexer->indexNotes(notes, [&outcome](bool succeeded) { outcome = succeeded; });
        runBatches();
    };
    // More failures than the three runs can use up, so none of them succeeds by accident.
    failWrites = 100;
    for (int failure = 0; failure < 3; ++failure) {
        // 400 seconds is longer than the longest pause of 300, so the next run may start. Without
        // the wait it would be refused, and the count of three failures below would not be
        // reached.
        if (failure > 0)
            scheduler.advanceSeconds(400);
        run();
        EXPECT_EQ(outcome, false);
    }
    // The retry time is a point on the monotonic clock in seconds, not a duration, so the present
    // uptime has to be taken off to get the pause.
    const double uptime =
        std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch()).count();
    const double third = indexer->backoff().retryAfterUptime;
    EXPECT_NEAR(third - uptime, 20, 1e-6) << "20 s after the third failure";
    EXPECT_EQ(indexer->backoff().consecutiveFailures, 3);
    // The same rule without an indexer, from a fixed uptime of 100: three failures give 100 + 20 =
    // 120, and many more stop at 100 + 300 = 400.
    SearchRetryBackoff backoff;
    for (int failure = 0; failure < 3; ++failure)
        backoff.recordFailure(100);
    EXPECT_DOUBLE_EQ(backoff.retryAfterUptime, 120);
    for (int failure = 0; failure < 30; ++failure)
        backoff.recordFailure(100);
    EXPECT_DOUBLE_EQ(backoff.retryAfterUptime, 400);
    // 3 + 30 failures were recorded, yet the count stands at 21: it stops growing once the pause
    // has long reached its limit.
    EXPECT_EQ(backoff.consecutiveFailures, 21);

    // During the pause nothing starts; after it a good run clears it.
    batches.clear();
    // Still within the 20 seconds after the third failure, as the clock has not moved since.
    indexer->indexNotes(notes, {});
    EXPECT_TRUE(batches.isEmpty());
    // The counter still holds most of its 100 failures, so it must be cleared before a run can
    // succeed.
    failWrites = 0;
    // Forgets the earlier false, so that the value checked next can only come from this run.
    outcome.reset();
    scheduler.advanceSeconds(400);
    run();
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(indexer->backoff().consecutiveFailures, 0);
}

// The list given to the indexer still contains the deleted note. The indexer has to ask the store
// which notes exist, or it would bring the words of a deleted note back into the search.
TEST_F(SearchIndexerFixture, DeletedNotesAreSkippedAndAnEmptyListCompletesAtOnce)
{
    const QList<NoteRecord> notes = addNotes(3);
    store->deleteNote(notes[0].id, false);
    // Leaves a run in flight: the first batch is out and the scheduler has not run yet.
    indexer->indexNotes(notes, {});
    bool emptyDone = false;
    // With nothing to index, the completion is called with true before the call returns, without
    // waiting for the other run.
    indexer->indexNotes({}, [&emptyDone](bool succeeded) { emptyDone = succeeded; });
    EXPECT_TRUE(emptyDone) << "even with a run in flight";
    runBatches();
    EXPECT_EQ(items.size(), 2);
    EXPECT_FALSE(items.item(notes[0].id.toString(QUuid::WithoutBraces).toUpper()));
}

// Rich text that lives only in the data folder's files, as after a launch: each note's item
// hides what its file blacks out, whichever file holds it, and a file written after one run is
// read by the next.
TEST_F(SearchIndexerFixture, ItemsHideWhatTheRichTextFileBlacksOut)
{
    const QByteArray masked = blackedOutSecretWord();
    const auto itemText = [this](const NoteRecord &note) {
        const DesktopSearchItem *item =
            items.item(note.id.toString(QUuid::WithoutBraces).toUpper());
        return item ? item->text : u"(no item)"_qs;
    };

    const NoteRecord withFile = note(u"secret word"_qs);
    const NoteRecord backupOnly = note(u"secret word"_qs);
    const NoteRecord plain = note(u"secret word"_qs);
    // The notes and their rich text must be on disk before the store starts again, since it is to
    // find them there. The indexer is then attached anew to the store that start produced.
    writeNotesFile(u"notes.json"_qs, {withFile, backupOnly, plain});
    writeFile(richTextFile(withFile), masked);
    writeFile(richTextFile(backupOnly) + u".bak"_qs, masked);
    startStore();
    indexer->attach(*store);

    indexer->indexNotes(store->notes(), {});
    runBatches();
    EXPECT_EQ(batches, (QList<qsizetype>{1, 2}));
    EXPECT_FALSE(itemText(withFile).contains(u"secret")) << itemText(withFile).toStdString();
    // Only the blacked-out word may go; an item emptied altogether would hide the secret too, but
    // the note could not be found.
    EXPECT_TRUE(itemText(withFile).contains(u"word"));
    EXPECT_FALSE(itemText(backupOnly).contains(u"secret")) << "the backup stands in";
    EXPECT_TRUE(itemText(plain).contains(u"secret word"));

    const NoteRecord later = note(u"secret word"_qs);
    store->insertNote(later);
    // Written after a run has already looked at the folder, so an answer remembered from that run
    // would miss the file and let the secret through.
    writeFile(richTextFile(later), masked);
    indexer->indexNotes({*store->noteByID(later.id)}, {});
    runBatches();
    EXPECT_FALSE(itemText(later).contains(u"secret")) << itemText(later).toStdString();
    EXPECT_TRUE(itemText(later).contains(u"word"));
}

// Here the store drives the indexer: the save hands over the changed note, and only then is there
// a batch to run. The preference has to be on before the note is inserted.
TEST_F(SearchIndexerFixture, TheStoresSavesIndexChangedNotesAndRemovalDeindexes)
{
    AppPreferences preferences = store->preferences();
    preferences.spotlightIndexingEnabled = true;
    store->setPreferences(preferences);
    const NoteRecord grocery = note(u"grocery list"_qs);
    store->insertNote(grocery);
    runDebouncedSave();
    runBatches();
    const QString id = grocery.id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(items.match({u"groc"_qs}), QStringList{id});
    store->deleteNote(grocery.id, false);
    // No batch is run in between: the deletion must take the item out at once.
    EXPECT_TRUE(items.match({u"groc"_qs}).isEmpty());
}

// A quit in the middle of a run stops it and forgets the index version, so that the next launch
// indexes every note; one after the run has ended keeps the version.
TEST_F(SearchIndexerFixture, AQuitDuringARunLeavesTheIndexingToTheNextLaunch)
{
    const QList<NoteRecord> notes = addNotes(40);
    indexer->reindexIfNeeded(notes);
    // One of 40 notes is written and the other 39 are still to come. The batches already posted
    // must do nothing when the scheduler runs them.
    indexer->willTerminate();
    runBatches();
    EXPECT_EQ(batches, (QList<qsizetype>{1})) << "no batch after the quit";
    // 0 is the fallback passed in, so it also stands for a version that is no longer stored.
    EXPECT_EQ(defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0), 0);

    // A note deleted just before the quit, its removal left undone.
    const QString deleted = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // The table now holds an item that belongs to no note. The rebuild must end with 40 items, not
    // 41, so it has to drop strangers as well as add notes.
    items.upsert({{deleted, u"Gone"_qs, u""_qs, u"secret words"_qs, 1}});
    DesktopSearchIndexer nextLaunch(items, scheduler, defaults);
    nextLaunch.attach(*store);
    nextLaunch.reindexIfNeeded(notes);
    runBatches();
    EXPECT_EQ(items.size(), 40);
    EXPECT_TRUE(items.match({u"secret"_qs}).isEmpty());
    EXPECT_EQ(defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0), 5);

    // The notes a save handed over are indexed again too, however the version stood.
    nextLaunch.indexNotes(notes.mid(0, 2), {});
    nextLaunch.willTerminate();
    EXPECT_EQ(defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0), 0);
    defaults.setValue(DesktopSearchIndexer::indexVersionKey, 5);
    // This indexer has not started a run, so its quit has no reason to cost the next launch a
    // rebuild.
    DesktopSearchIndexer idle(items, scheduler, defaults);
    idle.willTerminate();
    EXPECT_EQ(defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0), 5);
}

// A rebuild over an items file reads it on a thread of its own, so the main thread holds none of
// it until the read is in. A quit during the read writes nothing and leaves the rebuild to the
// next launch, whose rebuild then drops the item of a note gone and indexes the rest.
TEST_F(SearchIndexerFixture, ARebuildReadsTheItemsFileAsideAndAQuitMeanwhileWritesNothing)
{
    const QList<NoteRecord> notes = addNotes(3);
    const QString file = itemsFileWithAGoneNote();
    // The exact bytes, so that even a rewrite with the same items in another form would be
    // noticed.
    const QByteArray before = bytesOf(file);

    {
        // Table and indexer go away at the end of this block, possibly before the read has ended.
        // What the read delivers afterwards must not depend on them.
        DesktopSearchItems quitting(file);
        DesktopSearchIndexer launch(quitting, scheduler, defaults);
        launch.attach(*store);
        launch.reindexIfNeeded(notes);
        EXPECT_FALSE(quitting.isLoaded()) << "the main thread read the file";
        EXPECT_TRUE(launch.indexRequestInFlight());
        launch.willTerminate();
    }
    // Gives a late result of the read, and then a batch posted by it, the chance to run. Without
    // both steps the unchanged file would prove little.
    QCoreApplication::processEvents();
    scheduler.runDue();
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0), 0);

    DesktopSearchItems stored(file);
    DesktopSearchIndexer nextLaunch(stored, scheduler, defaults);
    nextLaunch.attach(*store);
    nextLaunch.reindexIfNeeded(notes);
    // Both queues have to be served: the read reports back through the event loop, the batches go
    // through the scheduler. The version is the signal to wait for, as it is stored after the last
    // batch.
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.runDue();
        return defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0) == 5;
    }));
    // One old item dropped and three notes added.
    EXPECT_EQ(stored.size(), 3);
    EXPECT_TRUE(stored.match({u"secret"_qs}).isEmpty());
    // A fresh table knows nothing of the one in memory, so its count has to come from the file.
    DesktopSearchItems reread(file);
    EXPECT_EQ(reread.size(), 3) << "the rebuild is in the file";
}

// Indexing switched off while a rebuild reads the items file: the rebuild ends with the read.
TEST_F(SearchIndexerFixture, ItemsAllDeletedDuringTheFileReadEndTheRebuild)
{
    const QList<NoteRecord> notes = addNotes(2);
    DesktopSearchItems stored(itemsFileWithAGoneNote());
    DesktopSearchIndexer launch(stored, scheduler, defaults);
    launch.attach(*store);
    launch.reindexIfNeeded(notes);
    // Comes before any event is processed, so the read's result cannot have been taken in yet.
    launch.setIndexingEnabled(false, notes);
    ASSERT_TRUE(processEventsUntil([&] { return !launch.indexRequestInFlight(); }));
    // Lets anything still queued run, to show that the ended rebuild does not write after all. The
    // version stays unset, because no note was indexed.
    QCoreApplication::processEvents();
    scheduler.runDue();
    EXPECT_EQ(stored.size(), 0);
    EXPECT_EQ(defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0), 0);
}

// Switched off and on again while the file is read: the rebuild still indexes every note, from
// the list the last switch handed over.
TEST_F(SearchIndexerFixture, IndexingSwitchedOffAndOnDuringTheFileReadIndexesEveryNote)
{
    const QList<NoteRecord> notes = addNotes(3);
    DesktopSearchItems stored(itemsFileWithAGoneNote());
    DesktopSearchIndexer launch(stored, scheduler, defaults);
    launch.attach(*store);
    // Only two of the three notes are in this first list. The final count of three can be reached
    // only with the list of the later switch.
    launch.reindexIfNeeded(notes.mid(0, 2));
    launch.setIndexingEnabled(false, notes);
    launch.setIndexingEnabled(true, notes);
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.runDue();
        return defaults.value<int>(DesktopSearchIndexer::indexVersionKey, 0) == 5;
    }));
    EXPECT_EQ(stored.size(), 3);
    EXPECT_TRUE(stored.match({u"secret"_qs}).isEmpty());
}

// The second argument of itemFor replaces the note's own text when it has a value; nullopt means
// the text is used as it stands. A locked note gives away neither, whatever its record holds.
TEST(DesktopSearchItem, LockedAndRedactedNotesKeepTheirWordsOut)
{
    NoteRecord locked;
    locked.id = QUuid::createUuid();
    // A title of blanks counts as none; otherwise the result would be an item without a visible
    // name.
    locked.title = u"   "_qs;
    locked.text = u"secret"_qs;
    locked.isLocked = true;
    const DesktopSearchItem lockedItem = DesktopSearchIndexer::itemFor(locked, std::nullopt);
    EXPECT_EQ(lockedItem.title, u"Locked note"_qs);
    EXPECT_EQ(lockedItem.description, u"Locked note"_qs);
    EXPECT_TRUE(lockedItem.text.isEmpty());
    EXPECT_EQ(lockedItem.id, locked.id.toString(QUuid::WithoutBraces).toUpper());

    NoteRecord redacted;
    redacted.id = QUuid::createUuid();
    // The record still holds the hidden words; only the replacement lacks them. Its first line is
    // blank, so the title comes from the second.
    redacted.text = u"hidden words\nvisible line"_qs;
    const DesktopSearchItem redactedItem =
        DesktopSearchIndexer::itemFor(redacted, u" \nvisible line"_qs);
    EXPECT_EQ(redactedItem.title, u"visible line"_qs);
    EXPECT_FALSE(redactedItem.text.contains(u"hidden"));

    NoteRecord unreadable;
    unreadable.id = QUuid::createUuid();
    unreadable.text = u"body"_qs;
    // A replacement without words still wins over the note's text: falling back to "body" would
    // show what could not be checked.
    EXPECT_EQ(DesktopSearchIndexer::itemFor(unreadable, QString()).title, u"Untitled"_qs);

    NoteRecord longNote;
    longNote.id = QUuid::createUuid();
    longNote.text = QString(300, u'x');
    EXPECT_EQ(DesktopSearchIndexer::itemFor(longNote, std::nullopt).description.size(), 200);
}

// The description is the first 200 characters as a reader counts them, however long the note.
TEST(DesktopSearchItem, TheDescriptionEndsAfter200CharactersNeverInsideOne)
{
    // One "e" with 1000 combining accents: a single character for the reader, but 1001 UTF-16
    // units.
    const QString accented = u"e"_qs + QString(1000, QChar(0x0301));
    // Each indicator takes two UTF-16 units, so one flag is 4 units, and a cut inside it would
    // leave half a flag.
    const QString flag = u"\U0001F1EB\U0001F1F7"_qs; // two regional indicators: one flag
    const struct
    {
        QString text;
        // Counted in UTF-16 units, as QString::size does. The accented case has 1001 units for its
        // first character and 199 for the others, 1200 in all; 150 flags are under the limit and
        // stay whole with 600.
        qsizetype expectedUnits;
    } cases[] = {
        {QString(5'000'000, u'x'), 200},
        {accented + QString(5000, u'x'), 1000 + 1 + 199},
        {flag.repeated(300), 200 * 4},
        {flag.repeated(150), 150 * 4},
    };
    for (const auto &[text, expectedUnits] : cases) {
        NoteRecord note;
        note.id = QUuid::createUuid();
        note.text = text;
        const QString description = DesktopSearchIndexer::itemFor(note, std::nullopt).description;
        EXPECT_EQ(description.size(), expectedUnits);
        // The description is an unchanged beginning of the text, not a normalised form of it.
        EXPECT_TRUE(text.startsWith(description));
    }
}

TEST(DesktopSearchItemsTable, EveryTermMatchesNewestFirstAndTheFileIsPrivate)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"search-items.json"_qs);
    DesktopSearchItems items(file);
    items.upsert({{u"A"_qs, u"Grocery list"_qs, u"milk"_qs, u"milk eggs"_qs, 10},
                  {u"B"_qs, u"Groceries"_qs, u"eggs"_qs, u"eggs bread"_qs, 20},
                  {u"C"_qs, u"Work"_qs, u""_qs, u"meeting"_qs, 30}});
    // Both notes match, and B with time 20 comes before A with time 10.
    EXPECT_EQ(items.match({u"groc"_qs}), (QStringList{u"B"_qs, u"A"_qs}));
    // Case does not matter, but each term must be found: B has no "milk" and drops out.
    EXPECT_EQ(items.match({u"GROC"_qs, u"milk"_qs}), QStringList{u"A"_qs});
    // No terms means no results, not the whole table.
    EXPECT_TRUE(items.match({}).isEmpty());
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    DesktopSearchItems reloaded(file);
    reloaded.load();
    EXPECT_EQ(reloaded.size(), 3);
    ASSERT_TRUE(reloaded.item(u"B"_qs));
    EXPECT_EQ(reloaded.item(u"B"_qs)->text, u"eggs bread"_qs);

    // Filled only by the provider's callback, so it also shows whether the callback ran.
    std::optional<QUuid> opened;
    DesktopSearchProvider provider(reloaded, [&opened](const QUuid &id) { opened = id; });
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    reloaded.upsert({{id, u"Trip"_qs, u"passport"_qs, u"passport"_qs, 40}});
    // The unknown id is left out, not answered with an empty entry, so the result can be shorter
    // than the request.
    const QList<QVariantMap> metas = provider.metasFor({id, u"missing"_qs});
    ASSERT_EQ(metas.size(), 1);
    EXPECT_EQ(metas[0].value(u"name"_qs).toString(), u"Trip"_qs);
    provider.activate(id);
    EXPECT_EQ(opened, QUuid::fromString(id));
    EXPECT_EQ(provider.matchesFor(u"pass"_qs).size(), 1);
}
