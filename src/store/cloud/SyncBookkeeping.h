#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>

// What changed since the last cloud push and what the other indexes (system search, the
// rich-text sidecars) still have to catch up with. Plain sets: the store runs the change
// rules of the deleted sets itself.
struct SyncBookkeeping
{
    QSet<QUuid> dirtyNoteIDs;
    QSet<QUuid> deletedNoteIDs;
    QSet<QUuid> dirtyAttachmentIDs;
    QSet<QUuid> deletedAttachmentIDs;
    QSet<QUuid> dirtyFolderIDs;
    QSet<QUuid> deletedFolderIDs;
    bool dirtyPreferences = false;
    QSet<QUuid> spotlightDirtyNoteIDs;
    QSet<QUuid> rtfdSidecarDirtyIDs;
    QSet<QUuid> rtfdSidecarDeletedIDs;
};
