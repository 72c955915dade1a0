/*
 * Checks creating, editing, filling, deleting and merging folders. Folders are kept in the
 * preferences, and each note holds the ids of the folders it is in, so one operation often has to
 * change both as well as the saved note orders and the sync sets. The tests compare these places
 * after each call and count signals to show that edits without effect stay silent.
 */
#include "StoreFixture.h"
#include "model/note/FolderNoteOrders.h"
#include "model/note/NoteFolder.h"

#include <QtTest/QSignalSpy>

namespace {

class StoreFoldersTest : public StoreFixture
{
protected:
    // Only notes are loaded, all of them unfiled. Each test makes the folders it needs.
    void SetUp() override
    {
        writeNotesFile(QStringLiteral("notes.json"), {first, second, third});
        startStore();
    }

    // The folder is only built here. It becomes known to the store when a test puts it in the
    // preferences.
    NoteFolder folderWithOrder(qint64 orderIndex)
    {
        NoteFolder folder;
        folder.id = Identifier::make();
        folder.name = QStringLiteral("Folder %1").arg(orderIndex);
        folder.orderIndex = orderIndex;
        return folder;
    }
    QSet<QUuid> folderIDsOf(const NoteRecord &record)
    {
        return store->noteByID(record.id)->folderIDs;
    }

    NoteRecord first = note(QStringLiteral("first"));
    NoteRecord second = note(QStringLiteral("second"));
    NoteRecord third = note(QStringLiteral("third"));
};

TEST_F(StoreFoldersTest, NewFoldersAreNamedColouredAndNumberedByTheRules)
{
    QSignalSpy changed(store.get(), &NoteStore::foldersChanged);
    // A name of spaces alone falls back to "New Folder". The colour is trimmed, loses its "#" and
    // is put in capitals, so " #a1b2c3" becomes "A1B2C3".
    const NoteFolder blank = store->createFolder(QStringLiteral("  "), QStringLiteral(" #a1b2c3"));
    EXPECT_EQ(blank.name, QStringLiteral("New Folder"));
    EXPECT_EQ(blank.colorHex, QStringLiteral("A1B2C3"));
    EXPECT_EQ(blank.orderIndex, 0);
    EXPECT_EQ(store->folderByID(blank.id), blank);
    EXPECT_TRUE(store->syncBookkeeping().dirtyFolderIDs.contains(blank.id));
    EXPECT_TRUE(store->isPreferencesSaveArmed());
    EXPECT_EQ(changed.size(), 1);

    AppPreferences preferences = store->preferences();
    // This replaces the folder list, so the folder made above is gone. The next index is the
    // highest plus one, 5 + 1 = 6. Using the count of 3 could collide with an index in a list with
    // gaps.
    preferences.folders = {folderWithOrder(0), folderWithOrder(1), folderWithOrder(5)};
    store->setPreferences(preferences);
    const NoteFolder next = store->createFolder(QString(300, u'n'), std::nullopt);
    EXPECT_EQ(next.orderIndex, 6);
    // The name of 300 characters is cut to 256.
    EXPECT_EQ(next.name.size(), 256);
    // Five digits do not make a colour, so the folder is created without one and the call does not
    // fail.
    EXPECT_EQ(store->createFolder(QStringLiteral("x"), QStringLiteral("12345")).colorHex,
              std::nullopt);
}

TEST_F(StoreFoldersTest, EditsThatChangeNothingPublishNothing)
{
    const NoteFolder folder = store->createFolder(QStringLiteral("Work"), std::nullopt);
    // The spies are attached after the folder is made, so its own signals are not counted.
    QSignalSpy changed(store.get(), &NoteStore::foldersChanged);
    QSignalSpy published(store.get(), &NoteStore::preferencesChanged);
    // None of these calls has an effect: the name is the same or blank, the pin and glyph are
    // already so, the folder is moved onto itself, and the last id is unknown.
    store->renameFolder(folder.id, QStringLiteral("Work"));
    store->renameFolder(folder.id, QStringLiteral("   "));
    store->setFolderPinned(folder.id, false);
    store->setFolderGlyphEmoji(folder.id, std::nullopt);
    store->moveFolder(folder.id, folder.id);
    store->renameFolder(Identifier::make(), QStringLiteral("Nobody"));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(published.size(), 0);

    store->setFolderPinned(folder.id, true);
    // The spaces are trimmed and only the first of the two emoji is kept. In the name below, the
    // line break becomes a space.
    store->setFolderGlyphEmoji(folder.id, QStringLiteral(" \U0001F600\U0001F680 "));
    store->renameFolder(folder.id, QStringLiteral("Home\nwork"));
    EXPECT_EQ(store->folderByID(folder.id)->isPinned, true);
    EXPECT_EQ(store->folderByID(folder.id)->glyphEmoji, QStringLiteral("\U0001F600"));
    EXPECT_EQ(store->folderByID(folder.id)->name, QStringLiteral("Home work"));
    EXPECT_EQ(changed.size(), 3);
}

TEST_F(StoreFoldersTest, FilingCountsAndSavedOrdersStayInStep)
{
    const NoteFolder work = store->createFolder(QStringLiteral("Work"), std::nullopt);
    const QUuid gone = Identifier::make();
    EXPECT_TRUE(store->addNotesToFolder({first.id}, gone).isEmpty()) << "no such folder";
    // first is named twice but is filed and returned once.
    EXPECT_EQ(store->addNotesToFolder({first.id, second.id, first.id}, work.id),
              (QSet<QUuid>{first.id, second.id}));
    // The clock has not moved, so launchTime is the time of filing and not the older stamp from
    // the fixture.
    EXPECT_EQ(store->noteByID(first.id)->modifiedAt, Date(launchTime));
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(second.id));
    EXPECT_TRUE(store->addNotesToFolder({first.id}, work.id).isEmpty());
    EXPECT_EQ(store->noteCountInFolder(work.id), 2);
    // An empty folder id stands for unfiled notes, which leaves only third.
    EXPECT_EQ(store->notesInFolder(std::nullopt).size(), 1);
    EXPECT_EQ(store->folderNoteCounts(),
              (std::map<std::optional<QUuid>, qsizetype>{{std::nullopt, 1}, {work.id, 2}}));

    AppPreferences preferences = store->preferences();
    preferences.folderNoteOrders.insert(Identifier::text(work.id), {second.id, first.id});
    store->setPreferences(preferences);
    // Taking second out of the folder also takes it out of the saved order, leaving first. A stale
    // id there would name a note the folder no longer holds.
    EXPECT_EQ(store->removeNotesFromFolder({second.id}, work.id), QSet<QUuid>{second.id});
    EXPECT_EQ(store->preferences().folderNoteOrders.value(Identifier::text(work.id)),
              QList<QUuid>{first.id});
    // third is in no folder, so it is not returned. Removing first empties the order, and the
    // entry is dropped with it.
    EXPECT_EQ(store->removeNotesFromAllFolders({first.id, third.id}), QSet<QUuid>{first.id});
    EXPECT_FALSE(store->preferences().folderNoteOrders.contains(Identifier::text(work.id)));
}

TEST_F(StoreFoldersTest, DeletingAFolderUnfilesItsNotesAndQueuesTheDeletion)
{
    const NoteFolder kept = store->createFolder(QStringLiteral("Kept"), std::nullopt);
    const NoteFolder doomed = store->createFolder(QStringLiteral("Doomed"), std::nullopt);
    const NoteFolder last = store->createFolder(QStringLiteral("Last"), std::nullopt);
    store->addNotesToFolder({first.id}, doomed.id);
    AppPreferences preferences = store->preferences();
    // The saved filter points at the folder about to go and must fall back to all notes, or it
    // would select a folder that does not exist.
    preferences.lastFullPictureFolderFilter = FolderFilter::folder(doomed.id);
    store->setPreferences(preferences);
    QSignalSpy deleted(store.get(), &NoteStore::folderDeleted);

    store->deleteFolder(doomed.id);
    EXPECT_FALSE(store->folderByID(doomed.id));
    EXPECT_EQ(store->folderByID(kept.id)->orderIndex, 0);
    // The three folders had indexes 0, 1 and 2. Removing the middle one closes the gap, so the
    // last moves from 2 to 1.
    EXPECT_EQ(store->folderByID(last.id)->orderIndex, 1);
    EXPECT_TRUE(folderIDsOf(first).isEmpty());
    EXPECT_EQ(store->preferences().lastFullPictureFolderFilter, FolderFilter::all());
    EXPECT_TRUE(store->syncBookkeeping().deletedFolderIDs.contains(doomed.id));
    // Creating the folder had marked it dirty. Its deletion must replace that entry, so that it is
    // not uploaded and deleted in the same sync.
    EXPECT_FALSE(store->syncBookkeeping().dirtyFolderIDs.contains(doomed.id));
    EXPECT_TRUE(store->cloudPendingDeletesNeedSave());
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.at(0).at(0).value<QUuid>(), doomed.id);

    store->deleteFolder(doomed.id);
    EXPECT_EQ(deleted.size(), 1) << "a second deletion finds nothing";
}

TEST_F(StoreFoldersTest, MergingMovesNotesAndOrderIntoTheDestination)
{
    const NoteFolder source = store->createFolder(QStringLiteral("A"), std::nullopt);
    const NoteFolder destination = store->createFolder(QStringLiteral("B"), std::nullopt);
    store->addNotesToFolder({first.id, second.id}, source.id);
    // second is now in both folders, which tests that a merge neither loses it nor lists it twice.
    store->addNotesToFolder({second.id, third.id}, destination.id);
    AppPreferences preferences = store->preferences();
    preferences.folderNoteOrders.insert(Identifier::text(source.id), {first.id, second.id});
    preferences.folderNoteOrders.insert(Identifier::text(destination.id), {third.id, second.id});
    store->setPreferences(preferences);

    // Merging a folder into itself or into an unknown one is refused. The source must survive both
    // calls, since the real merge below still needs it.
    EXPECT_TRUE(store->mergeFolder(source.id, source.id).isEmpty());
    EXPECT_TRUE(store->mergeFolder(source.id, Identifier::make()).isEmpty());
    // Both notes of the source are returned, even second, which was already in the destination but
    // still loses its source id.
    EXPECT_EQ(store->mergeFolder(source.id, destination.id), (QSet<QUuid>{first.id, second.id}));
    EXPECT_FALSE(store->folderByID(source.id));
    EXPECT_EQ(folderIDsOf(first), QSet<QUuid>{destination.id});
    EXPECT_EQ(folderIDsOf(second), QSet<QUuid>{destination.id});
    // The destination's order comes first and the source's new notes follow: third and second,
    // then first. second is not repeated.
    EXPECT_EQ(store->preferences().folderNoteOrders.value(Identifier::text(destination.id)),
              (QList<QUuid>{third.id, second.id, first.id}));
}

} // namespace
