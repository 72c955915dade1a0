/*
 * Checks how FetchChangesSnapshot sorts the events of a fetch into changed records, deletions and
 * records set aside. Events are filed one after the other through fileChangedRecord and
 * fileDeletion, and the order matters, since a later event replaces an earlier one for the same
 * record. Changed notes go through a spool in a temporary folder, so that folder has to outlive
 * the snapshot. The static wantsAsset stands apart and decides by type, extension and length which
 * files are downloaded.
 */
#include "model/values/Identifier.h"
#include "sync/FetchChangesSnapshot.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

CloudRecord record(const char *type, const QString &name)
{
    CloudRecord made;
    made.recordType = QString::fromLatin1(type);
    made.recordName = name;
    return made;
}

// A snapshot keeping its notes in a spool in `folder`.
FetchChangesSnapshot snapshotIn(const QTemporaryDir &folder)
{
    return FetchChangesSnapshot(FetchedRecordSpool::create(folder.path()));
}

// Files the same two events in both orders. The later one must also take back what the earlier one
// left, or a note would count as changed and deleted at once.
TEST(FetchChangesSnapshot, TheLastEventOfARecordWins)
{
    QTemporaryDir files;
    const QUuid id = Identifier::make();
    const QString name = Identifier::text(id);
    FetchChangesSnapshot changedThenDeleted = snapshotIn(files);
    changedThenDeleted.fileChangedRecord(record(SyncRecordTypes::note, name));
    changedThenDeleted.fileDeletion(name, QString::fromLatin1(SyncRecordTypes::note));
    EXPECT_TRUE(changedThenDeleted.changedNoteRecords.isEmpty());
    EXPECT_EQ(changedThenDeleted.deletedNoteIDs, QSet<QUuid>{id});

    FetchChangesSnapshot deletedThenChanged = snapshotIn(files);
    deletedThenChanged.fileDeletion(name, QString::fromLatin1(SyncRecordTypes::note));
    deletedThenChanged.fileChangedRecord(record(SyncRecordTypes::note, name));
    EXPECT_TRUE(deletedThenChanged.deletedNoteIDs.isEmpty());
    // Compares the whole record, so what noteRecord returns must equal what was filed.
    EXPECT_EQ(deletedThenChanged.noteRecord(id), record(SyncRecordTypes::note, name));
    EXPECT_TRUE(deletedThenChanged.setAside.isEmpty());
}

TEST(FetchChangesSnapshot, WhatCannotBecomeDataIsSetAsideByRevisionAndOtherTypesOnlyCount)
{
    QTemporaryDir files;
    const QString payload = files.filePath(u"payload"_qs);
    QFile file(payload);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stays empty: that it exists is enough for the note to be accepted.
    file.close();
    const QString name = Identifier::text(Identifier::make());
    struct Case
    {
        const char *what;
        CloudRecord record;
        bool fails;
    };
    CloudRecord withFile = record(SyncRecordTypes::note, name);
    withFile.set(u"payload"_qs, CloudAsset{payload});
    CloudRecord fileMissing = withFile;
    // An asset without a local file stands for one that was not downloaded.
    fileMissing.set(u"payload"_qs, CloudAsset{});
    CloudRecord notAnAsset = withFile;
    notAnAsset.set(u"payload"_qs, u"text"_qs);
    CloudRecord attachment = record(SyncRecordTypes::fileAttachment, name);
    // Has its note and extension, so the absent bytes are the one thing that can make it fail.
    attachment.set(u"noteID"_qs, Identifier::text(Identifier::make()));
    attachment.set(u"fileExtension"_qs, u"pdf"_qs);
    // Missing content is judged by type: a note without fields passes, while a folder without
    // fields is set aside. A foreign type such as "Roster" is neither filed nor set aside.
    const QList<Case> cases{
        {"a note with its file", withFile, false},
        {"a note without fields", record(SyncRecordTypes::note, name), false},
        {"a note whose file did not come", fileMissing, true},
        {"a payload that is no file", notAnAsset, true},
        {"a note named by no identifier", record(SyncRecordTypes::note, u"welcome"_qs), true},
        {"an attachment without its bytes", attachment, true},
        {"an unreadable folder", record(SyncRecordTypes::folder, name), true},
        {"a record of another type", record("Roster", name), false},
    };
    // Copies each case because the list is const and the changeTag is still to be added.
    for (Case c : cases) {
        c.record.changeTag = u"3-abc"_qs;
        FetchChangesSnapshot snapshot = snapshotIn(files);
        snapshot.fileChangedRecord(c.record);
        EXPECT_EQ(snapshot.setAside.size(), c.fails ? 1 : 0) << c.what;
        if (c.fails) {
            EXPECT_EQ(snapshot.setAside[0].recordName, c.record.recordName) << c.what;
            EXPECT_EQ(snapshot.setAside[0].changeTag, u"3-abc") << c.what;
            EXPECT_TRUE(snapshot.changedNoteRecords.isEmpty() && snapshot.changedAttachments.isEmpty() &&
                        snapshot.changedFolders.isEmpty())
                << c.what;
        }
        // Counts what was received, not what was usable, so it is 1 for failures and foreign types
        // too.
        EXPECT_EQ(snapshot.receivedRecordCount, 1) << c.what;
    }

    // Deleted preferences, other types and names that are no identifier change nothing.
    FetchChangesSnapshot untouched = snapshotIn(files);
    untouched.fileDeletion(QString::fromLatin1(SyncRecordTypes::preferencesRecordName),
                           QString::fromLatin1(SyncRecordTypes::preferences));
    // The name is a valid identifier, but without a type nothing says which of the three sets it
    // belongs to.
    untouched.fileDeletion(name, QString());
    untouched.fileDeletion(u"welcome"_qs, QString::fromLatin1(SyncRecordTypes::note));
    EXPECT_TRUE(untouched.deletedNoteIDs.isEmpty() && untouched.deletedFolderIDs.isEmpty() &&
                untouched.deletedAttachmentIDs.isEmpty());
}

TEST(FetchChangesSnapshot, FilesAreDownloadedUpToTheirLimit)
{
    // The names are empty because the decision rests on type, extension and length.
    CloudRecord video = record(SyncRecordTypes::fileAttachment, QString());
    video.set(u"fileExtension"_qs, u"mp4"_qs);
    CloudRecord pdf = record(SyncRecordTypes::fileAttachment, QString());
    pdf.set(u"fileExtension"_qs, u"pdf"_qs);
    const CloudRecord note = record(SyncRecordTypes::note, QString());
    struct Case
    {
        // Only a reference, so the records above must live as long as the list.
        const CloudRecord &record;
        const char *key;
        qint64 length;
        bool wanted;
    };
    // Each limit is tried at its last accepted byte and one beyond: 300,000,000 for the mp4,
    // 25,000,000 for the pdf and the note's payload. A length of -1 is below every limit and must
    // still be refused.
    const QList<Case> cases{
        {video, "bytes", 300'000'000, true},   {video, "bytes", 300'000'001, false},
        {pdf, "bytes", 25'000'000, true},      {pdf, "bytes", 25'000'001, false},
        {note, "payload", 25'000'000, true},   {note, "payload", 25'000'001, false},
        {note, "richTextAsset", 25'000'001, false}, {note, "payload", -1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FetchChangesSnapshot::wantsAsset(c.record, QString::fromLatin1(c.key), c.length),
                  c.wanted)
            << c.key << " " << c.length;
}

} // namespace
