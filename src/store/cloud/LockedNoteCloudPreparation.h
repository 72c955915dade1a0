#pragma once

#include "model/note/LockedNoteCloudKeys.h"
#include "model/note/record/NoteRecord.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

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
