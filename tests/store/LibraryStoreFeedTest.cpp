/*
 * Checks the two ways a store feeds the library: as a source that a section's notes are read from,
 * and through a connection that raises the data model's revision. The fixture loads three notes,
 * one filed in a real folder, one loose and one naming a folder that does not exist.
 */
#include "StoreFixture.h"
#include "model/library/LibraryDataModel.h"
#include "model/library/LibraryNotes.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySection.h"
#include "store/LibraryStoreFeed.h"

#include <QtTest/QSignalSpy>

namespace {

class LibraryStoreFeedTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        // The file must be written before the store starts, since that is when the notes are
        // loaded. The folder needs a running store and so comes after.
        writeNotesFile(QStringLiteral("notes.json"), {filed, loose, strayFiled});
        startStore();
        folder = store->createFolder(QStringLiteral("Work"), std::nullopt);
        store->addNotesToFolder({filed.id}, folder.id);
    }

    QList<QUuid> idsIn(const LibrarySection &section)
    {
        QList<QUuid> ids;
        for (const NoteRecord &note :
             libraryNotes(section, LibraryStoreFeed::noteSource(*store), Date(launchTime), hold))
            ids.append(note.id);
        return ids;
    }

    NoteRecord filed = note(QStringLiteral("filed"));
    NoteRecord loose = note(QStringLiteral("loose"));
    NoteRecord strayFiled = [] {
        NoteRecord record = note(QStringLiteral("in a folder that is gone"));
        record.folderIDs = {Identifier::make()};
        return record;
    }();
    NoteFolder folder;
    LibraryRecentsHold hold{[] {
        return false;
    }};
};

TEST_F(LibraryStoreFeedTest, FoldersAndUnfiledComeFromTheStoresMembership)
{
    EXPECT_EQ(idsIn(LibrarySection::folder(folder.id)), QList<QUuid>{filed.id});
    EXPECT_EQ(idsIn(LibrarySection::Kind::unfiled), (QList<QUuid>{loose.id, strayFiled.id}));
    EXPECT_TRUE(idsIn(LibrarySection::folder(Identifier::make())).isEmpty());
    EXPECT_EQ(idsIn(LibrarySection::Kind::all).size(), 3);
}

TEST_F(LibraryStoreFeedTest, TheModelCountsWhatTheStorePublishesUntilItIsGone)
{
    auto model = std::make_unique<LibraryDataModel>(store->notes(), store->preferences());
    LibraryStoreFeed::connect(*model, *store);
    QSignalSpy changes(model.get(), &LibraryDataModel::revisionChanged);
    QSignalSpy published(store.get(), &NoteStore::notesChanged);

    store->applyWindowFrames({{loose.id, Rect(5, 5, 300, 300)}});
    // Proves that the store did publish the new frame, so the revision of 0 below means the model
    // saw no visible change, not that nothing was sent.
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(model->revision(), 0u) << "a frame is not shown";
    store->setPinned({loose.id}, true);
    EXPECT_EQ(model->revision(), 1u);
    // A folder's name lives in the preferences, not in a note, and it raises the revision as well.
    store->renameFolder(folder.id, QStringLiteral("Home"));
    EXPECT_EQ(model->revision(), 2u);
    EXPECT_EQ(changes.size(), 2);

    // The model goes first while the store lives on, so the pin below would reach a destroyed
    // object if the connection outlasted it.
    model.reset();
    store->setPinned({filed.id}, true); // nothing left to deliver to
}

} // namespace
