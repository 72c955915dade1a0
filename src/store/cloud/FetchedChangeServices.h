#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <expected>

struct NoteRecord;

// What applying changes fetched from the cloud needs from above the store: Recently Deleted,
// which keeps a note removed elsewhere restorable. The sync engine hands it in with each call.
class FetchedChangeServices
{
public:
    virtual ~FetchedChangeServices() = default;

    // Keeps the record restorable in Recently Deleted; the error's text describes the failure.
    virtual std::expected<void, QString> stageDeletedNote(const NoteRecord &record,
                                                          Date deletedAt) = 0;
};
