#pragma once

#include "sync/push/AttachmentUploads.h"
#include "sync/CloudError.h"
#include "sync/CloudRecord.h"
#include "sync/push/RecordSaveBatches.h"
#include "sync/SyncEngine.h"

#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>

// The state of one push pass, from its collection to the results it confirms.
struct SyncEngine::PushPass
{
    quint64 generation = 0;
    std::function<void()> done;

    QSet<QUuid> dirtyNotesAtStart;
    QSet<QUuid> noteIDs;
    QSet<QUuid> folderIDs;
    QSet<QUuid> deletedNoteIDs;
    QSet<QUuid> deletedFolderIDs;
    // The dirty attachments due now, and the deletions of attachments no longer dirty.
    QSet<QUuid> attachmentIDs;
    QSet<QUuid> deletedAttachmentIDs;
    SyncStatus previousStatus;

    QHash<QString, CloudRecord> existing;
    QString stagingFolder;
    // Each note and folder as it went out: a confirmed note's modification time becomes its
    // baseline, and only what still equals its pushed version is clean.
    QHash<QUuid, NoteRecord> pushedNotes;
    QHash<QUuid, NoteFolder> pushedFolders;
    QList<CloudRecord> records;
    AttachmentUploads::AttachmentReferenceMap attachmentReferences;
    QHash<QUuid, AttachmentUploads::AttachmentUploadSnapshot> uploadSnapshots;
    QList<QList<CloudRecord>> slices;
    QList<QHash<QString, QString>> deleteChunks;

    QSet<QString> savedNames;
    QSet<QString> deletedNames;
    bool notSynced = false;
    // Refused as changed on the server: notes whose server copy was read, and whether a
    // refusal could not be read so (a record of another kind, or a copy that does not decode).
    QSet<QUuid> conflictedNoteIDs;
    bool needsFreshRecordRebase = false;
    std::optional<CloudError> retryError;
};
