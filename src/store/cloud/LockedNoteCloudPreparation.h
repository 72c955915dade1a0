#pragma once

#include "model/note/LockedAttachmentSidecarReference.h"
#include "model/note/NoteRecord.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// One locked note made ready for its first upload: its sealed body and the attachment files
// that body refers to.
struct LockedNoteCloudPreparation
{
    QUuid noteID;
    QByteArray encryptedPayload;
    QList<LockedAttachmentSidecarReference> sidecarReferences;
};

// The records with every locked note's attachment lists completed, and what must be uploaded.
struct LockedNoteCloudUpload
{
    QList<NoteRecord> notes;
    QSet<QUuid> lockedNoteIDs;
    QSet<QUuid> sidecarAttachmentIDs;
    bool changed = false;
};

// Merges the preparations into `records` (same order and length). Refuses the whole batch
// unless there is exactly one preparation per locked note and each carries the note's own
// sealed bytes: sync must not start from stale or partial preparations.
std::optional<LockedNoteCloudUpload>
applyingLockedNoteCloudPreparations(const QList<LockedNoteCloudPreparation> &preparations,
                                    const QList<NoteRecord> &records);
