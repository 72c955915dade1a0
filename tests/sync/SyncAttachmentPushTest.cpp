/*
 * Follows attachment files from the local store through the sync engine to a scripted server held
 * in memory. A test writes a file and lists it on a note, lets the waiting time after an edit
 * pass, then compares the server's records, the store's bookkeeping and the engine's status. A
 * file is sent as a record apart from its note, so the note can be done while the file is still
 * marked dirty. Files that cannot be staged wait for a retry, which the tests reach by moving the
 * scheduler's clock.
 */
#include "SyncPushFixture.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

// Files of notes on their way to the (scripted) server, and the retry of those that could not go.
class SyncAttachmentPushTest : public SyncPushFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the store and the engine used below belong to it.
        SyncPushFixture::SetUp();
        noteID = store->createNote(Rect(100, 100, 300, 300)).id;
        waitOutEditing();
        // Drops the requests recorded during the setup, so that they do not count in a test.
        scripted.calls.clear();
    }
    QString storedFile() const
    {
        return store->paths().attachments + u'/' + Identifier::text(fileID) + u".dat"_qs;
    }
    // Writes under a side name and renames, so the final name never shows a half-written file. The
    // old file is removed first because QFile::rename does not overwrite. A failed assertion in
    // here leaves only this helper; the test itself goes on.
    void writeStoredFile(const QByteArray &bytes)
    {
        QDir().mkpath(store->paths().attachments);
        QFile file(storedFile() + u".new"_qs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QFile::remove(storedFile());
        ASSERT_TRUE(QFile::rename(storedFile() + u".new"_qs, storedFile()));
    }
    // Only lists the file on the note and does not need it to exist, which is how the tests below
    // produce a missing file.
    void attachToNote()
    {
        FileAttachment chip;
        chip.id = fileID;
        store->updateNote(noteID, [&](NoteRecord &note) { note.fileAttachments.append(chip); });
    }
    // The file as the server holds it.
    QByteArray serverBytes() const
    {
        const CloudRecord record = scripted.records.value(Identifier::text(fileID));
        return record.assetBytes(u"bytes"_qs).value_or(QByteArray());
    }
    bool isFileDirty() const { return store->syncBookkeeping().dirtyAttachmentIDs.contains(fileID); }
    SyncStatus notSynced() const { return SyncStatus::error(SyncEngine::notSyncedText()); }

    QUuid noteID;
    // The fixture is built anew for each test, so no two tests share a file ID.
    const QUuid fileID = Identifier::make();
};

TEST_F(SyncAttachmentPushTest, AFileGoesOutAsARecordOfItsOwnAndItsRemovalDeletesIt)
{
    writeStoredFile("file bytes");
    attachToNote();
    ASSERT_TRUE(isFileDirty());
    waitOutEditing();
    const CloudRecord saved = scripted.records.value(Identifier::text(fileID));
    EXPECT_EQ(saved.recordType, u"FileAttachment");
    EXPECT_EQ(saved.string(u"noteID"_qs), Identifier::text(noteID));
    EXPECT_EQ(saved.string(u"fileExtension"_qs), u"dat");
    EXPECT_EQ(serverBytes(), "file bytes");
    EXPECT_FALSE(isFileDirty());
    EXPECT_EQ(engine->status(), SyncStatus::idle());
    // The push staged beside the attachments and leaves nothing behind.
    EXPECT_TRUE(processEventsUntil(
        [&] { return QDir(store->paths().syncStaging).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot); },
        10000));

    // Taking the file off the note is enough to have its record deleted. The tombstone must name
    // the record type, and the deletion must then leave the bookkeeping.
    store->updateNote(noteID, [](NoteRecord &note) { note.fileAttachments.clear(); });
    waitOutEditing();
    EXPECT_FALSE(scripted.records.contains(Identifier::text(fileID)));
    EXPECT_EQ(scripted.tombstones.value(Identifier::text(fileID)), u"FileAttachment");
    EXPECT_TRUE(store->syncBookkeeping().deletedAttachmentIDs.isEmpty());
}

TEST_F(SyncAttachmentPushTest, ARecordOfAnotherKindUnderTheFilesNameIsNeverReplaced)
{
    CloudRecord note;
    // A note's record sits under the very name the file would use.
    note.recordType = u"NoteRecord"_qs;
    note.recordName = Identifier::text(fileID);
    note.changeTag = u"1"_qs;
    note.set(u"text"_qs, u"not a file"_qs);
    scripted.records.insert(note.recordName, note);
    writeStoredFile("file bytes");
    attachToNote();
    waitOutEditing();
    // The whole record is compared, change tag included, so even a save with the same contents
    // would be noticed.
    EXPECT_EQ(scripted.records.value(note.recordName), note);
    EXPECT_TRUE(isFileDirty());
    // The note itself went through; only its file keeps the status from becoming idle.
    EXPECT_FALSE(store->syncBookkeeping().dirtyNoteIDs.contains(noteID));
    EXPECT_EQ(engine->status(), notSynced());
}

TEST_F(SyncAttachmentPushTest, AFileReplacedWhileItsSaveIsOnItsWayGoesOutAgain)
{
    writeStoredFile("first");
    attachToNote();
    bool replaced = false;
    // The scripted server runs this after it has stored the first bytes and before it answers. The
    // engine therefore learns of a successful save for a file that has changed since.
    scripted.beforeSaveAnswer = [&] {
        // Only the first save replaces the file. Without this guard the second save would replace
        // it again and nothing would settle.
        if (std::exchange(replaced, true))
            return;
        writeStoredFile("second");
    };
    waitOutEditing();
    EXPECT_TRUE(replaced);
    EXPECT_FALSE(isFileDirty());
    EXPECT_EQ(serverBytes(), "second");
    // A request may carry the file alone or together with its note, so both sizes are counted.
    // There must be two in all: the first bytes and the second.
    EXPECT_EQ(scripted.calls.count(u"save:1"_qs) + scripted.calls.count(u"save:2"_qs), 2);
}

TEST_F(SyncAttachmentPushTest, AMissingFileComesBackFromTheServerAndGoesOutInTheSamePass)
{
    CloudRecord record;
    record.recordType = QString::fromLatin1(SyncRecordTypes::fileAttachment);
    record.recordName = Identifier::text(fileID);
    record.changeTag = u"7"_qs;
    record.set(u"noteID"_qs, Identifier::text(noteID));
    // Upper case on purpose: the file is restored under its lower-case name, and the record saved
    // afterwards carries "dat".
    record.set(u"fileExtension"_qs, u"DAT"_qs);
    // Put in the scripted server's own folder, from which the engine's fetch copies it.
    QFile kept(scripted.files.filePath(u"kept"_qs));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write("from the server") > 0);
    kept.close();
    record.set(u"bytes"_qs, CloudAsset{kept.fileName()});
    scripted.records.insert(record.recordName, record);

    attachToNote();
    waitOutEditing();
    QFile restored(storedFile());
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), "from the server");
    EXPECT_FALSE(isFileDirty());
    EXPECT_EQ(scripted.records.value(record.recordName).string(u"fileExtension"_qs), u"dat");
    EXPECT_EQ(engine->status(), SyncStatus::idle());
}

TEST_F(SyncAttachmentPushTest, AFileThatCannotBeStagedWaitsAMinuteAndUntilThenSyncSaysSo)
{
    // Neither here nor on the server: the note goes, its file waits.
    attachToNote();
    waitOutEditing();
    // Read after the waiting, so it lies a little later than the failure itself; the check of the
    // retry time below allows five seconds for that.
    const Date failedAt = scheduler.clock().now();
    EXPECT_TRUE(isFileDirty());
    EXPECT_FALSE(scripted.records.contains(Identifier::text(fileID)));
    EXPECT_FALSE(store->syncBookkeeping().dirtyNoteIDs.contains(noteID));
    EXPECT_EQ(engine->status(), notSynced());
    ASSERT_TRUE(engine->attachmentRetryAfter().contains(fileID));
    EXPECT_NEAR(engine->attachmentRetryAfter().value(fileID).secondsSince(failedAt),
                SyncEngine::attachmentRetrySeconds, 5);
    EXPECT_TRUE(engine->isAttachmentRetryPending());
    // A file waiting for its retry does not count as a change to be sent now, though it is still
    // dirty.
    EXPECT_FALSE(engine->hasPendingLocalChanges(scheduler.clock().now()));

    // A pull meanwhile ends saying the same, and sends nothing.
    scripted.calls.clear();
    // The count has to grow, which proves that a pull really ran and that the empty list of calls
    // is not just idleness.
    const qsizetype pulls = scripted.sinceAsked.size();
    engine->requestRemoteFetch();
    waitOutEditing();
    EXPECT_GT(scripted.sinceAsked.size(), pulls);
    EXPECT_EQ(engine->status(), notSynced());
    EXPECT_TRUE(scripted.calls.isEmpty());

    // The file turns up; the retry sends it once its minute is over, not before.
    writeStoredFile("late bytes");
    const Date due = engine->attachmentRetryAfter().value(fileID);
    // Steps up to the last second before the retry is due. If it is due at 60, the loop stops at
    // 59, where nothing may have been sent, and the two seconds below lead past it to 61.
    while (scheduler.clock().now().secondsSince(due) < -1) {
        scheduler.advanceSeconds(1);
        settle();
    }
    EXPECT_TRUE(scripted.calls.isEmpty());
    scheduler.advanceSeconds(2);
    // Waits for the file to be clean instead of for a fixed time, as the retry still has to stage
    // and save it.
    settleUntil([&] { return !isFileDirty(); });
    EXPECT_EQ(serverBytes(), "late bytes");
    EXPECT_EQ(engine->status(), SyncStatus::idle());
    EXPECT_FALSE(engine->isAttachmentRetryPending());
}

TEST_F(SyncAttachmentPushTest, AWaitingFileThatIsNoLongerNeededLeavesNoRetry)
{
    attachToNote();
    waitOutEditing();
    ASSERT_TRUE(engine->isAttachmentRetryPending());
    // The file never reached the server, so dropping it from the note must clear the dirty mark
    // and the retry time alike; a leftover of either would keep the status from becoming idle.
    store->updateNote(noteID, [](NoteRecord &note) { note.fileAttachments.clear(); });
    waitOutEditing();
    EXPECT_FALSE(isFileDirty());
    EXPECT_FALSE(engine->isAttachmentRetryPending());
    EXPECT_TRUE(engine->attachmentRetryAfter().isEmpty());
    EXPECT_EQ(engine->status(), SyncStatus::idle());
}

} // namespace
