/*
 * Checks what a single edit through updateNote does to a running store: which time stamps move,
 * which sync, search and sidecar marks are set, whether the content revision rises and whether a
 * save is armed or written straight away. The fixture writes two notes to disk, starts the store
 * from that file and moves the manual clock, so a test can compare the stored note with the record
 * it wrote. Further tests cover edits without effect, the cleared-body flag, attachments shared
 * between notes and repeated identifiers. Tests that need a second fresh start destroy the store
 * and call SetUp again by hand.
 */
#include "StoreFixture.h"
#include "model/note/FolderNoteOrders.h"

namespace {

class StoreUpdateTest : public StoreFixture
{
protected:
    // Runs before each test and is also called again inside tests, so it must build everything
    // anew: records, notes file, store and clock time. Callers reset the store first, so that the
    // old one is gone before its file is written again.
    void SetUp() override
    {
        NoteRecord withObjects = note("body");
        FloatingImage image;
        image.id = Identifier::make();
        image.fileExtension = "png";
        withObjects.floatingImages = {image};
        FloatingMindMap map;
        map.id = Identifier::make();
        map.nodes = {MindMapNode{Identifier::make()}}; // a map holds its root once read
        withObjects.floatingMindMaps = {map};
        target = withObjects;
        other = note("other");
        // The file has to exist before startStore, and target stays the same record that was
        // written, which lets tests use it as the "before" state.
        writeNotesFile(QStringLiteral("notes.json"), {target, other});
        startStore();
        // Set after the start, so a stamp made by an edit equals editTime exactly and can be told
        // from the stamp the note was loaded with.
        scheduler.manualClock().setWallTime(editTime);
    }

    // Returns a copy of the stored note. The lookup result is dereferenced unchecked, so target
    // must still be in the store.
    NoteRecord stored() { return *store->noteByID(target.id); }

    const Date editTime = Date(launchTime + 60);
    NoteRecord target;
    NoteRecord other;
};

TEST_F(StoreUpdateTest, EachFieldClassIsStampedAndMarkedAsItsKind)
{
    // Bits that can be combined: sync | search is 3, and the rich text row expects all three, 7.
    // The checks below test each bit on its own, so a mark that is set but not listed fails as
    // well.
    enum Mark { none = 0, sync = 1, search = 2, sidecar = 4 };
    const struct
    {
        const char *name;
        std::function<void(NoteRecord &)> edit;
        bool countsAsContentEdit;
        bool modifiedStamped;
        bool contentEditStamped;
        int marks;
        bool revisionBumped;
        bool savedAtOnce = false;
    } cases[] = {
        {"frame", [](NoteRecord &r) { r.frame = Rect(1, 2, 300, 300); }, true, false, false, none,
         false},
        {"open", [](NoteRecord &r) { r.isOpen = false; }, true, false, false, none, false},
        {"collapsed", [](NoteRecord &r) { r.isCollapsed = true; }, true, false, false, none, false},
        {"last viewed", [](NoteRecord &r) { r.lastViewedAt = Date(1); }, true, false, false, none,
         false},
        {"preview", [](NoteRecord &r) { r.previewBodyText = "p"; }, true, false, false, none,
         false},
        {"text", [](NoteRecord &r) { r.text = "new"; }, true, true, true, sync | search, true},
        {"text, not a content edit", [](NoteRecord &r) { r.text = "new"; }, false, true, false,
         sync | search, true},
        {"colour", [](NoteRecord &r) { r.color = StickyColor::Blue; }, true, true, false,
         sync | search, true},
        {"folders", [](NoteRecord &r) { r.folderIDs = {Identifier::make()}; }, true, true, false,
         sync | search, true},
        {"rich text", [](NoteRecord &r) { r.richTextDataV2 = QByteArray("rtfd"); }, true, true,
         true, sync | search | sidecar, true},
        // Written at once, so the save has taken its marks (and the sidecar with them).
        {"locking", [](NoteRecord &r) { r.isLocked = true; }, true, true, false, none, true, true},
        {"recognised text", [](NoteRecord &r) { r.floatingImages[0].recognizedText = "cat"; }, true,
         false, false, search, true},
        {"mind map pan", [](NoteRecord &r) { r.floatingMindMaps[0].panX = 40; }, true, false, false,
         none, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row an unedited note and empty marks; otherwise the marks and the armed save
        // of the previous row would carry over.
        this->store.reset();
        SetUp();
        const quint64 revision = store->contentRevision(target.id);
        const int writesBefore = writer.completedWrites;
        int published = 0;
        // Connected after the start, so signals sent while loading are not counted and one edit
        // must give exactly 1.
        QObject::connect(store.get(), &NoteStore::notesChanged, [&] { ++published; });

        store->updateNote(target.id, c.countsAsContentEdit, c.edit);

        const NoteRecord after = stored();
        EXPECT_EQ(published, 1);
        // An ordinary edit leaves a save armed and no write done. The locking row is the reverse:
        // one more completed write and nothing left armed.
        EXPECT_EQ(store->isSaveArmed(), !c.savedAtOnce);
        EXPECT_EQ(writer.completedWrites - writesBefore, c.savedAtOnce ? 1 : 0);
        EXPECT_EQ(after.modifiedAt, c.modifiedStamped ? editTime : target.modifiedAt);
        EXPECT_EQ(after.contentEditedAt, c.contentEditStamped ? editTime : target.contentEditedAt);
        const SyncBookkeeping &marks = store->syncBookkeeping();
        EXPECT_EQ(marks.dirtyNoteIDs.contains(target.id), bool(c.marks & sync));
        EXPECT_EQ(marks.spotlightDirtyNoteIDs.contains(target.id), bool(c.marks & search));
        EXPECT_EQ(marks.rtfdSidecarDirtyIDs.contains(target.id), bool(c.marks & sidecar));
        EXPECT_EQ(store->contentRevision(target.id), c.revisionBumped ? revision + 1 : revision);
    }
}

TEST_F(StoreUpdateTest, AnEditThatChangesNothingHasNoEffect)
{
    int published = 0;
    QObject::connect(store.get(), &NoteStore::notesChanged, [&] { ++published; });
    // "body" is the text the note already has, so the edit runs but leaves the record equal. The
    // next call uses an identifier no note carries.
    store->updateNote(target.id, [](NoteRecord &r) { r.text = "body"; });
    store->updateNote(Identifier::make(), [](NoteRecord &r) { r.text = "nobody"; });
    EXPECT_EQ(published, 0);
    EXPECT_FALSE(store->isSaveArmed());
    // Comparing the whole record also catches a time stamp that moved without a change of content.
    EXPECT_EQ(stored(), target);
}

TEST_F(StoreUpdateTest, ClearingTheBodyIsRememberedOnlyForContentEdits)
{
    const auto clear = [](NoteRecord &r) {
        r.text.clear();
        r.floatingImages.clear();
        r.floatingMindMaps.clear();
    };
    store->updateNote(target.id, false, clear);
    EXPECT_FALSE(stored().bodyWasExplicitlyCleared);
    // The first clear has already emptied the note, so repeating it would change nothing. A fresh
    // fixture makes the second clear a real edit.
    this->store.reset();
    SetUp();
    store->updateNote(target.id, true, clear);
    EXPECT_TRUE(stored().bodyWasExplicitlyCleared);
    store->updateNote(target.id, [](NoteRecord &r) { r.text = "typed again"; });
    EXPECT_FALSE(stored().bodyWasExplicitlyCleared);
}

TEST_F(StoreUpdateTest, UnpinningLeavesTheFavouritesOrder)
{
    AppPreferences preferences = store->preferences();
    preferences.folderNoteOrders.insert(FolderNoteOrders::favoritesKey, {target.id});
    store->setPreferences(preferences);
    store->updateNote(target.id, [](NoteRecord &r) { r.isPinned = true; });
    EXPECT_FALSE(store->preferences().folderNoteOrders.contains(FolderNoteOrders::favoritesKey));
}

TEST_F(StoreUpdateTest, ARemovedAttachmentIsDeletedOnlyWhenNoOtherNoteShowsIt)
{
    const FloatingImage image = target.floatingImages.first();
    // The other note must take the image before target drops it. The identifier is then still in
    // use and stays marked dirty instead of deleted.
    store->updateNote(other.id, [&](NoteRecord &r) { r.floatingImages = {image}; });
    store->updateNote(target.id, [](NoteRecord &r) { r.floatingImages.clear(); });
    EXPECT_TRUE(store->syncBookkeeping().dirtyAttachmentIDs.contains(image.id));
    EXPECT_FALSE(store->syncBookkeeping().deletedAttachmentIDs.contains(image.id));

    // Now the last note showing the image lets go of it, so its identifier moves from the dirty
    // set to the deleted set and the pending deletes need saving.
    store->updateNote(other.id, [](NoteRecord &r) { r.floatingImages.clear(); });
    EXPECT_FALSE(store->syncBookkeeping().dirtyAttachmentIDs.contains(image.id));
    EXPECT_TRUE(store->syncBookkeeping().deletedAttachmentIDs.contains(image.id));
    EXPECT_TRUE(store->cloudPendingDeletesNeedSave());
}

TEST_F(StoreUpdateTest, LookupFindsTheFirstOfARepeatedIdentifier)
{
    NoteRecord twin = target;
    twin.text = "twin";
    QList<NoteRecord> notes = store->notes();
    // The list becomes target, other, twin, with the same identifier at indexes 0 and 2. Lookup
    // and update must both pick index 0 and leave index 2 alone.
    notes.append(twin);
    store->setNotes(notes);
    EXPECT_EQ(store->noteByID(target.id)->text, "body");
    store->updateNote(target.id, [](NoteRecord &r) { r.text = "changed"; });
    EXPECT_EQ(store->notes().at(0).text, "changed");
    EXPECT_EQ(store->notes().at(2).text, "twin");
}

} // namespace
