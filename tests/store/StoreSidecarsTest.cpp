/*
 * Follows rich text between the note in memory, the notes file and a sidecar file for the note,
 * which has a backup of its own. A change marks the note as due a sidecar write; the notes file is
 * saved first, and the sidecar is written or removed after it. Once a sidecar matches, the bytes
 * can be released from memory and read back on demand. The tests hold that order under failed,
 * held and suspended writes, locking, deletion and relaunch, because a wrong order could remove
 * the last copy.
 */
#include "StoreFixture.h"

#include <QtCore/QFileInfo>

namespace {

class StoreSidecarsTest : public StoreFixture
{
protected:
    QString sidecar(const QUuid &id) const
    {
        return QStringLiteral("NoteRTFD/%1.rtfd.bin").arg(Identifier::text(id));
    }
    QString backup(const QUuid &id) const { return sidecar(id) + QStringLiteral(".bak"); }
    bool exists(const QString &name) const { return QFileInfo::exists(path(name)); }

    void setRichText(const QUuid &id, const QByteArray &bytes)
    {
        store->updateNote(id, [&](NoteRecord &record) { record.richTextDataV2 = bytes; });
    }
};

TEST_F(StoreSidecarsTest, SavedRichTextReachesItsSidecarAndTheOldBytesItsBackup)
{
    writeNotesFile(QStringLiteral("notes.json"), {});
    startStore();
    const QUuid id = store->createNote(Rect(0, 0, 200, 200)).id;

    setRichText(id, "rtfd-one");
    EXPECT_FALSE(exists(sidecar(id))) << "sidecars follow a successful save, never lead it";
    runDebouncedSave();
    EXPECT_EQ(fileBytes(sidecar(id)), "rtfd-one");
    // A first write replaces nothing, so there is no backup yet; the second one moves rtfd-one
    // there.
    EXPECT_FALSE(exists(backup(id)));

    setRichText(id, "rtfd-two");
    runDebouncedSave();
    EXPECT_EQ(fileBytes(sidecar(id)), "rtfd-two");
    EXPECT_EQ(fileBytes(backup(id)), "rtfd-one");
    EXPECT_TRUE(store->syncBookkeeping().rtfdSidecarDirtyIDs.isEmpty());
}

TEST_F(StoreSidecarsTest, ASaveFinishingAfterSavingWasSuspendedLeavesTheSidecarsAlone)
{
    writeNotesFile(QStringLiteral("notes.json"), {});
    startStore();
    const QUuid id = store->createNote(Rect(0, 0, 200, 200)).id;
    setRichText(id, "rtfd-during-import");

    // The data folder is being copied for an import: a save already on its way lands, and the
    // sidecar it would write must not follow it.
    store->suspendSaves();
    // The flush is called directly, in place of a save that finishes late. The note stays marked
    // as due, so its write is put off and not forgotten.
    store->flushRTFDSidecars();
    EXPECT_FALSE(exists(sidecar(id)));
    EXPECT_TRUE(store->syncBookkeeping().rtfdSidecarDirtyIDs.contains(id));
}

TEST_F(StoreSidecarsTest, LaunchReleasesWhatIsOnDiskAndWritesTheRestTwoSecondsLater)
{
    NoteRecord onDisk = note(QStringLiteral("on disk"));
    onDisk.richTextDataV2 = QByteArray("rtfd-kept");
    NoteRecord inlineOnly = note(QStringLiteral("inline only"));
    inlineOnly.richTextDataV2 = QByteArray("rtfd-inline");
    writeNotesFile(QStringLiteral("notes.json"), {onDisk, inlineOnly});
    // This sidecar holds the same bytes as the notes file, which is what lets the launch release
    // them. The other note has no sidecar, so its inline bytes must stay in memory.
    writeFile(sidecar(onDisk.id), "rtfd-kept");
    startStore();

    EXPECT_FALSE(store->noteByID(onDisk.id)->richTextDataV2) << "released: the sidecar holds it";
    EXPECT_EQ(store->noteByID(inlineOnly.id)->richTextDataV2, QByteArray("rtfd-inline"));
    EXPECT_EQ(store->materializedRecord(*store->noteByID(onDisk.id)).richTextDataV2,
              QByteArray("rtfd-kept"));

    // Two seconds after launch the note without a sidecar is marked as due; the write itself waits
    // for the next save.
    scheduler.advanceSeconds(2.0);
    EXPECT_EQ(store->syncBookkeeping().rtfdSidecarDirtyIDs, QSet<QUuid>{inlineOnly.id});
    runDebouncedSave();
    EXPECT_EQ(fileBytes(sidecar(inlineOnly.id)), "rtfd-inline");
    EXPECT_EQ(fileBytes(sidecar(onDisk.id)), "rtfd-kept");
    EXPECT_FALSE(notesOnDisk().at(0).richTextDataV2) << "the notes file no longer carries it";
}

TEST_F(StoreSidecarsTest, LoadingBackPlacesBytesByTheirFirstBytes)
{
    // A sidecar does not say which field its bytes came from, so their beginning decides: {\rtf
    // goes to richTextData and rtfd to richTextDataV2.
    NoteRecord rtf = note(QStringLiteral("rtf"));
    rtf.richTextData = QByteArray("{\\rtf1 old}");
    NoteRecord package = note(QStringLiteral("package"));
    package.richTextDataV2 = QByteArray("rtfd\x01package");
    writeNotesFile(QStringLiteral("notes.json"), {rtf, package});
    writeFile(sidecar(rtf.id), "{\\rtf1 old}");
    writeFile(sidecar(package.id), "rtfd\x01package");
    startStore();
    ASSERT_FALSE(store->noteByID(rtf.id)->richTextData);
    ASSERT_FALSE(store->noteByID(package.id)->richTextDataV2);
    // Loading back raises the content revision by one, so code that compares revisions can notice
    // the text arriving, yet no save is armed.
    const quint64 revision = store->contentRevision(rtf.id);

    store->ensureRichTextLoaded(rtf.id);
    store->ensureRichTextLoaded(package.id);
    EXPECT_EQ(store->noteByID(rtf.id)->richTextData, QByteArray("{\\rtf1 old}"));
    EXPECT_FALSE(store->noteByID(rtf.id)->richTextDataV2);
    EXPECT_EQ(store->noteByID(package.id)->richTextDataV2, QByteArray("rtfd\x01package"));
    EXPECT_EQ(store->contentRevision(rtf.id), revision + 1);
    EXPECT_FALSE(store->isSaveArmed()) << "loading back is not an edit";
}

// Bytes that went back to what the sidecar holds, while the note still waits for its
// sidecar write: releasing them then would leave the flush a note without rich text, and
// the flush would remove the only copy.
TEST_F(StoreSidecarsTest, ANoteDueASidecarWriteIsNotReleased)
{
    NoteRecord record = note(QStringLiteral("text"));
    record.richTextDataV2 = QByteArray("rtfd-same");
    writeNotesFile(QStringLiteral("notes.json"), {record});
    writeFile(sidecar(record.id), "rtfd-same");
    startStore();
    store->ensureRichTextLoaded(record.id);

    // The second change restores the sidecar's bytes, but the note is already marked as due.
    // Comparing bytes alone would allow a release here; the mark has to be respected too.
    setRichText(record.id, "rtfd-other");
    setRichText(record.id, "rtfd-same");
    EXPECT_EQ(store->dropInMemoryRichText({record.id}, true), 0);
    runDebouncedSave();
    EXPECT_EQ(fileBytes(sidecar(record.id)), "rtfd-same");
    // After the save the mark is gone, so the release goes ahead and returns the 9 bytes it freed.
    // The save that follows must take the empty field for released text, not for text to remove.
    EXPECT_EQ(store->dropInMemoryRichText({record.id}, true),
              qint64(QByteArray("rtfd-same").size()));
    runDebouncedSave();
    EXPECT_EQ(fileBytes(sidecar(record.id)), "rtfd-same");
    EXPECT_EQ(store->materializedRecord(*store->noteByID(record.id)).richTextDataV2,
              QByteArray("rtfd-same"));
}

TEST_F(StoreSidecarsTest, ClosedNotesAreReleasedOnlyWhenAsked)
{
    NoteRecord open = note(QStringLiteral("open"));
    open.isOpen = true;
    open.richTextDataV2 = QByteArray("rtfd-open");
    writeNotesFile(QStringLiteral("notes.json"), {open});
    startStore();
    scheduler.advanceSeconds(2.0);
    runDebouncedSave();
    ASSERT_EQ(fileBytes(sidecar(open.id)), "rtfd-open");

    // The note is open. Leaving it out of the list or passing false releases nothing; with both
    // its identifier and true, the result is the 9 bytes of rtfd-open.
    EXPECT_EQ(store->dropInMemoryRichText({}, true), 0);
    EXPECT_EQ(store->dropInMemoryRichText({open.id}, false), 0);
    EXPECT_TRUE(store->noteByID(open.id)->richTextDataV2);
    EXPECT_EQ(store->dropInMemoryRichText({open.id}, true), 9);
    EXPECT_FALSE(store->noteByID(open.id)->richTextDataV2);
}

// The sidecar holds the body in the clear: the lock writes the notes file at once and the
// sidecar goes right after, without waiting for a later save.
TEST_F(StoreSidecarsTest, LockingRemovesThePlainSidecarAtOnce)
{
    NoteRecord record = note(QStringLiteral("secret"));
    record.richTextDataV2 = QByteArray("rtfd-secret");
    writeNotesFile(QStringLiteral("notes.json"), {record});
    writeFile(sidecar(record.id), "rtfd-secret");
    writeFile(backup(record.id), "rtfd-older");
    startStore();
    ASSERT_FALSE(store->noteByID(record.id)->richTextDataV2);

    // The test runs no save of its own: both files must be gone when the update returns. The
    // backup counts as well, since it holds older plain text.
    store->updateNote(record.id, [](NoteRecord &r) { r.isLocked = true; });
    EXPECT_FALSE(exists(sidecar(record.id)));
    EXPECT_FALSE(exists(backup(record.id)));
    EXPECT_EQ(store->noteByID(record.id)->richTextDataV2, QByteArray("rtfd-secret"))
        << "a released body comes back before the lock seals it";
}

// A released note's rich text is on disk only in its sidecar: the notes file was written
// without it. Locking must not take that copy away before the sealed note is on disk.
TEST_F(StoreSidecarsTest, ALockedNotesSidecarGoesOnlyOnceTheSealedNoteIsSaved)
{
    NoteRecord record = note(QStringLiteral("secret"));
    record.richTextDataV2 = QByteArray("rtfd-secret");
    writeFile(sidecar(record.id), "rtfd-secret");
    record.richTextDataV2.reset();
    writeNotesFile(QStringLiteral("notes.json"), {record});
    crypto.cacheKey(record.id, QByteArray(32, 'k'));
    startStore();

    // The lock's immediate save fails, so the notes file still describes an unlocked note.
    // Removing the sidecar now would leave that note without its rich text after the relaunch
    // below.
    writer.failWrites = true;
    store->updateNote(record.id, [](NoteRecord &r) { r.isLocked = true; });
    EXPECT_EQ(fileBytes(sidecar(record.id)), "rtfd-secret") << "the lock is not on disk yet";
    store.reset(); // the process ends before any save succeeds

    writer.failWrites = false;
    startStore();
    EXPECT_EQ(store->materializedRecord(*store->noteByID(record.id)).richTextDataV2,
              QByteArray("rtfd-secret"));

    // The update sets just the flag; the payload found on disk is made by the store, using the
    // cached key.
    store->updateNote(record.id, [](NoteRecord &r) { r.isLocked = true; });
    EXPECT_FALSE(exists(sidecar(record.id))) << "saved at once, then the sidecar went";
    const NoteRecord onDisk = notesOnDisk().at(0);
    EXPECT_TRUE(onDisk.isLocked);
    EXPECT_TRUE(onDisk.encryptedPayload);
}

// The lock command seals the whole body first and stores the seal with the body emptied in
// one update: that seal is the note's body, and nothing may be put back beside it.
TEST_F(StoreSidecarsTest, ALockThatBringsItsSealKeepsItAsTheBody)
{
    NoteRecord record = note(QStringLiteral("secret"));
    writeFile(sidecar(record.id), "rtfd-secret");
    writeNotesFile(QStringLiteral("notes.json"), {record});
    crypto.cacheKey(record.id, QByteArray(32, 'k'));
    startStore();

    const QByteArray seal("sealed by the lock command");
    // Flag, payload and emptied body arrive in one update while a plain sidecar is still on disk.
    // Reading that sidecar back in could put open text next to the seal, or lead to a new seal
    // over the one supplied.
    store->updateNote(record.id, [&](NoteRecord &r) {
        r.isLocked = true;
        r.encryptedPayload = seal;
        r.markBodySealed();
    });
    const NoteRecord locked = *store->noteByID(record.id);
    EXPECT_FALSE(locked.richTextDataV2) << "no plain body beside the seal";
    EXPECT_EQ(notesOnDisk().at(0).encryptedPayload, seal);
    EXPECT_FALSE(exists(sidecar(record.id)));
}

} // namespace

TEST_F(StoreSidecarsTest, AnEditDuringAWriteLeavesTheSidecarMatchingTheNotesFileWrittenWithIt)
{
    writeNotesFile(QStringLiteral("notes.json"), {});
    startStore();
    const QUuid id = store->createNote(Rect(0, 0, 200, 200)).id;
    const auto inlineOnDisk = [&] {
        for (const NoteRecord &record : notesOnDisk())
            if (record.id == id)
                return record.richTextDataV2;
        return std::optional<QByteArray>();
    };

    writer.holdWrites = true;
    setRichText(id, "rtfd-written");
    scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
    ASSERT_TRUE(writer.gate.waitUntilEntered());
    // The held write already has its own copy of the notes, so memory is now ahead of the file
    // being written. The sidecar that follows has to hold rtfd-written, as that file does, and the
    // note stays due for the newer bytes.
    setRichText(id, "rtfd-typed-meanwhile");
    scheduler.advanceSeconds(NoteStore::saveDelaySeconds);

    // The older write lands; its follow-up waits on the queue.
    writer.gate.open();
    // Events must run for the store to take in the first result and start the follow-up; its
    // arrival at the gate shows that the first write has been dealt with.
    ASSERT_TRUE(processEventsUntil([&] { return writer.gate.waitUntilEntered(1); }));
    EXPECT_EQ(inlineOnDisk(), QByteArray("rtfd-written"));
    EXPECT_EQ(fileBytes(sidecar(id)), "rtfd-written");
    EXPECT_TRUE(store->syncBookkeeping().rtfdSidecarDirtyIDs.contains(id));

    writer.holdWrites = false;
    writer.gate.open();
    ASSERT_TRUE(processEventsUntil([&] { return !store->isWritingNotes(); }));
    EXPECT_EQ(inlineOnDisk(), QByteArray("rtfd-typed-meanwhile"));
    EXPECT_EQ(fileBytes(sidecar(id)), "rtfd-typed-meanwhile");
    EXPECT_TRUE(store->syncBookkeeping().rtfdSidecarDirtyIDs.isEmpty());
}

TEST_F(StoreSidecarsTest, ADeletionDuringAWriteRemovesTheSidecarOnlyAfterTheWriteThatLacksIt)
{
    writeNotesFile(QStringLiteral("notes.json"), {});
    startStore();
    const QUuid id = store->createNote(Rect(0, 0, 200, 200)).id;
    setRichText(id, "rtfd-kept");
    runDebouncedSave();
    ASSERT_EQ(fileBytes(sidecar(id)), "rtfd-kept");

    writer.holdWrites = true;
    store->updateNote(id, [](NoteRecord &record) { record.title = QStringLiteral("renamed"); });
    scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
    ASSERT_TRUE(writer.gate.waitUntilEntered());
    // The held write still contains the note. If the sidecar went with the deletion and the
    // process ended before the second write, the file would list a note whose sidecar was gone.
    store->deleteNote(id, false);
    scheduler.advanceSeconds(NoteStore::saveDelaySeconds);

    writer.gate.open();
    ASSERT_TRUE(processEventsUntil([&] { return writer.gate.waitUntilEntered(1); }));
    EXPECT_TRUE(exists(sidecar(id))) << "the notes file written still holds the note";

    writer.holdWrites = false;
    writer.gate.open();
    ASSERT_TRUE(processEventsUntil([&] { return !store->isWritingNotes(); }));
    EXPECT_FALSE(exists(sidecar(id)));
}

TEST_F(StoreSidecarsTest, StartUpRemovesStagingCopiesAKillLeftBehindAndNothingElse)
{
    writeNotesFile(QStringLiteral("notes.json"), {});
    const QString uuid = Identifier::text(Identifier::make());
    // Both %1 markers take the same identifier. A staging copy is known by a leading dot together
    // with an identifier in its name, and each name kept below lacks at least one of the two. The
    // last of those is the sidecar of a note that notes.json does not list, and it stays as well.
    const QStringList leftovers{QStringLiteral(".notes.recovery.json.%1.tmp").arg(uuid),
                                QStringLiteral("NoteRTFD/.%1.rtfd.bin.cloud-%1").arg(uuid)};
    const QStringList kept{QStringLiteral("notes.recovery.json.tmp"),
                           QStringLiteral(".notes.recovery.json.tmp"),
                           QStringLiteral("NoteRTFD/%1.rtfd.bin").arg(uuid)};
    for (const QString &name : leftovers + kept)
        writeFile(name, "bytes");
    startStore();
    for (const QString &name : leftovers)
        EXPECT_FALSE(exists(name)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(exists(name)) << name.toStdString();
}

// The editor stores no rich text for an emptied text. The old words stay in the sidecar until
// the next save and in the recovery copy after it; a note that keeps an object never counts as
// cleared, and must not take them back from either.
TEST_F(StoreSidecarsTest, AnEmptiedTextNeverTakesItsOldWordsBackFromDisk)
{
    writeNotesFile(QStringLiteral("notes.json"), {});
    startStore();
    const QUuid id = store->createNote(Rect(0, 0, 200, 200)).id;
    // The checklist is the object that keeps the note from counting as cleared once its text is
    // empty.
    FloatingChecklist checklist;
    checklist.id = Identifier::make();
    const QByteArray words("rtfd-hello words");
    store->updateNote(id, [&](NoteRecord &record) {
        record.floatingChecklists = {checklist};
        record.text = QStringLiteral("hello words");
        record.richTextDataV2 = words;
    });
    runDebouncedSave();
    ASSERT_EQ(fileBytes(sidecar(id)), words);

    store->updateNote(id, [](NoteRecord &record) {
        record.text.clear();
        record.richTextDataV2.reset();
    });
    // Tries four ways for rich text to come back: a materialized record, the sidecar reader, the
    // export to a file and the load into memory. The load goes last because it would change the
    // store's record if it wrongly found something.
    const auto expectNoRichText = [&](const char *when) {
        const NoteRecord record = *store->noteByID(id);
        EXPECT_EQ(store->materializedRecord(record).richTextDataV2, std::nullopt) << when;
        EXPECT_EQ(store->readRTFDSidecar(record), std::nullopt) << when;
        EXPECT_EQ(store->writeRichTextFile(record, dir.filePath(QStringLiteral("out.bin"))), 0)
            << when;
        store->ensureRichTextLoaded(id);
        EXPECT_EQ(store->noteByID(id)->richTextDataV2, std::nullopt) << when;
    };
    expectNoRichText("before the save");

    runDebouncedSave();
    EXPECT_FALSE(exists(sidecar(id)));
    // The old words must really be in the recovery copy, as base64, or the check after it would
    // prove nothing.
    ASSERT_TRUE(fileBytes(QStringLiteral("notes.recovery.json")).contains(words.toBase64()));
    expectNoRichText("after the save");

    // A new store knows of the emptying only through the files, so this shows that the answer does
    // not depend on state kept in memory.
    store.reset();
    startStore();
    ASSERT_EQ(store->noteByID(id)->floatingChecklists.size(), 1);
    expectNoRichText("after a relaunch");
}
