#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

struct NoteRecord;

// What applying changes fetched from the cloud needs from beside and above the store: the
// conflict copy that keeps a local version, the commit that follows a batch, and Recently
// Deleted. The sync engine hands it in with each call.
class FetchedChangeServices
{
public:
    virtual ~FetchedChangeServices() = default;

    // Keeps `local` (rich text loaded) as a new note; nothing when no copy could be made.
    virtual std::optional<QUuid> preserveConflictCopy(const NoteRecord &local) = 0;
    // Writes what the batch changed; true when all of it is safely on disk.
    virtual bool commitCloudApply() = 0;
    // Keeps the record restorable in Recently Deleted; the error's text describes the failure.
    virtual std::expected<void, QString> stageDeletedNote(const NoteRecord &record,
                                                          Date deletedAt) = 0;
};
